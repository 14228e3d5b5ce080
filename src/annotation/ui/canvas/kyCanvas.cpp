/*
 * Builds the drawing surface, keeps its collection of objects and answers questions about their
 * extent. Setup has two stages: construct makes the parts and a first empty freehand object, while
 * whatever needs the stage or the panel waits for setUpOnStage, so the panel must be set before
 * the canvas is added. An object is held both in layers_, by creation, and in one of two
 * containers, by stacking. addNewLayer fills both at once, and the queries differ in which of the
 * two they read.
 */
#include "annotation/ui/canvas/kyCanvas.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/LayerCopier.h"
#include "annotation/ui/canvas/kyCanvas_Keyboard.h"
#include "annotation/ui/canvas/kyCanvas_TouchEventManager.h"
#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/ToolPanel.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "annotation/ui/panel/kyCanvas_panelButtonActions.h"
#include "core/older/mobile/SystemUtil.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace velmora::older {

namespace {

constexpr Colour ERASER_PINK = 0xFFC0CB;
constexpr double BASE_BRUSH_INCHES = 0.25;
constexpr double SMALL_SCREEN_INCHES = 5;
// Starting value for the edge searches, and so their answer when nothing is drawn: leftMost gives
// 1,000,000 and rightMost -1,000,000.
constexpr double FAR_AWAY = 1'000'000;
constexpr double LEFT_MARGIN_FACTOR = 1.5;

/// The canvas of the run, once it is made.
struct TheCanvas {
    // Weak, so this record doesn't keep the canvas alive.
    Weak<kyCanvas> canvas;
};

bool showsSomething(const Ref<kyCanvas_Layer>& layer)
{
    return layer->visible() && layer->width() > 0;
}

// Folds one edge of the layers' stage rectangles into a single extreme. `start` must lie on the
// losing side of `further`: with max and -1,000,000, right edges of 300 and 450 give 450.
double furthest(const kyCanvas::Layers& layers, double (Rectangle::*edge)() const, double (*further)(double, double),
                double start)
{
    for (const auto& layer : layers)
        start = further(start, (layer->globalRect().*edge)());
    return start;
}

} // namespace

DESCRIBE(kyCanvas) {}

Ref<kyCanvas> kyCanvas::instanceOf()
{
    return runState<TheCanvas>().canvas;
}

int kyCanvas::inchesToPixels(double inches)
{
    return SystemUtil::inchesToPixels(inches);
}

double kyCanvas::diagonalScreensize()
{
    return SystemUtil::diagonalScreensize();
}

// A screen of exactly 5 inches already gets the larger, half-inch eraser.
int kyCanvas::getCorrectEraserSize()
{
    return inchesToPixels(diagonalScreensize() < SMALL_SCREEN_INCHES ? 0.2 : 0.5);
}

void kyCanvas::construct()
{
    Super::construct();
    canvasTextField_ = make<kyCanvas_textField>(this);
    copier_ = make<LayerCopier>(this);
    tintLayer_ = make<Sprite>();
    highlightBorder_ = make<Sprite>();
    bottomContainer_ = make<Sprite>();
    topContainer_ = make<Sprite>();
    addChild(bottomContainer_);
    // Must come before the first addNewLayer, which hands editor_ to the new object. That call
    // also puts topContainer_ on the display list, which is why it isn't added here.
    initEditor();
    addNewLayer(DrawingType::FreeDraw);

    sampler_ = make<kyCanvas_TouchEventManager>(this);
    sampler_->setInteractionUpdateCallback({this, &kyCanvas::drawInteraction});
    sampler_->setInteractionCompleteCallback({this, &kyCanvas::finalizeInteraction});
    brush_ = make<kyCanvas_Brush>(BrushSettings{.thickness = static_cast<double>(inchesToPixels(BASE_BRUSH_INCHES))});
    createEraserCircle();
    addEventListener(Event::ADDED_TO_STAGE, this, &kyCanvas::setUpOnStage);
}

void kyCanvas::initEditor()
{
    editor_ = make<kyCanvas_Editor>(this);
    editor_->setVisible(false);
    editor_->setMouseEnabled(false);
}

void kyCanvas::createEraserCircle()
{
    const double radius = getCorrectEraserSize() / 2.0;
    eraserCircle_ = make<Sprite>();
    Graphics& pen = eraserCircle_->graphics();
    pen.lineStyle(2, ERASER_PINK, 0.9);
    pen.beginFill(ERASER_PINK, 0.7);
    // Centred at (radius, radius), so the circle's box starts at the sprite's origin: a size of 25
    // gives a centre at 12.5, 12.5.
    pen.drawCircle(radius, radius, radius);
    pen.endFill();
    eraserCircle_->setVisible(false);
    addChild(eraserCircle_);
}

void kyCanvas::setUpOnStage()
{
    // Setup runs once; taking the canvas off the stage and adding it again doesn't repeat it.
    removeEventListener(Event::ADDED_TO_STAGE, this, &kyCanvas::setUpOnStage);
    runState<TheCanvas>().canvas = this;
    // Turns stage pixels into canvas units: a stage 1000 wide at scale 0.5 gives 2000. The
    // horizontal scale serves for both axes.
    canvasSize_ = Point{stage()->stageWidth(), stage()->stageHeight()} / scaleX();
    kyCanvas_textField::setTextSizeLimitsFromScreen();
    stage()->addEventListener(Event::RESIZE, this, &kyCanvas::reactToResize);

    drawTintLayer();
    drawBorder(thePanel_->highlightThickness());
    applyTintRule();
    // Tint and border go on top for now; the next addNewLayer raises topContainer_ above them.
    addChild(tintLayer_);
    addChild(highlightBorder_);
    canvasKeyboard_ = make<kyCanvas_Keyboard>(this);
}

void kyCanvas::setResizing(bool resizing)
{
    resizing_ = resizing;
    if (resizing)
        thePanel_->disableAllButtons();
    else
        thePanel_->enableAllButtons();
    // Runs at the start and the end of a resize, so the next copy begins a new row to the right
    // with a hop taken from the new size.
    setHorizontalStepSize();
}

Ref<Sprite> kyCanvas::containerFor(DrawingType type) const
{
    return isTopLayerType(type) ? topContainer_ : bottomContainer_;
}

Ref<kyCanvas_Layer> kyCanvas::addNewLayer(DrawingType type)
{
    layer_ = make<kyCanvas_Layer>(type, this);
    layer_->setEditor(editor_);
    layer_->setMouseEnabled(false);
    containerFor(type)->addChild(layer_);
    // Adding a child again moves it to the front, so lines and text stay above filled shapes and
    // the other children of the canvas.
    addChild(topContainer_);
    layers_.push_back(layer_);
    return layer_;
}

// Touches the list alone; putting the object into its container is left to the caller. A duplicate
// is reported and leaves the list unchanged.
void kyCanvas::addLayerToArray(const Ref<kyCanvas_Layer>& layer)
{
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end())
        layers_.push_back(layer);
    else
        warn("trying to add a layer that already exists on the Canvas");
}

// Walks the containers instead of layers_ because the result must follow stacking order, with the
// bottom container first. Children that aren't annotation objects are passed over.
kyCanvas::Layers kyCanvas::allValidLayers() const
{
    Layers valid;
    for (const auto& container : {bottomContainer_, topContainer_}) {
        for (const auto& child : container->children()) {
            if (const auto layer = as<kyCanvas_Layer>(child); layer && showsSomething(layer))
                valid.push_back(layer);
        }
    }
    return valid;
}

kyCanvas::Layers kyCanvas::allDrawingLayers() const
{
    Layers freehand;
    for (const auto& layer : layers_) {
        if (layer->drawType() == DrawingType::FreeDraw && layer->width() > 0)
            freehand.push_back(layer);
    }
    return freehand;
}

// Asks for a parent, not for visibility, so a hidden object with content still counts while one
// taken off its container doesn't.
bool kyCanvas::anyValidLayersOutThere() const
{
    return std::any_of(layers_.begin(), layers_.end(),
                       [](const auto& layer) { return layer->parent() && layer->width() > 0; });
}

void kyCanvas::redrawAllVisibleLayers()
{
    for (const auto& layer : allValidLayers())
        layer->redraw();
}

double kyCanvas::rightMost() const
{
    return furthest(allValidLayers(), &Rectangle::right, max, -FAR_AWAY);
}

double kyCanvas::bottomMost() const
{
    return furthest(allValidLayers(), &Rectangle::bottom, max, -FAR_AWAY);
}

double kyCanvas::leftMost() const
{
    return furthest(allValidLayers(), &Rectangle::left, min, FAR_AWAY);
}

double kyCanvas::topMost() const
{
    return furthest(allValidLayers(), &Rectangle::top, min, FAR_AWAY);
}

// Half a button, rounded in pixels before the scale is taken out: a button of 48 at scale 2 gives
// 24 / 2 = 12.
int kyCanvas::copyDistance() const
{
    return toInt(round(0.5 * SystemUtil::getButtonSize()) / editor_->currentScaleAdjustment());
}

// One side is non-zero, the one the panel is docked to. A panel 80 thick keeps 120 free on the
// left but 80 on any other side.
DockMargins kyCanvas::dockMargins() const
{
    const auto tools = thePanel_->panel();
    const double thickness = tools->startWidth() * tools->scaleX();
    switch (thePanel_->buttonActions()->panelLocation()) {
    case DockSide::Left:
        return {.left = LEFT_MARGIN_FACTOR * thickness};
    case DockSide::Top:
        return {.top = thickness};
    case DockSide::Right:
        return {.right = thickness};
    case DockSide::Bottom:
        break;
    }
    return {.bottom = thickness};
}

} // namespace velmora::older
