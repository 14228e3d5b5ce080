#pragma once

#include "platform/geom/PixelBox.h"

#include <functional>
#include <memory>

class QImage;

namespace velmora {

class BitmapData;
class DisplayObject;
class DisplayObjectContainer;

/// Keeps a picture of a display list, the frame, up to date by painting only what changed. One to a root.
class Renderer {
public:
    explicit Renderer(const Ref<DisplayObjectContainer>& root);
    ~Renderer();

    /// In logical pixels; the frame is `pixelRatio` times as large.
    void setSize(double width, double height, double pixelRatio = 1);
    double pixelRatio() const;
    void setBackground(Colour colour);
    /// Has the whole frame painted again.
    void invalidate();

    /// Called at the first change after each `render`, in the middle of that change: it should only ask for a render.
    void setDamageHandler(std::function<void()> handler);
    bool needsRender() const;
    /// Brings the frame up to date and tells which parts of it, in device pixels, were painted.
    std::vector<PixelBox> render();

    /// Makes ready, without touching the frame, the pixels that the object and its shown descendants keep between
    /// frames, as though the object itself were shown, untinted: a part of the list that is hidden now paints sooner
    /// once shown.
    void prepare(const DisplayObject& object);
    /// The frame as of the last `render`.
    Ref<BitmapData> frame() const;
    /// The same for the window, in device pixels (its own pixel ratio is 1).
    const QImage& image() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace velmora
