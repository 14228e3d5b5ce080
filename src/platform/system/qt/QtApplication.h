#pragma once

class QApplication;

namespace velmora {

/// Where the process's windows go.
enum class QtPlatform { Offscreen, Desktop };

/// The one QApplication, made on first need and kept until the process ends. The first call settles the platform:
/// only a program that opens a real window asks for the desktop, and does so before anything else uses Qt.
QApplication& ensureQtApplication(QtPlatform platform = QtPlatform::Offscreen);

} // namespace velmora
