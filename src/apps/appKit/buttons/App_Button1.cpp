/*
 * Builds a button that holds a complete set of layers for each colour scheme, so that changing the
 * scheme only switches which layers are visible. draw() renews the schemes, and the add methods
 * then fill one array per kind of layer through rebuild(), passing the active layer on through the
 * base's setters. The arrays share one index, the scheme's. An optional row of dots lies on each
 * scheme's display layer, and a click moves the enlarged dot on by one.
 */
#include "apps/appKit/buttons/App_Button1.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_ButtonCollection.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/shapes/Circle1.h"
#include "core/text/TextFieldFitted1.h"

namespace velmora {

namespace {

// Of the row of dots, as shares of the button's width.
constexpr double DOT_DIAMETER = 0.1;
// On a button 100 wide, the dots are 10 across, are spread over 80 and start 75 down.
constexpr double DOT_ROW_WIDTH = 0.8;
constexpr double DOT_ROW_TOP = 0.75;
constexpr double CURRENT_DOT_SCALE = 1.5;

/// Shows the layer of that scheme if, and only if, the one before it was shown.
Ref<DrawPrimitive1> switchLayer(const App_Button1::Layers& layers, std::size_t scheme)
{
    // The visible flag moves from the old layer to the new one, so a rollover layer that is hidden
    // at the time of a switch stays hidden in the new scheme.
    bool shown = false;
    for (const Ref<DrawPrimitive1>& layer : layers) {
        shown = shown || layer->visible();
        layer->setVisible(false);
    }
    layers[scheme]->setVisible(shown);
    return layers[scheme];
}

/// Scales the dot about its centre, and refills it.
void restyleDot(Circle1& dot, double scale, Colour colour)
{
    // Scaling works from the dot's corner, so the corner moves back by half of the growth: a
    // radius of 5 going from 1 to 1.5 shifts it by -2.5.
    const double shift = dot.radius() * (dot.scaleX() - scale);
    dot.setProps(
        {{"x", dot.x() + shift}, {"y", dot.y() + shift}, {"scaleX", scale}, {"scaleY", scale}, {"fillColour", colour}});
}

} // namespace

DESCRIBE(App_Button1)
{
    info.field("appTarget", &App_Button1::appTarget_);
    // This property and currentDotIndex have setters because a new value must also change what is
    // shown; the plain fields are just stored.
    info.property("colourSchemeIndex", &App_Button1::colourSchemeIndex, &App_Button1::setColourSchemeIndex);
    info.field("changeColourWithBackground", &App_Button1::changeColourWithBackground_);
    info.field("thicknessMultiplier", &App_Button1::thicknessMultiplier_);
    info.field("useDots", &App_Button1::useDots_);
    info.field("numberOfDots", &App_Button1::numberOfDots_);
    info.property("currentDotIndex", &App_Button1::currentDotIndex, &App_Button1::setCurrentDotIndex);
    info.field("dotToggleAlphaLimit", &App_Button1::dotToggleAlphaLimit_);
    info.field("dotInit", &App_Button1::dotInit_);
    info.field("dotHighlightColourArray", &App_Button1::dotHighlightColourArray_);
}

Ref<App_Button1> App_Button1::createStandard(const Ref<App>& app, const Bag& bag)
{
    const Bag standard{{"appTarget", app},
                       {"shapeInit", {{"drawWidth", app->buttonSize()}, {"drawHeight", app->buttonSize()}}}};
    return DisplayObject1::create<App_Button1>(nullptr, standard.with(bag));
}

// Layers

void App_Button1::draw()
{
    // The button makes its own scheme objects, so setHighlightColour() can recolour them for this
    // button alone. Each drawing replaces them, and such colours have to be set again afterwards.
    colourSchemeArray_.clear();
    for (const Ref<ColourScheme1>& scheme : appTarget_->appButtonCollection()->colourSchemeArray())
        colourSchemeArray_.push_back(make<ColourScheme1>(scheme));
    // Only the index is taken over, since the layers are about to be rebuilt. A negative setting
    // turns into a huge unsigned number and is refused by the range check.
    if (const Ref<App_Settings> settings = appTarget_->appSettings())
        adoptSchemeIndex(static_cast<unsigned>(settings->buttonColourSchemeIndex()));
    Super::draw();
    if (useDots_)
        addDots();
}

Ref<DrawPrimitive1> App_Button1::rebuild(Layers& layers, const LayerPainter& paint)
{
    // The exchange empties the array before the new layers are pushed, so indices keep matching
    // the schemes on a redraw.
    for (const Ref<DrawPrimitive1>& old : std::exchange(layers, {}))
        old->removeFromParent();
    for (std::size_t scheme = 0; scheme < colourSchemeArray_.size(); ++scheme) {
        // Each scheme is made current while its layer is made and painted, because the painters
        // are not handed any colours. The loop ends on the last scheme, so the active one has to
        // be restored after it.
        setColourScheme(colourSchemeArray_[scheme]);
        layers.push_back(makeLayer());
        addChild(layers.back());
        paint(layers.back(), scheme);
    }
    setColourScheme(colourSchemeArray_[colourSchemeIndex_]);
    return switchLayer(layers, colourSchemeIndex_);
}

void App_Button1::addHighlightShape()
{
    const double halfPerimeter = shapeInit()["drawWidth"].toNumber() + shapeInit()["drawHeight"].toNumber();
    // A button of 120 by 120 gets 240 / 24 = 10 on top of the outline's share.
    const double margin = thicknessMultiplier_ * shapeOutlineThickness() + round(halfPerimeter / 24);
    setHighlightShape(
        rebuild(highlightShapeArray_, [&](const auto& layer, std::size_t) { drawHighlight(layer, margin); }));
}

void App_Button1::addShape()
{
    // An empty array means that this is the first drawing, so redrawing does not add the button to
    // the collection twice. The test has to come before rebuild() fills the array.
    if (shapeArray_.empty() && changeColourWithBackground_)
        appTarget_->appButtonCollection()->push(this);
    setShape(rebuild(shapeArray_, [&](const auto& layer, std::size_t) { layer->setProps(shapeInit()); }));
}

void App_Button1::addRolloverShape()
{
    // Reads the shape layer of the same scheme, so addShape() must have run first.
    setRolloverShape(rebuild(rolloverShapeArray_,
                             [&](const auto& layer, std::size_t scheme) { drawRollover(layer, shapeArray_[scheme]); }));
}

void App_Button1::addDisplayLayer()
{
    Super::addDisplayLayer();
    // The result is dropped on purpose: displayLayer() stays the base's layer, which is shared by
    // the schemes, and these come in addition to it.
    rebuild(displayLayerArray_, [&](const auto& layer, std::size_t) { drawDisplayLayer(layer); });
}

void App_Button1::orderLayers()
{
    // The layers of the other scheme keep their turn too, since a switch only changes what is visible.
    for (const Layers& layers : {Layers{shadowShape()}, highlightShapeArray_, shapeArray_, rolloverShapeArray_,
                                 Layers{displayLayer()}, displayLayerArray_}) {
        // Adding a child again brings it to the front, so the list above runs from the back to the
        // front.
        for (const Ref<DrawPrimitive1>& layer : layers)
            addChild(layer);
    }
}

void App_Button1::setHighlightColour(const std::vector<Colour>& colours, const std::vector<Colour>& outlineColours)
{
    if (colourSchemeArray_.empty())
        return warn("a button has no highlight to colour before it is drawn");
    for (std::size_t scheme = 0; scheme < std::min(colours.size(), colourSchemeArray_.size()); ++scheme) {
        colourSchemeArray_[scheme]->setHighlightColour(colours[scheme]);
        colourSchemeArray_[scheme]->setHighlightOutlineColour(scheme < outlineColours.size() ? outlineColours[scheme]
                                                                                             : colours[scheme]);
    }
    // The new highlight layers are added in front of everything, and orderLayers() puts them back
    // behind the shape.
    addHighlightShape();
    orderLayers();
}

void App_Button1::addIcon(const Class* iconClass, const std::function<Bag(const ColourScheme1&)>& bagFor)
{
    // Every scheme gets an icon of its own, so that it can have that scheme's colours. Before the
    // first drawing there are no layers and nothing is added; a redraw replaces the layers, and
    // their icons go with them.
    for (std::size_t scheme = 0; scheme < displayLayerArray_.size(); ++scheme)
        DisplayObject1::create(iconClass, displayLayerArray_[scheme], bagFor(*colourSchemeArray_[scheme]), true,
                               Align::Centre, VAlign::Middle);
}

void App_Button1::addIcon(const Class* iconClass, double width, double height, const Bag& bag)
{
    addIcon(iconClass, [&](const ColourScheme1& scheme) {
        return Bag{{"drawWidth", width}, {"drawHeight", height}, {"fillColour", scheme.textColour()}}.with(bag);
    });
}

// Schemes

bool App_Button1::adoptSchemeIndex(unsigned index)
{
    // False means that nothing changed, which spares the caller a needless switch of layers.
    if (index == colourSchemeIndex_ || index >= App_ButtonCollection::SCHEME_COUNT)
        return false;
    colourSchemeIndex_ = index;
    return true;
}

void App_Button1::setColourSchemeIndex(unsigned index)
{
    if (adoptSchemeIndex(index))
        setColourScheme();
}

void App_Button1::setColourScheme()
{
    // Before the first drawing there is nothing to switch; the index is kept for rebuild().
    if (displayLayerArray_.empty())
        return;
    setShape(switchLayer(shapeArray_, colourSchemeIndex_));
    setRolloverShape(switchLayer(rolloverShapeArray_, colourSchemeIndex_));
    switchLayer(displayLayerArray_, colourSchemeIndex_);
    setHighlightShape(switchLayer(highlightShapeArray_, colourSchemeIndex_));

    const Ref<ColourScheme1>& scheme = colourSchemeArray_[colourSchemeIndex_];
    setColourScheme(scheme);
    label()->setTextFormatInit({{"color", scheme->textColour()}});
    // The new text format can change the label's size, so it is placed again.
    DisplayObject1::place(label());
}

// Dots

void App_Button1::addDots()
{
    for (std::size_t scheme = 0; scheme < displayLayerArray_.size(); ++scheme) {
        // Rows are made once and kept. After a redraw the display layers are new, and the existing
        // rows are simply moved onto them.
        if (scheme == dotLayers_.size())
            makeDotRow(scheme);
        displayLayerArray_[scheme]->addChild(dotLayers_[scheme]);
    }
    enlargeCurrentDot();
}

void App_Button1::makeDotRow(std::size_t scheme)
{
    const Colour colour = colourSchemeArray_[scheme]->textColour();
    const Ref<Sprite> row = dotLayers_.emplace_back(make<Sprite>());
    std::vector<Ref<Circle1>>& dots = dotArray_.emplace_back();
    for (int index = 0; index < numberOfDots_; ++index) {
        const Bag bag{{"name", "Dot " + std::to_string(scheme) + "_" + std::to_string(index)},
                      {"x", index * drawWidth() * DOT_ROW_WIDTH / numberOfDots_},
                      {"radius", std::floor(DOT_DIAMETER * drawWidth()) / 2},
                      {"outlineColour", colour},
                      {"fillColour", colour}};
        dots.push_back(DisplayObject1::create<Circle1>(row, bag.with(dotInit_)));
    }
    // Centred by its real width, since the last dot ends short of the full spread.
    row->setX((drawWidth() - row->width()) / 2);
    row->setY(DOT_ROW_TOP * drawWidth());
}

void App_Button1::setCurrentDotIndex(int index)
{
    // An index out of range leaves the current dot as it is.
    if (index >= 0 && index < numberOfDots_)
        currentDotIndex_ = index;
    else
        warn("a button has no dot ", index);
    enlargeCurrentDot();
}

void App_Button1::resetDots()
{
    for (std::size_t scheme = 0; scheme < dotArray_.size(); ++scheme) {
        for (const Ref<Circle1>& dot : dotArray_[scheme]) {
            // Only an enlarged dot has a scale other than 1, so this finds the one to restore,
            // whatever the current index is now.
            if (dot->scaleX() != 1)
                restyleDot(*dot, 1, colourSchemeArray_[scheme]->textColour());
        }
    }
}

void App_Button1::enlargeCurrentDot()
{
    resetDots();
    // The size check in the loop lets this run before there are any dots; the index is then used
    // once addDots() has made them.
    const auto current = static_cast<std::size_t>(currentDotIndex_);
    for (std::size_t scheme = 0; scheme < dotArray_.size() && current < dotArray_[scheme].size(); ++scheme) {
        // NaN, or an array that is too short, stands for the scheme's own highlight colour.
        const double given = scheme < dotHighlightColourArray_.size() ? dotHighlightColourArray_[scheme] : NaN;
        restyleDot(*dotArray_[scheme][current], CURRENT_DOT_SCALE,
                   isnan(given) ? colourSchemeArray_[scheme]->highlightColour() : toUint(given));
    }
}

void App_Button1::mouseClickHandler(MouseEvent* event)
{
    Super::mouseClickHandler(event);
    // A button faded below the limit still handles the click but keeps its dot. Otherwise the dots
    // wrap round: with four of them, 3 is followed by 0.
    if (useDots_ && alpha() >= dotToggleAlphaLimit_)
        setCurrentDotIndex(currentDotIndex_ + 1 < numberOfDots_ ? currentDotIndex_ + 1 : 0);
}

} // namespace velmora
