#pragma once

#include "core/older/transform/kyFadingObject.h"

namespace velmora {
class MouseEvent;
}

namespace velmora::older {

/// What the two colour-swatch pickers share: a square button in the selected colour, and a panel of swatches that
/// it opens. Dispatches the `kyEvent`s PICKER_CHANGE {index, colour}, PICKER_OPEN and PICKER_CLOSE.
class SwatchPicker : public Sprite {
    REFLECTED(SwatchPicker, Sprite)

public:
    void construct() override;

    /// Of the main swatch and of every swatch in the panel.
    void setSize(double width, double height);
    void move(double x, double y);
    /// Of the main button.
    double width() const override { return mainButton_->width(); }
    double height() const override { return mainButton_->height(); }

    const std::vector<Colour>& colours() const { return colours_; }
    /// Selects the first without a report.
    void setColours(const std::vector<Colour>& colours);
    int swatchesPerRow() const { return swatchesPerRow_; }
    void setSwatchesPerRow(int count);
    int panelPadding() const { return panelPadding_; }
    void setPanelPadding(int padding);
    bool closeOnSelect() const { return closeOnSelect_; }
    void setCloseOnSelect(bool close) { closeOnSelect_ = close; }

    int selectedIndex() const { return selectedIndex_; }
    /// Selects and reports.
    virtual void setSelectedIndex(int index);
    void softSetSelectedIndex(int index);
    /// While no position is selected, the colour of the main swatch.
    Colour selectedColour() const;

    Ref<kyFadingObject> swatchPanel() const { return swatchPanel_; }
    Ref<Sprite> mainButton() const { return mainButton_; }

    bool isOpen() const { return open_; }
    /// Does nothing off the stage.
    void open();
    void close();

protected:
    /// Puts the panel on the display, on top.
    virtual void placePanel() = 0;
    virtual bool closesOnStagePress() const { return true; }
    virtual bool reportsSelectedSwatch() const { return false; }
    virtual bool showsHandCursor() const { return false; }

    /// Puts the panel on the stage at a point of the picker's own space.
    void putPanelOnStage(Point place);
    std::optional<int> indexOf(Colour colour) const;
    void paintMainSwatch(Colour colour);

    Point swatchSize_{50, 50};
    int selectedIndex_ = 0;
    Colour mainSwatchColour_ = 0;
    Ref<Sprite> mainSwatch_;

private:
    bool isPosition(int index) const;
    void drawMainButton();
    void rebuildPanel();
    void handleLeavingStage();
    void handleButtonPress();
    void handleRelease(MouseEvent& event);
    void handlePanelClick(const MouseEvent& event);

    std::vector<Colour> colours_{0x000000, 0xFFFFFF};
    int swatchesPerRow_ = 5;
    int panelPadding_ = 4;
    bool closeOnSelect_ = true;
    bool open_ = false;
    Ref<kyFadingObject> swatchPanel_;
    Ref<Sprite> mainButton_;
    Weak<EventDispatcher> listeningOn_;
};

} // namespace velmora::older
