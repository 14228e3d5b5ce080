#pragma once

#include "apps/tools/halvex/Halvex.h"

namespace velmora {

class Pavito_InfoDialog;
class Pavito_Localization;
class Pavito_OpeningDialog;
class Pavito_SelectionPanel;
class Pavito_Settings;
class Pavito_Workspace;

/// The root of the tile application. It fills the framework's hooks for tiles: its settings, texts, workspace and
/// history, an element size that follows the drawer and the numbered grid, a default size chosen by the screen's
/// diagonal, the full-screen opening dialog at the start and after every reset, and the commands that change the
/// tiles' shape or colour set everywhere. Its sources are in `root`.
class Pavito : public Halvex {
    REFLECTED(Pavito, Halvex)

public:
    static constexpr Colour QUORLBLUE = 0x2157B0;

    void construct() override;

    // The tile tool's views of the framework's parts; each is empty until it has been made.

    Ref<Pavito_Settings> tileSettings() const;
    Ref<Pavito_Localization> tileLocalization() const;
    Ref<Pavito_Workspace> tileWorkspace() const;
    Ref<Pavito_SelectionPanel> tileSelectionPanel() const;
    const Ref<Pavito_OpeningDialog>& pavitoOpeningDialog() const { return pavitoOpeningDialog_; }

    // Hooks of the framework

    void init(const Ref<Event>& event = nullptr) override;
    void initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                             const Ref<DisplayObjectContainer>& objectLayer) override;
    /// Not a number until the grid has given a largest size.
    double minElementSize() override;
    /// The smaller of the drawer's and the grid's limits; not a number while there is no grid.
    double maxElementSize() override;
    /// The grid's limit as the grid drawn for that size would give it.
    double maxElementSizeWith(double elementSize) override;
    void setDefaultZoomFactor() override;
    void recalculateMultiSelectorMargins() override;
    void initiateResize(const Ref<Event>& event = nullptr) override;
    /// Keeps the keyboard shortcuts off while the opening dialog shows.
    void shieldsDown() override;
    void showOpeningDialog() override;
    void changeLocalization(int language) override;
    void showInfoDialog() override;

    // Commands

    /// Gives the drawer's cloners and the workspace's tiles a shape, behind the busy wait when there are many. A
    /// description given is recorded once the tiles have changed, with those tiles.
    void updateTileShape(double share, bool applyToWorkspace = true, const std::string& recordAs = {});
    /// Shows the colour set in the sizing panel and on the drawer's cloners.
    void updateColourPaletteType(const std::string& paletteType);
    /// Closing the opening dialog brings back the annotation buttons, the stacking and the shortcuts.
    void closeOpeningDialogHandler();
    bool isOpeningDialogVisible() const;

protected:
    void instantiateSettings() override;
    void createWorkspace() override;
    void createAppHistory() override;
    void addSelectionPanelArea(Align align = Align::Left, VAlign vAlign = VAlign::Top,
                               RelativeSlot relative = RelativeSlot::LeftTop, double xOffsetMultiplier = 1,
                               double yOffsetMultiplier = 1) override;
    void resizeTimerHandler(Event& tick) override;

private:
    double minimumButtonBasedSize() const;
    double gridBasedMaxElementSize() const;
    double drawerBasedMaxElementSize() const;
    void applyTileShape();
    void makeOpeningDialog();
    void openingDialogShown();

    Ref<Pavito_OpeningDialog> pavitoOpeningDialog_;
    Ref<Pavito_InfoDialog> pavitoInfoDialog_;
    double pendingTileShape_ = NaN;
    bool pendingApplyToWorkspace_ = true;
    std::string pendingShapeRecord_;
};

} // namespace velmora
