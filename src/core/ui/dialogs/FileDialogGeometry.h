#pragma once

namespace velmora {

/// The place and the measures of a file dialog.
struct FileDialogGeometry {
    static FileDialogGeometry forOpening(double stageWidth, double stageHeight, double buttonSize);
    /// Keeps to the top of the stage, clear of an on-screen keyboard.
    static FileDialogGeometry forSaving(double stageWidth, double stageHeight, double buttonSize);

    double x = 0;
    double y = 0;
    double drawWidth = 320;
    double titleBarHeight = 24;
    double lineHeight = 20;
    /// The size of the buttons, and the general gap.
    double bigGap = 24;
    int filesPerPage = 9;
};

} // namespace velmora
