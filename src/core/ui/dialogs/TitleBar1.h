#pragma once

#include "core/display/shapes/Rectangle1.h"

namespace velmora {

class CloseButton1;
class MouseEvent;
class Stage;
class TextField1;

/// A dialog's title bar: a centred label and a close button. It can be made to drag its parent.
class TitleBar1 : public Rectangle1 {
    REFLECTED(TitleBar1, Rectangle1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;
    void drawLabel();
    void makeDraggable(bool isDraggable = true);

    /// The inset of the label and of the close button from the bar's ends.
    double margin() const { return margin_; }
    void setMargin(double margin) { margin_ = margin; }

    const Ref<TextField1>& label() const { return label_; }
    const Ref<CloseButton1>& closeButton() const { return closeButton_; }

    const Bag& labelInit() const { return labelInit_; }
    void setLabelInit(const Bag& bag);
    const Bag& closeButtonInit() const { return closeButtonInit_; }
    void setCloseButtonInit(const Bag& bag);

private:
    void drawCloseButton();
    /// Half the close button's outline, which stands out beyond its side.
    double closeButtonOverhang() const;
    void beginDrag(MouseEvent& press);
    void endDrag();

    double margin_ = 5;
    Ref<TextField1> label_;
    Ref<CloseButton1> closeButton_;
    Bag labelInit_;
    Bag closeButtonInit_;
    Weak<Stage> draggingOn_;
};

} // namespace velmora
