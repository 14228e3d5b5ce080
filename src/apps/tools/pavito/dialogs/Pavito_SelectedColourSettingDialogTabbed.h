#pragma once

#include "apps/tools/pavito/dialogs/Pavito_SelectedColourSettingDialog.h"

namespace velmora {

class Pavito;
class Pavito_ColourButtonArraySkinny1;
class Pavito_ShapeButtonArray1;
class TabContainer1;
class TextField1;

/// The change-selected dialog: one tab per colour set, each with its swatches and the three shapes. A swatch or a
/// shape goes to every selected tile; the dialog stays open beside the work.
class Pavito_SelectedColourSettingDialogTabbed : public Pavito_SelectedColourSettingDialog {
    REFLECTED(Pavito_SelectedColourSettingDialogTabbed, Pavito_SelectedColourSettingDialog)

public:
    static constexpr double WIDTH = 250;
    static constexpr double HEIGHT = 430;
    static constexpr std::array<std::string_view, 3> nameArray{"Few", "Many", "Bead"};

    void construct() override;
    void draw() override;
    void switchLanguage() override;
    /// Brings the set's tab to the front, without the tab-change hook.
    void updateColourPaletteType(const std::string& newValue) override;

    const Ref<TabContainer1>& tabContainer() const { return tabContainer_; }
    const std::vector<Ref<Pavito_ColourButtonArraySkinny1>>& swatches() const { return swatches_; }
    const std::vector<Ref<Pavito_ShapeButtonArray1>>& shapePickers() const { return shapePickers_; }

protected:
    void buildContentArea() override;

private:
    Ref<Pavito> tileRoot() const;
    void fillTab(std::size_t index);
    void fitTabCaptions() const;
    /// The title in the present language, in a font small enough to keep clear of the close button.
    void setFittedTitle();
    void chooseColour(Colour colour);
    void chooseShape(int column);

    Ref<TabContainer1> tabContainer_;
    Ref<TextField1> colourText_;
    Ref<TextField1> shapeText_;
    std::vector<Ref<Pavito_ColourButtonArraySkinny1>> swatches_;
    std::vector<Ref<Pavito_ShapeButtonArray1>> shapePickers_;
};

} // namespace velmora
