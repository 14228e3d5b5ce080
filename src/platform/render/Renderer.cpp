#include "platform/render/Renderer.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/qt/Pixels.h"
#include "platform/render/DamageCollector.h"
#include "platform/render/qt/ScenePainter.h"
#include "platform/system/Capabilities.h"

#include <chrono>
#include <numeric>
#include <thread>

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

/// Damage of up to so many pixels is painted on one thread: sharing it among the cores would gain little.
constexpr std::int64_t LEAST_AREA_TO_SHARE = 512 * 512;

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
    /// Where each band of rows painted on a core of its own ends, as a share of the frame's height. The ends move
    /// after each frame so that the bands take about as long as each other: what is shown is seldom spread evenly
    /// down the frame.
    std::vector<double> bandEnds;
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
    /// What one walk over the boxes paints: all of the scene, or only the rows of one band while other threads paint
    /// the others.
    struct Walk {
        const DisplayObjectContainer* scene = nullptr;
        std::optional<PixelBox> rows;
        bool shared = false;
    };

    void paintBox(QPainter& painter, const PixelBox& box, int splits, const Walk& walk)
    {
        const PixelBox seen = walk.rows ? box.intersection(*walk.rows) : box;
        if (seen.isEmpty())
            return;
        const DisplayObjectContainer* scene = walk.scene;
        const Matrix scaling = Matrix::scaling(pixelRatio, pixelRatio);
        ScenePainter painting(painter, box, {cache, pixelRatio, true, walk.shared, walk.rows});
        ScenePainter::Cover cover;
        if (scene && splits > 0 && box.area() >= LEAST_AREA_TO_SEARCH)
            cover = painting.findCover(*scene, scaling, {}, box.area() / 2);
        if (cover.object && cover.box != box) {
            for (const PixelBox& strip : stripsRound(box, cover.box))
                paintBox(painter, strip, splits - 1, walk);
            paintBox(painter, cover.box, 1, walk);
            return;
        }
        painter.setClipRect(toQt(seen));
        if (!cover.object)
            painter.fillRect(toQt(seen), QColor::fromRgb(background));
        painting.hideUntil(cover.object);
        if (scene)
            painting.paint(*scene, scaling, {});
    }

    void paintBoxes(QImage& target, const std::vector<PixelBox>& boxes, const Walk& walk)
    {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const PixelBox& box : boxes)
            paintBox(painter, box, SPLITS, walk);
    }

    /// Paints a band of rows of the frame on each core at once. A first walk, on this thread alone and onto a scratch
    /// frame, makes all that the walks keep between frames, so that the bands' walks only read it. Each band's walk
    /// takes the steps that one walk over the whole frame takes for what reaches its rows, through its own image of
    /// the frame's pixels clipped to those rows, and so leaves each pixel just as that walk would.
    void paintInBands(const std::vector<PixelBox>& boxes, const DisplayObjectContainer* scene, int bands)
    {
        QImage scratch(1, 1, QImage::Format_RGB32);
        paintBoxes(scratch, boxes, {scene});
        if (bandEnds.size() != static_cast<std::size_t>(bands)) {
            bandEnds.clear();
            for (int band = 1; band <= bands; ++band)
                bandEnds.push_back(static_cast<double>(band) / bands);
        }
        uchar* const pixels = frame.bits();
        std::vector<double> seconds(bandEnds.size());
        const auto paintBand = [&](std::size_t band) {
            [[maybe_unused]] const PaintingBand mark;
            const auto start = std::chrono::steady_clock::now();
            QImage view(pixels, frame.width(), frame.height(), frame.bytesPerLine(), frame.format());
            const auto rowAt = [&](double share) { return toInt(std::round(share * frame.height())); };
            const PixelBox rows{0, band == 0 ? 0 : rowAt(bandEnds[band - 1]), frame.width(), rowAt(bandEnds[band])};
            paintBoxes(view, boxes, {scene, rows, true});
            seconds[band] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        {
            std::vector<std::jthread> team;
            for (std::size_t band = 1; band < bandEnds.size(); ++band)
                team.emplace_back(paintBand, band);
            paintBand(0);
        }
        balanceBands(seconds);
    }

    /// Moves the ends of the bands so that, were each band's time spread evenly down its rows, the bands would take
    /// as long as each other.
    void balanceBands(const std::vector<double>& seconds)
    {
        const double total = std::accumulate(seconds.begin(), seconds.end(), 0.0);
        if (!(total > 0))
            return;
        std::vector<double> ends;
        double spent = 0;
        std::size_t band = 0;
        for (std::size_t end = 1; end < seconds.size(); ++end) {
            const double due = total * static_cast<double>(end) / static_cast<double>(seconds.size());
            while (band + 1 < seconds.size() && spent + seconds[band] <= due)
                spent += seconds[band++];
            const double begin = band == 0 ? 0 : bandEnds[band - 1];
            const double through = seconds[band] > 0 ? (due - spent) / seconds[band] : 1;
            ends.push_back(begin + (bandEnds[band] - begin) * clamp(through, 0, 1));
        }
        ends.push_back(1);
        bandEnds = std::move(ends);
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

    const auto area = std::accumulate(boxes.begin(), boxes.end(), std::int64_t{0},
                                      [](std::int64_t sum, const PixelBox& box) { return sum + box.area(); });
    const int bands = min(Capabilities::usableCores(), image.height());
    if (bands > 1 && area >= LEAST_AREA_TO_SHARE)
        state.paintInBands(boxes, root.get(), bands);
    else
        state.paintBoxes(image, boxes, {root.get()});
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
