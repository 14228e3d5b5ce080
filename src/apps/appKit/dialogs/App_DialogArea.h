#pragma once

#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/root/DialogAlign.h"

namespace velmora {

class DialogBox1;

/// How a dialog was added to the dialog area.
struct DialogPlacement {
    Ref<DialogBox1> dialog;
    DialogAlign align = DialogAlign::Centre;
    DialogVAlign vAlign = DialogVAlign::Top;
    double maxWidthInInches = 72;
    double maxHeightInInches = 72;
    /// The dialog grows to the largest size that fits.
    bool useMaxWidthIfPossible = false;
    /// The dialog is scaled and aligned only when it is added.
    bool ignoreRescale = false;
};

/// The invisible panel that holds the dialogs, and scales and aligns them to the room that there is.
class App_DialogArea : public App_Area {
    REFLECTED(App_DialogArea, App_Area)

public:
    void construct() override;
    void draw() override;
    /// Takes the size of the stage again.
    void redraw();

    void addToDialogArea(const Ref<DialogBox1>& dialog, DialogAlign align = DialogAlign::Centre,
                         DialogVAlign vAlign = DialogVAlign::Top, double maxWidthInInches = 72,
                         double maxHeightInInches = 72, bool useMaxWidthIfPossible = false, bool ignoreRescale = false);
    std::optional<DialogPlacement> objectOfDialog(const Ref<DialogBox1>& dialog) const;
    /// New size limits for a dialog that was added, taken at the next re-placing; false for one that was not.
    bool setDialogLimits(const Ref<DialogBox1>& dialog, double maxWidthInInches, double maxHeightInInches);
    /// Dialogs that the user can drag keep their places, except when `resizing`.
    void repositionDialogBoxes(bool doRedraw = true, bool resizing = true);

    const Ref<Rectangle1>& backgroundObject() const { return backgroundObject_; }
    const Ref<Rectangle1>& dialogLayer() const { return dialogLayer_; }

private:
    void drawBackgroundObject();
    void drawDialogLayer();
    void place(const DialogPlacement& placement);
    void scale(const DialogPlacement& placement);

    Ref<Rectangle1> backgroundObject_;
    Ref<Rectangle1> dialogLayer_;
    std::vector<DialogPlacement> placements_;
};

} // namespace velmora
