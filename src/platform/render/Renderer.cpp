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

/// How many times a box may be split round a backdrop.
constexpr int SPLITS = 2;
/// A smaller box is filled sooner than the display list is searched for a backdrop.
constexpr std::int64_t LEAST_AREA_TO_SEARCH = 256 * 256;

/// The parts of `box` that lie outside `inner`, which lies within it: the full rows above and below, and the two
/// sides between.
std::vector<PixelBox> stripsRound(const PixelBox& box, const PixelBox& inner)
{
    std::vector<PixelBox> strips{{box.left, box.top, box.right, inner.top},
                                 {box.left, inner.bottom, box.right, box.bottom},
                                 {box.left, inner.top, inner.left, inner.bottom},
                                 {inner.right, inner.top, box.right, inner.bottom}};
    std::erase_if(strips, [](const PixelBox& strip) { return strip.isEmpty(); });
    return strips;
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

    /// A backdrop that fills most of the box hides the background and all beneath it there. Round it, in the strips
    /// that it leaves, another may do the same, up to `splits` times over.
    void paintBox(QPainter& painter, const PixelBox& box, int splits)
    {
        const Ref<DisplayObjectContainer> scene = root;
        const Matrix scaling = Matrix::scaling(pixelRatio, pixelRatio);
        ScenePainter painting(painter, box, {cache, pixelRatio, true});
        ScenePainter::Cover cover;
        if (scene && splits > 0 && box.area() >= LEAST_AREA_TO_SEARCH)
            cover = painting.findCover(*scene, scaling, {}, box.area() / 2);
        if (cover.object && cover.box != box) {
            for (const PixelBox& strip : stripsRound(box, cover.box))
                paintBox(painter, strip, splits - 1);
            paintBox(painter, cover.box, 1);
            return;
        }
        painter.setClipRect(toQt(box));
        if (!cover.object)
            painter.fillRect(toQt(box), QColor::fromRgb(background));
        painting.hideUntil(cover.object);
        if (scene)
            painting.paint(*scene, scaling, {});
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
    for (const PixelBox& box : boxes)
        state.paintBox(painter, box, SPLITS);
    return boxes;
}

void Renderer::prepare(const DisplayObject& object)
{
    State& state = *state_;
    // What is painted directly, in place of a kept raster, lands on a scratch frame that is then thrown away.
    QImage scratch(state.sizedFrame().size(), QImage::Format_RGB32);
    if (scratch.isNull())
        return;
    const PixelBox frame{0, 0, scratch.width(), scratch.height()};
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(toQt(frame));
    const Matrix matrix = object.concatenatedMatrix().then(Matrix::scaling(state.pixelRatio, state.pixelRatio));
    // The objects' pixel boxes were not collected for a hidden part.
    ScenePainter(painter, frame, {state.cache, state.pixelRatio, false}).paintInside(object, matrix, {});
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
