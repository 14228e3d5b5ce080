#include "platform/render/Renderer.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/qt/Pixels.h"
#include "platform/render/DamageCollector.h"
#include "platform/render/qt/ScenePainter.h"

namespace velmora {

namespace {

constexpr double LONGEST_SIDE = 16384;

int devicePixels(double length, double pixelRatio)
{
    constexpr double ROUNDING_ERROR = 1e-6;
    return toInt(clamp(std::ceil(length * pixelRatio - ROUNDING_ERROR), 0, LONGEST_SIDE));
}

} // namespace

struct Renderer::State {
    Weak<DisplayObjectContainer> root;
    QImage frame;
    /// The frame's size from the latest `setSize`. A burst of resizes between two frames makes one frame buffer.
    QSize size;
    double pixelRatio = 1;
    Colour background = 0xFFFFFF;
    RasterCache cache;
    std::function<void()> damageHandler;
    bool wholeFrame = true;
    bool announced = false;

    /// Makes the frame buffer afresh, in the background colour, when its size has changed.
    QImage& sizedFrame()
    {
        if (frame.size() != size) {
            frame = QImage(size, QImage::Format_RGB32);
            frame.fill(QColor::fromRgb(background));
        }
        return frame;
    }

    void announceDamage()
    {
        if (damageHandler && !std::exchange(announced, true))
            damageHandler();
    }
};

Renderer::Renderer(const Ref<DisplayObjectContainer>& root) : state_(std::make_unique<State>())
{
    state_->root = root;
    root->extras().onFirstChange = [state = state_.get()] { state->announceDamage(); };
    invalidate();
}

Renderer::~Renderer()
{
    if (state_->root)
        state_->root->extras().onFirstChange = nullptr;
}

void Renderer::setSize(double width, double height, double pixelRatio)
{
    const QSize size(devicePixels(width, pixelRatio), devicePixels(height, pixelRatio));
    if (size == state_->size && pixelRatio == state_->pixelRatio)
        return;
    state_->size = size;
    state_->pixelRatio = pixelRatio;
    invalidate();
}

double Renderer::pixelRatio() const
{
    return state_->pixelRatio;
}

void Renderer::setBackground(Colour colour)
{
    if (std::exchange(state_->background, colour) != colour)
        invalidate();
}

void Renderer::invalidate()
{
    state_->wholeFrame = true;
    if (state_->root)
        state_->root->flagForRepaint(PaintState::WHOLE);
    state_->announceDamage();
}

void Renderer::setDamageHandler(std::function<void()> handler)
{
    state_->damageHandler = std::move(handler);
}

bool Renderer::needsRender() const
{
    return state_->wholeFrame || (state_->root && state_->root->paint_.changes != 0);
}

std::vector<PixelBox> Renderer::render()
{
    State& state = *state_;
    const Ref<DisplayObjectContainer> root = state.root;
    QImage& image = state.sizedFrame();
    const PixelBox frame{0, 0, image.width(), image.height()};
    DamageRegion damage;
    if (std::exchange(state.wholeFrame, false))
        damage.add(frame);
    // What the collection itself flags is no news.
    state.announced = true;
    if (root)
        DamageCollector(damage, state.pixelRatio).collect(*root, frame);
    state.announced = false;
    // What lay beyond a frame that has shrunk is gone with it.
    std::vector<PixelBox> boxes;
    for (const PixelBox& box : damage.boxes()) {
        if (const PixelBox inside = box.intersection(frame); !inside.isEmpty())
            boxes.push_back(inside);
    }
    if (boxes.empty())
        return {};

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Matrix scaling = Matrix::scaling(state.pixelRatio, state.pixelRatio);
    for (const PixelBox& box : boxes) {
        painter.setClipRect(toQt(box));
        ScenePainter scene(painter, box, {state.cache, state.pixelRatio, true});
        // A backdrop that fills the box hides the background and all beneath it.
        const DisplayObject* cover = root ? scene.findCover(*root, scaling, {}) : nullptr;
        if (!cover)
            painter.fillRect(toQt(box), QColor::fromRgb(state.background));
        scene.hideUntil(cover);
        if (root)
            scene.paint(*root, scaling, {});
    }
    return boxes;
}

Ref<BitmapData> Renderer::frame() const
{
    return toBitmapData(state_->sizedFrame());
}

const QImage& Renderer::image() const
{
    return state_->sizedFrame();
}

} // namespace velmora
