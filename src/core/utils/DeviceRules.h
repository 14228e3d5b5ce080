#pragma once

#include "platform/object/Ref.h"

#include <span>
#include <string>

namespace velmora {

class DisplayObject;
class Stage;
class TextField;

/// The platform tests, physical lengths and focus operations that the core's `SystemUtil` and the older library's
/// have in common. The screen is read afresh on every call.
class DeviceRules {
public:
    /// Input restrictions, in the form a text field's `restrict` takes.
    static constexpr const char* folderRestrictCharacters = "A-Za-z0-9 _\\-.";
    static constexpr const char* fileRestrictCharacters = "A-Za-z0-9 _\\-.:/\\\\";

    /// True everywhere: the phone-and-tablet behaviour is the only one.
    static constexpr bool isMobile() { return true; }
    static bool isAndroid();
    static bool isIOS();
    /// "iOS", "Android" or "Desktop".
    static std::string getTestEnvironment();

    static int inchesToPixels(double inches);
    /// The screen's diagonal in inches.
    static double diagonalScreensize();

    /// Takes the keyboard focus away from any text field and closes the on-screen keyboard.
    static void loseFocus(const Ref<Stage>& stage);
    /// Puts the focus on nothing (iOS) or on the stage itself.
    static void setFocusAway(const Ref<Stage>& stage);
    static bool isFocusOnInputTextField(const Ref<Stage>& stage);
    /// Whether the item and all its ancestors below the stage are visible and attached.
    static bool isItemReallyVisible(const Ref<DisplayObject>& item, const Ref<Stage>& stage);

protected:
    /// The button size of the screens whose diagonal is under a limit.
    struct SizeBand {
        double diagonalBelow;
        double buttonInches;
    };

    /// The size in pixels that the first fitting band gives; half an inch when none fits.
    static int buttonSizeFrom(std::span<const SizeBand> bands);
    /// `loseFocus` through the hidden field kept in `field`, which is made when there is none on this stage;
    /// `notesFocus` makes a new one trace each time it receives the focus.
    static void passFocusThrough(Weak<TextField>& field, const Ref<Stage>& stage, bool notesFocus);
};

} // namespace velmora
