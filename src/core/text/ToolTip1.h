#pragma once

#include "core/text/TextField1.h"
#include "platform/time/Timer.h"

namespace velmora {

/// A short text that shows beside its target once the pointer has rested there. It raises `ToolTipEvent`s.
class ToolTip1 : public TextField1 {
    REFLECTED(ToolTip1, TextField1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;

    /// The alignments are those of the tip against its target.
    void setProps(const Bag& initObj = {}, bool doDraw = true, Align align = Align::Centre,
                  VAlign vAlign = VAlign::Bottom) override;
    void setText(const std::string& text) override;

    /// The object whose hovering shows the tip.
    Ref<DisplayObject> buttonTarget() const { return buttonTarget_; }
    void setButtonTarget(const Ref<DisplayObject>& target);
    /// When set, the tip aligns to this object instead.
    Ref<DisplayObject> boundsTarget() const { return boundsTarget_; }
    void setBoundsTarget(const Ref<DisplayObject>& target) { boundsTarget_ = target; }

    /// These two take effect at the next `setProps`.
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }
    TextAlign toolTipTextAlign() const { return toolTipTextAlign_; }
    void setToolTipTextAlign(TextAlign align) { toolTipTextAlign_ = align; }

    double offsetX() const { return offsetX_; }
    void setOffsetX(double offset) { offsetX_ = offset; }
    double offsetY() const { return offsetY_; }
    void setOffsetY(double offset) { offsetY_ = offset; }
    /// Where the target was when the pointer last rolled onto it.
    double startXPosition() const { return startXPosition_; }
    double startYPosition() const { return startYPosition_; }
    /// In milliseconds. The delay itself is settled when the tip is made.
    int timeDelay() const { return timeDelay_; }
    void setTimeDelay(int delay) { timeDelay_ = delay; }

    /// Starts the tip as if the pointer had rolled onto the target.
    void callRollOn();
    /// Aligns the tip to its target, if it has one, and keeps it on the stage.
    void rePlace();
    void keepOnStage();

protected:
    const Class* recreatedClass() const override { return classOf<ToolTip1>(); }
    std::string formatText(const Ref<TextFormat>& format) const override { return format->toString(); }

private:
    void showIfResting();
    void handleMove();
    void rollOff();
    bool hasTargetMoved() const;
    Point alignedWithin(const Rectangle& reference) const;

    Weak<DisplayObject> buttonTarget_;
    Weak<DisplayObject> boundsTarget_;
    Ref<Timer> timer_;
    double fontSize_ = 10;
    TextAlign toolTipTextAlign_ = TextAlign::Left;
    double offsetX_ = 0;
    double offsetY_ = 0;
    double startXPosition_ = 0;
    double startYPosition_ = 0;
    int timeDelay_ = 750;
    Align align_ = Align::None;
    VAlign vAlign_ = VAlign::None;
    bool isSetUp_ = false;
};

} // namespace velmora
