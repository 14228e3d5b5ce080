#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"

namespace velmora {

class CheckBox1;
class CheckBoxEvent;
class ColourScheme1;
class DialogEvent;
class Halvex;
class TextFieldFitted1;
class TextFormat1;

/// The count of the workspace's objects: a header row, the tool's rows under it and the choice to show zero amounts.
/// The rows are rebuilt from nothing at every count; each tool fills `createCountFields` with its own.
class Halvex_CountDialog : public App_DialogBox1 {
    REFLECTED(Halvex_CountDialog, App_DialogBox1)

public:
    static constexpr double DESIGN_WIDTH = 200;
    static constexpr double DESIGN_HEIGHT = 220;
    /// The height of the header and of every row.
    static constexpr double ROW_HEIGHT = 20;

    void construct() override;
    /// The title and the frame, with the content now on the desktop, or once the frame is ready elsewhere.
    void draw() override;
    /// Leaves the workspace, the picture button and the keyboard usable beside it.
    void show() override;

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }
    /// Rebuilds the header and the rows.
    virtual void createCount(bool showZeroAmounts, bool demandRecount = true);
    void reactToZeroAmountsChange(CheckBoxEvent& event);
    virtual void switchLanguage() {}

    const Ref<ColourScheme1>& colourScheme() const { return colourScheme_; }
    const Ref<CheckBox1>& zeroAmountsCheckBox() const { return zeroAmountsCheckBox_; }
    const Ref<TextFieldFitted1>& zeroAmountText() const { return zeroAmountText_; }
    /// The header and the rows of the last count.
    const Ref<Sprite>& countContainer() const { return countContainer_; }

protected:
    virtual void buildContentArea();
    /// Adds the tool's rows under the header, from `yPos` on.
    virtual void createCountFields(const Ref<DisplayObjectContainer>& objectLayer, bool showZeroAmounts,
                                   bool demandRecount = true);
    void dialogAreaHandler(DialogEvent& event);
    /// A cell of the count, in the count's container.
    Ref<TextFieldFitted1> addCell(double x, double width, const std::string& text, const Ref<TextFormat1>& format,
                                  const Bag& bag = {});

    double padding() const { return padding_; }
    double quantityX() const { return quantityX_; }
    double quantityWidth() const { return quantityWidth_; }
    double valueX() const { return valueX_; }
    double valueWidth() const { return valueWidth_; }
    double yPos() const { return yPos_; }
    void setYPos(double y) { yPos_ = y; }
    bool showBorders() const { return showBorders_; }
    const std::array<Colour, 2>& backgroundColours() const { return backgroundColours_; }
    void setBackgroundColours(const std::array<Colour, 2>& colours) { backgroundColours_ = colours; }
    const Ref<TextFormat1>& textFormatLabel() const { return textFormatLabel_; }
    const Ref<TextFormat1>& textFormatLabelBold() const { return textFormatLabelBold_; }

private:
    void addHeader();
    void addZeroAmountsCheckBox();

    Weak<Halvex> toolTarget_;
    Ref<Sprite> countContainer_;
    double padding_ = 10;
    double quantityX_ = 10;
    double quantityWidth_ = 70;
    double valueX_ = 90;
    double valueWidth_ = 70;
    double yPos_ = 10;
    bool showBorders_ = false;
    std::array<Colour, 2> backgroundColours_{0xADD8E6, 0xFFFFFF};
    Ref<TextFormat1> textFormatLabel_;
    Ref<TextFormat1> textFormatLabelBold_;
    Ref<ColourScheme1> colourScheme_;
    Ref<CheckBox1> zeroAmountsCheckBox_;
    Ref<TextFieldFitted1> zeroAmountText_;
};

} // namespace velmora
