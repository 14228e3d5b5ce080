#pragma once

#include "annotation/ui/brushes/kyCanvas_Brush.h"

namespace velmora::older {

/// The pen, which records the pointer's path as short segments, and the eraser, which removes those that it touches.
class kyCanvas_BrushFreeDraw : public kyCanvas_Brush {
public:
    using kyCanvas_Brush::kyCanvas_Brush;

    std::vector<std::string_view> propertiesToSave() const override;

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;

private:
    void write(const kyCanvas_InteractionInstance& interaction);
    void addSegment(Point from, Point to);
    void erase() const;
};

} // namespace velmora::older
