#pragma once

#include "apps/appKit/root/App_Keyboard.h"

namespace velmora {

class App_Settings;
class Sprite1;

/// All that the root, the settings and the keyboard ask of the picture layer and its catalog. Apart from `attach`,
/// these are for a root that has a picture layer.
struct PictureCalls {
    /// The picture step that was recorded last, with the action that was put off behind it.
    struct Step {
        std::string description;
        Value deferredObjects;
        Value deferredProperties;
    };

    /// Hands the settings and their root to the catalog.
    static void attach(App_Settings& settings);
    static void replayStep(int index, bool undo);
    static Step lastStep();
    static void clearDeferredValues();
    /// Brings back every picture that lies out of the window's reach.
    static void keepInReach();

    static void setBackgroundTarget(App& app, const Ref<Sprite1>& layer);
    /// Makes the copy button that wide on the stage, and has it keep off the panels at the top.
    static void fitCopyButton(App& app, double width);
    static void deselectAll(App& app);
    /// Shows the busy indicator and then lets the user choose a photo.
    static void importFromPhotoLibrary(App& app);
    /// Empties the picture layer and the catalog, as a reset does.
    static void clearEverything(App& app);

    static bool hasSelection(App& app);
    /// Whether a thumb of the selected picture's frame is being dragged.
    static bool isSelectionResizing(App& app);
    static void copySelected(App& app);
    /// Answers whether a picture was selected.
    static bool deleteSelected(App& app);
    static void rotateSelected(App& app);
    static void moveSelected(App& app, App_Keyboard::Direction direction);
    /// The selected picture's "rotationAngle", "x" and "y".
    static Record placementOfSelected(App& app);
    /// Records the step from that placement to the present one.
    static void recordMove(App& app, const Record& from);
};

} // namespace velmora
