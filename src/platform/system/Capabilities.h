#pragma once

#include <string>

namespace velmora {

enum class DeviceKind { desktop, android, ios };

/// The screen and the device it belongs to. The defaults describe an ordinary desktop.
struct Screen {
    double dpi = 96;        ///< Logical pixels to the inch.
    int resolutionX = 1920; ///< In logical pixels.
    int resolutionY = 1080;
    double pixelRatio = 1; ///< Device pixels to one logical pixel.
    DeviceKind device = DeviceKind::desktop;
    std::string language = "en";
    std::string os = "Linux";
    int wheelScrollLines = 3; ///< The lines that a scrolled list moves for one notch of the wheel, as the desktop says.

    static Screen androidTablet() { return {160, 1280, 800, 1, DeviceKind::android, "en", "Android"}; }
    static Screen iosTablet() { return {132, 1024, 768, 1, DeviceKind::ios, "en", "iOS"}; }
};

/// What the program may know about the device. The window reports the real screen; a test chooses one.
class Capabilities {
public:
    static const Screen& screen();
    /// Holds until the end of the run.
    static void setScreen(Screen screen);

    static double screenDPI() { return screen().dpi; }
    static double screenResolutionX() { return screen().resolutionX; }
    static double screenResolutionY() { return screen().resolutionY; }
    static double pixelAspectRatio() { return 1; }

    static std::string os() { return screen().os; }
    static int wheelScrollLines() { return screen().wheelScrollLines; }
    /// A two-letter code such as "en" or "fr".
    static std::string language() { return screen().language; }
    /// The runtime's version text. It begins with "AND" on Android, "IOS" on iOS and "LNX" on the desktop.
    static std::string version();
    /// The runtime's maker text.
    static std::string manufacturer();
    /// The kind of runtime: "Desktop" for an installed application, on every device.
    static std::string playerType();
    /// The processor cores that this thread may run on: fewer than the machine has when the process is held to some
    /// of them, as `taskset` does. More threads than that at once only take turns.
    static int usableCores();
};

} // namespace velmora
