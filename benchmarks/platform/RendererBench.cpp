/*
 * Times the renderer on a full-size scene of tiles, a long pen stroke or a large photo. A
 * benchmark that repaints sets up a Scene and hands measure a change for each frame; measure
 * applies it and renders, so the two are timed together. Finding the pointer's target and raising
 * tiles are timed without a repaint. Two more draw the same tiles with Qt alone, as figures to
 * compare with. Tile positions follow from index and frame number, so those runs move alike.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <random>

namespace velmora {
namespace {

constexpr int STAGE_WIDTH = 1920;
constexpr int STAGE_HEIGHT = 1080;
constexpr int TILE_COUNT = 2000;
constexpr int TILE_SIDE = 28;
constexpr int TILE_CORNER = 6;
constexpr int PEN_SEGMENTS = 20000;
constexpr std::array<Colour, 4> TILE_COLOURS{0xE53935, 0x1E88E5, 0xFDD835, 0x43A047};

Point tilePosition(int index, int frame)
{
    // Tile 125 in frame 31 is in column 1 of row 2, shifted by 1: x 31, y 61. The 2,000 tiles take
    // 33 rows, and even at the largest shift of 29 the last column ends at 1887 and the last row
    // at 1017, so the tiles stay on the stage.
    constexpr int COLUMNS = 62;
    constexpr int PITCH = 30;
    return {static_cast<double>(index % COLUMNS * PITCH + frame % PITCH),
            static_cast<double>(index / COLUMNS * PITCH + frame % PITCH)};
}

void place(DisplayObject& object, Point position)
{
    object.setX(position.x);
    object.setY(position.y);
}

/// A full-size stage and the things that the benchmarks put on it.
struct Scene {
    Scene() { renderer.setSize(STAGE_WIDTH, STAGE_HEIGHT); }
    // The members are destroyed after this body, so the root and the renderer still stand while
    // the run is ended.
    ~Scene() { endRun(); }

    std::vector<Ref<Sprite>> addTiles(int count)
    {
        std::vector<Ref<Sprite>> tiles;
        for (int i = 0; i < count; ++i) {
            const auto tile = tiles.emplace_back(make<Sprite>());
            tile->graphics().lineStyle(1, 0);
            tile->graphics().beginFill(TILE_COLOURS[i % TILE_COLOURS.size()]);
            // Takes the full width of the corner's ellipse, twice the radius, where the Qt
            // drawings below take the radius itself.
            tile->graphics().drawRoundRect(0, 0, TILE_SIDE, TILE_SIDE, 2 * TILE_CORNER);
            tile->graphics().endFill();
            place(*tile, tilePosition(i, 0));
            root->addChild(tile);
        }
        return tiles;
    }

    /// One long stroke wandering over the stage, and an unseen shape for each segment as the eraser needs.
    Ref<Shape> addScribble()
    {
        const auto ink = make<Shape>();
        root->addChild(ink);
        ink->graphics().lineStyle(4, 0x202080, 0.8);
        ink->graphics().moveTo(pen.x, pen.y);
        for (int i = 0; i < PEN_SEGMENTS; ++i)
            extend(*ink);
        return ink;
    }

    // Adds one segment to the ink and a transparent shape of its own over the same segment, so the
    // root gains a child with each call.
    void extend(Shape& ink)
    {
        constexpr double STEP = 6;
        const auto unseen = make<Shape>();
        unseen->setAlpha(0);
        unseen->graphics().lineStyle(4, 0);
        // The unseen shape starts from the old pen position, so this has to come before the pen
        // moves.
        unseen->graphics().moveTo(pen.x, pen.y);
        // Turns by at most half a radian, which makes the stroke wander rather than jump. The
        // generator keeps its default seed, so each scene gets the same scribble.
        heading += std::uniform_real_distribution(-0.5, 0.5)(random);
        // Kept on the stage; at an edge a segment can come out shorter than STEP, even without
        // length.
        pen = {clamp(pen.x + STEP * std::cos(heading), 0, STAGE_WIDTH),
               clamp(pen.y + STEP * std::sin(heading), 0, STAGE_HEIGHT)};
        unseen->graphics().lineTo(pen.x, pen.y);
        root->addChild(unseen);
        ink.graphics().lineTo(pen.x, pen.y);
    }

    Ref<Bitmap> addPhoto()
    {
        // Twelve megapixels shown at 1400 by 1050, a scale of 0.35 both ways.
        const auto photo = make<Bitmap>(make<BitmapData>(4000, 3000, false, 0x336699), PixelSnapping::Never, true);
        photo->setWidth(1400);
        photo->setHeight(1050);
        root->addChild(photo);
        return photo;
    }

    /// Measures `change(frame)` together with the repaint that follows it.
    template <class Change>
    void measure(benchmark::State& state, Change change)
    {
        // Leaves the first painting of the whole scene out of the time. Frames then count from 1,
        // as the tiles already stand where frame 0 puts them and the first change would move
        // nothing.
        renderer.render();
        int frame = 0;
        for ([[maybe_unused]] auto iteration : state) {
            change(++frame);
            benchmark::DoNotOptimize(renderer.render());
        }
    }

    Ref<Sprite> root = make<Sprite>();
    // Has to follow the root, which it is built from.
    Renderer renderer{root};
    std::mt19937 random;
    Point pen{STAGE_WIDTH / 2, STAGE_HEIGHT / 2};
    double heading = 0;
};

void moveAllTiles(benchmark::State& state)
{
    Scene scene;
    const auto tiles = scene.addTiles(TILE_COUNT);
    scene.measure(state, [&](int frame) {
        for (int i = 0; i < TILE_COUNT; ++i)
            place(*tiles[i], tilePosition(i, frame));
    });
}

/// The yardstick for `moveAllTiles`.
void moveAllTilesInCachedGraphicsScene(benchmark::State& state)
{
    // Qt chooses its platform when the application is constructed, so this must be set before;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[] = "bench";
    char* arguments[] = {name, nullptr};
    // QApplication holds on to the count and the array by reference, so both are declared before
    // it and outlive it.
    int argumentCount = 1;
    const QApplication application(argumentCount, arguments);

    QGraphicsScene scene(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
    // All the items move in each frame, and an index would have to be kept up with every move.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QPainterPath outline;
    outline.addRoundedRect(0, 0, TILE_SIDE, TILE_SIDE, TILE_CORNER, TILE_CORNER);
    std::vector<QGraphicsItem*> items;
    for (int i = 0; i < TILE_COUNT; ++i) {
        items.push_back(scene.addPath(outline, QPen(Qt::black, 1), QColor(TILE_COLOURS[i % TILE_COLOURS.size()])));
        // Keeps each item's drawing as pixels, which a plain move can use again.
        items.back()->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
    QImage picture(STAGE_WIDTH, STAGE_HEIGHT, QImage::Format_RGB32);
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++frame;
        for (int i = 0; i < TILE_COUNT; ++i)
            items[i]->setPos(tilePosition(i, frame).x, tilePosition(i, frame).y);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter);
    }
}

/// The limit for `moveAllTiles`: the same tiles, each drawn beforehand as pixels, laid on a cleared frame with nothing
/// else to do: no display list, no damage, no cache to look in.
void blitAllTilesDrawnBeforehand(benchmark::State& state)
{
    // Room for the outline: a pen 1 wide is centred on the edge and reaches half a pixel beyond
    // the tile, so each picture is 30 by 30.
    constexpr int MARGIN = 1;
    std::vector<QImage> pictures;
    for (int i = 0; i < TILE_COUNT; ++i) {
        QImage& picture =
            pictures.emplace_back(TILE_SIDE + 2 * MARGIN, TILE_SIDE + 2 * MARGIN, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(TILE_COLOURS[i % TILE_COLOURS.size()]));
        painter.drawRoundedRect(QRectF(MARGIN, MARGIN, TILE_SIDE, TILE_SIDE), TILE_CORNER, TILE_CORNER);
    }
    QImage frame(STAGE_WIDTH, STAGE_HEIGHT, QImage::Format_RGB32);
    int count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++count;
        frame.fill(Qt::white);
        QPainter painter(&frame);
        for (int i = 0; i < TILE_COUNT; ++i) {
            const Point at = tilePosition(i, count);
            // Taking the margin off puts the tile itself, not the corner of its picture, at the
            // position.
            painter.drawImage(QPoint(static_cast<int>(at.x) - MARGIN, static_cast<int>(at.y) - MARGIN), pictures[i]);
        }
    }
}

void moveOneTile(benchmark::State& state)
{
    Scene scene;
    const auto tiles = scene.addTiles(TILE_COUNT);
    // Tile 1000 goes one pixel right and down a frame, from x 240 and y 480, and jumps back by 29
    // at each thirtieth.
    scene.measure(state, [&](int frame) { place(*tiles[TILE_COUNT / 2], tilePosition(TILE_COUNT / 2, frame)); });
}

/// The worst case: the lowest tile, just after another has moved.
void findPointerTarget(benchmark::State& state)
{
    Scene scene;
    const auto tiles = scene.addTiles(TILE_COUNT);
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The moved tile is the last one, far from the point. Tile 0 stays at the origin and alone
        // covers (10, 10), so the search is for the tile that was added first.
        place(*tiles.back(), tilePosition(TILE_COUNT - 1, ++frame));
        benchmark::DoNotOptimize(scene.root->pointerTargetAt({10, 10}));
    }
}

void raiseEveryTile(benchmark::State& state)
{
    Scene scene;
    const auto tiles = scene.addTiles(TILE_COUNT);
    for ([[maybe_unused]] auto iteration : state) {
        // Adds each tile again to the root that already holds it, in the order they were first
        // added, so a full round ends in the order it began and the iterations do equal work.
        for (const Ref<Sprite>& tile : tiles)
            scene.root->addChild(tile);
    }
}

void dragTilesBeneathScribble(benchmark::State& state)
{
    Scene scene;
    const auto tiles = scene.addTiles(static_cast<int>(state.range(0)));
    // Added after the tiles, so the stroke lies over them and has to be painted again wherever one
    // moves beneath it.
    scene.addScribble();
    scene.measure(state, [&](int frame) {
        for (int i = 0; i < std::ssize(tiles); ++i)
            place(*tiles[i], tilePosition(i, frame));
    });
}

void extendScribble(benchmark::State& state)
{
    Scene scene;
    const auto ink = scene.addScribble();
    scene.measure(state, [&](int) { scene.extend(*ink); });
}

void dragScribble(benchmark::State& state)
{
    Scene scene;
    const auto ink = scene.addScribble();
    // Offsets go from 0 to 24.7 in steps of 1.3 and start over. Only 0 and 13 are whole pixels, so
    // the ink mostly lands between them.
    scene.measure(state, [&](int frame) { ink->setX(frame % 20 * 1.3); });
}

void paintScribbleAfresh(benchmark::State& state)
{
    Scene scene;
    const auto ink = scene.addScribble();
    // Scales by 0.99 in odd frames and 1 in even ones, so the ink never has the scale of the frame
    // before.
    scene.measure(state, [&](int frame) { ink->setScaleX(1 - frame % 2 * 0.01); });
}

/// The argument is the photo's rotation.
void dragAndResizePhoto(benchmark::State& state)
{
    Scene scene;
    const auto photo = scene.addPhoto();
    photo->setRotation(static_cast<double>(state.range(0)));
    scene.measure(state, [&](int frame) {
        photo->setX(200 + frame % 50);
        // Grows from 0.3 to 0.398 over fifty frames and starts over; the height then takes the
        // same scale, which keeps the photo's proportions.
        photo->setScaleX(0.3 + frame % 50 * 0.002);
        photo->setScaleY(photo->scaleX());
    });
}

BENCHMARK(moveAllTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(moveAllTilesInCachedGraphicsScene)->Unit(benchmark::kMillisecond);
BENCHMARK(blitAllTilesDrawnBeforehand)->Unit(benchmark::kMillisecond);
BENCHMARK(moveOneTile)->Unit(benchmark::kMillisecond);
BENCHMARK(findPointerTarget)->Unit(benchmark::kMillisecond);
BENCHMARK(raiseEveryTile)->Unit(benchmark::kMillisecond);
BENCHMARK(dragTilesBeneathScribble)->Arg(1)->Arg(TILE_COUNT)->Unit(benchmark::kMillisecond);
// A fixed count, because each iteration leaves the stroke a segment longer and the root a child
// richer: the run always goes from 20,000 segments to 20,500, whatever the speed of the machine.
BENCHMARK(extendScribble)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(dragScribble)->Unit(benchmark::kMillisecond);
BENCHMARK(paintScribbleAfresh)->Unit(benchmark::kMillisecond);
BENCHMARK(dragAndResizePhoto)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
