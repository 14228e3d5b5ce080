#pragma once

#include "annotation/ui/brushes/BoxBrush.h"

namespace velmora {
class TextField;
}

namespace velmora::older {

/// Lays out a text field in a filled and outlined box.
class kyCanvas_BrushTextfield : public BoxBrush {
    REFLECTED(kyCanvas_BrushTextfield, BoxBrush)

public:
    using BoxBrush::BoxBrush;

    std::vector<std::string_view> propertiesToSave() const override;
    /// For a moment after the brush has made a field, the box holds its text on one line.
    bool firstCreation() const { return firstCreation_; }
    void unsetFirstTimeCreation() { firstCreation_ = false; }
    /// How far the box reaches below its drawn border: on iOS the field ends a line lower. A record holds the box
    /// height less this.
    static double spaceBelowBorder(double textSize);

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;
    int _height() const override;

private:
    void createTextField();
    void applyFormat(TextField& field) const;
    /// Leaves the field wrapping its text.
    Point minimumSize(TextField& field) const;
    void drawBorder(double width, double height) const;

    bool firstCreation_ = false;
};

} // namespace velmora::older
