#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class TextField;

/// A box with a tick and a label. A click toggles it and dispatches `Event::CHANGE`. Its `height` is the room in
/// which the box is centred: writing it scales nothing.
class CheckBox : public Sprite {
    REFLECTED(CheckBox, Sprite)

public:
    CheckBox();
    ~CheckBox() override;
    void construct() override;

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    const std::string& label() const { return label_; }
    void setLabel(const std::string& label);

    void setHeight(double height) override;

private:
    void redraw();
    void toggle();

    Ref<TextField> labelField_;
    std::string label_;
    double room_ = 22;
    bool selected_ = false;
};

} // namespace velmora
