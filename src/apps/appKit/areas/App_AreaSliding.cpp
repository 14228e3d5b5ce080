/*
 * Makes an area into a drawer that slides behind its own edge, leaving a tab to click. A click,
 * `openPanel` or `closePanel` leads to `adjustToggle`, which flips the state, masks the contents
 * and either starts tweens or goes straight to `endSlide`. Tweens and `settle` both take their
 * positions from `motions`, so a resize and a slide agree on where things belong. The tab is made
 * in `draw`, and no slide can begin before that.
 */
#include "apps/appKit/areas/App_AreaSliding.h"

#include "apps/appKit/App.h"
#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "core/display/shapes/Arrow1.h"
#include "core/events/ToolTipEvent.h"
#include "core/utils/SystemUtil.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TweenEvent.h"

namespace velmora {

namespace {

/// The most of its edge that the tab may take.
constexpr double TOGGLE_EDGE_SHARE = 0.75;
/// The tab's length over its thickness.
constexpr double TOGGLE_ASPECT = 3;
// The share of the tab's width and height that its arrow fills: a tab of 60 by 20 has an arrow of
// 54 by 18.
constexpr double ARROW_SHARE = 0.9;
/// In seconds; no slide this short is animated.
constexpr double IMMEDIATE_SLIDE = 0.1;
constexpr Milliseconds FLOAT_UP_DELAY = 500ms;

void put(DisplayObject& object, TweenProperty property, double value)
{
    if (property == TweenProperty::x)
        object.setX(value);
    else if (property == TweenProperty::y)
        object.setY(value);
    else if (property == TweenProperty::scaleX)
        object.setScaleX(value);
    else
        object.setScaleY(value);
}

} // namespace

DESCRIBE(App_AreaSliding)
{
    info.field("toggleSide", &App_AreaSliding::toggleSide_);
    info.property("toggleHeight", &App_AreaSliding::toggleHeight, &App_AreaSliding::setToggleHeight);
    info.field("toggleWidth", &App_AreaSliding::toggleWidth_);
    info.field("maxToggleHeightInInches", &App_AreaSliding::maxToggleHeightInInches_);
    info.field("minToggleHeightInInches", &App_AreaSliding::minToggleHeightInInches_);
    info.field("allowToggleInWorkspace", &App_AreaSliding::allowToggleInWorkspace_);
    info.field("repositionAreasOnSlide", &App_AreaSliding::repositionAreasOnSlide_);
    info.field("tweenTime", &App_AreaSliding::tweenTime_);
    info.property("openToggleText", &App_AreaSliding::openToggleText, &App_AreaSliding::setOpenToggleText);
    info.property("closeToggleText", &App_AreaSliding::closeToggleText, &App_AreaSliding::setCloseToggleText);
}

// The area

void App_AreaSliding::draw()
{
    appTarget()->addEventListener(App_Event::RESIZE_COMPLETE, this, &App_AreaSliding::resizeHandler);
    setToggleHeight(standardToggleLength());
    // The tooltip takes the tab as its target, so the tab has to be made first.
    makeToggle();
    if (appTarget()->showToolTips())
        makeToolTip();
    Super::draw();
    placeToggle();
}

void App_AreaSliding::addChildObject(const Ref<DisplayObject>& object, double objX, double objY)
{
    Super::addChildObject(object, objX, objY);
    if (scaleable() == Scaleable::Children)
        placeToggle();
}

void App_AreaSliding::resize(double newWidth, double newHeight)
{
    Super::resize(newWidth, newHeight);
    resizeHandler();
    // An open drawer at rest wears no mask. A shut one needs a new mask, as the old one was cloned
    // from the background at its former size.
    if (isOpen_)
        return;
    objectLayer()->setVisible(false);
    reapplyMasks();
    fixToggleArrowDirection();
}

void App_AreaSliding::setAppAreaScaleFactor(double factor)
{
    if (factor == appAreaScaleFactor())
        return;
    Super::setAppAreaScaleFactor(factor);
    if (scaleable() == Scaleable::Children) {
        resize();
        placeToggle();
    } else if (appTarget() && scaleable() == Scaleable::Y) {
        // An unscaled drawer's tab is sized in pixels by `resizeHandler`: resizing it here for a factor that the
        // drawer does not apply would undo that at every layout, and the next resize would redo it.
        sizeToggle(standardToggleLength());
    }
}

void App_AreaSliding::setDrawWidth(double width)
{
    if (width == drawWidth())
        return;
    Super::setDrawWidth(width);
    followNewSize();
}

void App_AreaSliding::setDrawHeight(double height)
{
    if (height == drawHeight())
        return;
    Super::setDrawHeight(height);
    followNewSize();
}

void App_AreaSliding::followNewSize()
{
    // The tab stands at the middle of its edge, which a slide does not move: a new size must centre it again. Its own
    // size is limited only when it is placed, so that a passing size of the drawer does not shrink it for good.
    if (!toggle_)
        return;
    centreToggleOnEdge();
    settle();
}

void App_AreaSliding::centreToggleOnEdge()
{
    if (isTopOrBottom(toggleSide_))
        toggle_->setX((drawWidth() - toggleHeight_) / 2);
    else
        toggle_->setY((drawHeight() - toggleHeight_) / 2);
}

// This is the contents' place in the open drawer; `motions` adds the travel to it to get the shut
// place.
void App_AreaSliding::placeobjectLayer()
{
    Super::placeobjectLayer();
    objectLayerHome_ = {objectLayer()->x(), objectLayer()->y()};
}

// The tab

void App_AreaSliding::makeToggle()
{
    // A second `draw` makes a new tab, so the former one must go or both would show.
    if (toggle_)
        toggle_->removeFromParent();
    toggle_ = DisplayObject1::create<App_AreaSlidingToggle>(
        this, {{"appTarget", appTarget()}, {"shapeInit", {{"fillColour", fillColour()}}}}, false);
    toggle_->addEventListener(MouseEvent::CLICK, this, &App_AreaSliding::handleToggleClick);
}

double App_AreaSliding::longestToggle() const
{
    return TOGGLE_EDGE_SHARE * (isTopOrBottom(toggleSide_) ? drawWidth() : drawHeight());
}

// Dividing by the factor cancels the scaling applied later. With a button of 40, an edge of 400
// and a factor of 0.8, min(60, 300) / 0.8 gives 75, which shows as 60.
double App_AreaSliding::standardToggleLength() const
{
    return min(1.5 * appTarget()->buttonSize(), longestToggle()) / appAreaScaleFactor();
}

// The thickness is rounded up to an even number, so that its half is whole: a length of 50 gives 2
// * ceil(50 / 6) = 18.
void App_AreaSliding::sizeToggle(double length)
{
    setToggleHeight(length);
    toggleWidth_ = 2 * std::ceil(toggleHeight_ / (2 * TOGGLE_ASPECT));
}

// Sizes the tab in inches, then in even pixels. Off the desktop, a button of 48 at 160 pixels to
// the inch asks for 0.36, is raised to 0.5 and gives 80 pixels, if the drawer's height and the
// maximum allow it. The minimum is set afresh at each call, so an earlier value does not last.
void App_AreaSliding::resizeHandler()
{
    const Ref<App> app = appTarget();
    const double inch = app->inch();
    minToggleHeightInInches_ = app->isDesktop() ? 2 * app->buttonSize() / inch : 0.5;
    const double inches = clamp(1.2 * app->buttonSize() / inch, minToggleHeightInInches_,
                                min(maxToggleHeightInInches_, drawHeight() / 2 / inch));
    const double evenPixels = 2 * round(inches * inch / 2);
    if (toggleHeight_ == evenPixels)
        return;
    // A drawer that scales gets the length divided by its factor, so that it still shows at the
    // intended pixels.
    sizeToggle(scaleable() == Scaleable::Y ? evenPixels / appAreaScaleFactor() : evenPixels);
    placeToggle();
}

// Cuts the length to its share of the edge, then fills in a missing thickness. If the thickness is
// over the limit, both change to keep the aspect: with a limit of 20, a tab of 90 by 30 becomes 60
// by 20.
void App_AreaSliding::limitToggleSize()
{
    toggleHeight_ = min(toggleHeight_, longestToggle());
    if (isnan(toggleWidth_))
        toggleWidth_ = std::floor(toggleHeight_ / TOGGLE_ASPECT);
    const double thickest = SystemUtil::getAnnotationButtonSize();
    if (toggleWidth_ > thickest) {
        toggleWidth_ = thickest;
        setToggleHeight(TOGGLE_ASPECT * thickest);
    }
}

void App_AreaSliding::placeToggle()
{
    if (!toggle_)
        return warn("the drawer has no tab to place before it is drawn");
    limitToggleSize();
    const bool lying = isTopOrBottom(toggleSide_);
    // `toggleHeight_` is the length along the edge, so it becomes the width when the tab lies on
    // the top or bottom.
    const Point size = lying ? Point{toggleHeight_, toggleWidth_} : Point{toggleWidth_, toggleHeight_};
    toggle_->setProps({{"arrowDirection", toggleSide_},
                       {"shapeInit", {{"drawWidth", size.x}, {"drawHeight", size.y}}},
                       {"arrowWidth", ARROW_SHARE * size.x},
                       {"arrowHeight", ARROW_SHARE * size.y}});
    // Centring sets the position along the edge and `settle` the one across it; the tab needs
    // both.
    centreToggleOnEdge();
    settle();

    // Cancelling the pending call means that several placements in a row raise the tab once, after
    // the last of them.
    floatUp_.cancel();
    floatUp_ = delayedCall(FLOAT_UP_DELAY, this, &App_AreaSliding::floatToggleUp);
}

void App_AreaSliding::floatToggleUp()
{
    // The order matters: the topmost layer goes in last and so stays above the tab.
    addChild(toggle_);
    addChild(topMostLayer());
}

// Applies the shut values whatever the state is, so it is only for a drawer that is shut.
void App_AreaSliding::fixToggleArrowDirection()
{
    if (!toggle_)
        return;
    for (const Motion& motion : arrowMotions())
        put(*motion.object, motion.property, motion.closed);
}

// The tab's tooltip

void App_AreaSliding::makeToolTip()
{
    if (toggleToolTip_)
        toggleToolTip_->removeFromParent();
    const bool leading = isLeading(toggleSide_);
    // The tip stands one button outside the tab: with a button of 40, -40 for a tab on the left or
    // top and 40 on the right or bottom.
    const double offset = (leading ? -1 : 1) * appTarget()->buttonSize();
    const Bag bag{{"buttonTarget", toggle_}, {"text", toolTipText()}};
    if (isTopOrBottom(toggleSide_))
        toggleToolTip_ = App_ToolTip1::createToolTip(appTarget(), bag.with({{"offsetY", offset}}), Align::Centre,
                                                     leading ? VAlign::Top : VAlign::Bottom);
    else
        toggleToolTip_ = App_ToolTip1::createToolTip(appTarget(), bag.with({{"offsetX", offset}, {"offsetY", 0}}),
                                                     leading ? Align::Right : Align::Left, VAlign::Middle);
    toggleToolTip_->addEventListener(ToolTipEvent::TOOLTIP_SHOWN, this, &App_AreaSliding::keepToolTipOnScreen);
}

void App_AreaSliding::setOpenToggleText(const std::string& text)
{
    openToggleText_ = text;
    showToolTipText();
}

void App_AreaSliding::setCloseToggleText(const std::string& text)
{
    closeToggleText_ = text;
    showToolTipText();
}

void App_AreaSliding::showToolTipText()
{
    // A text set before the tooltip exists is only stored; `makeToolTip` picks it up.
    if (toggleToolTip_)
        toggleToolTip_->setText(toolTipText());
}

// Deals with the right edge only. In an app 1000 wide, a tip from 900 to 1050 with its tab at 880
// moves by 170 and ends at the tab. If the tab has too little room on its left, the tip moves back
// by the overhang, or to 0 when it lies wholly outside.
void App_AreaSliding::keepToolTipOnScreen()
{
    const Ref<App> app = appTarget();
    const Rectangle tip = toggleToolTip_->getBounds(app);
    const double overhang = tip.right() - app->appWidth();
    if (overhang <= 0)
        return;
    const double tabLeft = toggle_->getBounds(app).left();
    const double shift = tabLeft > tip.width ? tip.right() - tabLeft : overhang > tip.width ? tip.left() : overhang;
    toggleToolTip_->setX(toggleToolTip_->x() - shift);
}

// Sliding

void App_AreaSliding::openPanel(bool broadcastSlid, double tweenTime)
{
    if (!isOpen_)
        adjustToggle(nullptr, broadcastSlid, tweenTime);
}

void App_AreaSliding::closePanel(bool broadcastSlid, double tweenTime)
{
    if (isOpen_)
        adjustToggle(nullptr, broadcastSlid, tweenTime);
}

void App_AreaSliding::handleToggleClick(MouseEvent& click)
{
    adjustToggle(&click);
}

// Begins a slide towards the opposite state. Slides don't queue: a request made during one is
// refused with a warning.
void App_AreaSliding::adjustToggle(MouseEvent* click, bool broadcastSlid, double tweenTime)
{
    if (slideInProgress_ || !toggle_)
        return warn("the drawer cannot begin a slide now");
    // Set before the start event is fired, so that a listener asking for another slide is refused.
    slideInProgress_ = true;
    broadcastSlid_ = broadcastSlid;
    tweenTime_ = tweenTime;
    if (click)
        toggle_->setMouseEnabled(false);
    objectLayer()->setVisible(true);
    Event1::fire(this, App_Event::APP_AREA_SLIDE_START, {.appTarget = appTarget(), .originalEvent = click});
    // Interaction is off for the whole app until `endSlide` turns it on again; every path from
    // here has to reach it.
    appTarget()->setAllowInteraction(false);

    // Read before the state flips, while the contents still stand at their open place. Taken from
    // a shut drawer, it would add the travel twice.
    if (isOpen_)
        objectLayerHome_ = {objectLayer()->x(), objectLayer()->y()};
    // From here on `isOpen_` names the state being moved to, which `startTweens` and `settle` rely
    // on.
    isOpen_ = !isOpen_;
    maskContents();
    showToolTipText();
    if (tweenTime_ > IMMEDIATE_SLIDE)
        return startTweens();
    if (broadcastSlid_)
        warn("a slide this short is announced before its caller can listen");
    endSlide(nullptr);
}

// Each entry gives the open value, then the shut one. A scale of -1 mirrors the arrow about its
// own origin, so x and y must change with it to keep it in its place.
std::vector<App_AreaSliding::Motion> App_AreaSliding::arrowMotions() const
{
    const bool lying = isTopOrBottom(toggleSide_);
    const Ref<Arrow1>& arrow = toggle_->toggleArrow();
    const Point upright = toggle_->toggleArrowXYat0();
    const Point flipped = lying ? toggle_->toggleArrowXYflipY() : toggle_->toggleArrowXYflipX();
    return {{arrow, lying ? TweenProperty::scaleY : TweenProperty::scaleX, 1, -1},
            {arrow, TweenProperty::x, upright.x, flipped.x},
            {arrow, TweenProperty::y, upright.y, flipped.y}};
}

// Open values come first, as in `arrowMotions`. A drawer 200 wide with its tab on the right has
// its background at 0 and tab at 200 when open, and at -200 and 0 when shut. With a tab 30 wide on
// the left, the travel is +200 and the tab goes from -30 to 170.
std::vector<App_AreaSliding::Motion> App_AreaSliding::motions() const
{
    const bool lying = isTopOrBottom(toggleSide_);
    const TweenProperty axis = lying ? TweenProperty::y : TweenProperty::x;
    const double extent = lying ? drawHeight() : drawWidth();
    const double travel = isLeading(toggleSide_) ? extent : -extent;
    const double contents = lying ? objectLayerHome_.y : objectLayerHome_.x;
    const double tab = isLeading(toggleSide_) ? -(lying ? toggle_->drawHeight() : toggle_->drawWidth()) : extent;

    std::vector<Motion> all = arrowMotions();
    all.insert(all.begin(), {{backgroundLayer(), axis, 0, travel},
                             {objectLayer(), axis, contents, contents + travel},
                             {toggle_, axis, tab, tab + travel}});
    return all;
}

// Puts every moving part at its final value for the present state, without animation. It can be
// repeated freely, as the values are worked out from the current size and not from where the parts
// stand.
void App_AreaSliding::settle()
{
    if (!toggle_)
        return;
    for (const Motion& motion : motions())
        put(*motion.object, motion.property, isOpen_ ? motion.open : motion.closed);
}

void App_AreaSliding::startTweens()
{
    tweens_.clear();
    for (const Motion& motion : motions()) {
        tweens_.push_back(make<Tween>(motion.object, motion.property, Easing::quadOut,
                                      isOpen_ ? motion.closed : motion.open, isOpen_ ? motion.open : motion.closed,
                                      Tween::seconds(tweenTime_)));
        tweens_.back()->start();
    }
    // All the tweens last equally long, so the first one's finish stands for the rest; `endSlide`
    // stops them and sets the exact end values.
    tweens_.front()->addEventListener(TweenEvent::MOTION_FINISH, this, [this](Event& finish) { endSlide(&finish); });
}

void App_AreaSliding::endSlide(const Ref<Event>& cause)
{
    // The drawer may have changed size since the tweens took their goals.
    for (const Ref<Tween>& tween : tweens_)
        tween->stop();
    settle();

    toggle_->setMouseEnabled(true);
    // A shut drawer keeps its mask, which is what hides the parts that have slid away.
    if (isOpen_)
        unmaskContents();
    appTarget()->setAllowInteraction(true);
    // The layout runs while the slide still counts as in progress, so a slide requested from
    // within it is refused. The flag is cleared before the event, so a listener there may start
    // the next slide and finds the areas already placed.
    if (repositionAreasOnSlide_)
        appTarget()->appAreaCollection()->positionAreas();
    slideInProgress_ = false;
    if (broadcastSlid_)
        Event1::fire(this, App_Event::APP_AREA_SLID, {.appTarget = appTarget(), .originalEvent = cause});
}

void App_AreaSliding::reapplyMasks()
{
    maskContents();
    settle();
}

// The mask stays at 0, 0 while the layers move under it. A shut background 200 wide covers -200 to
// 0, outside the mask's 0 to 200, and so disappears. Any earlier mask is removed first, leaving
// one at a time.
void App_AreaSliding::maskContents()
{
    unmaskContents();
    mask_ = backgroundLayer()->clone<Rectangle1>(this, {{"x", 0}, {"y", 0}, {"visible", false}});
    backgroundLayer()->setMask(mask_);
    objectLayer()->setMask(mask_);
}

void App_AreaSliding::unmaskContents()
{
    if (!mask_)
        return;
    backgroundLayer()->setMask(nullptr);
    objectLayer()->setMask(nullptr);
    // The field is emptied before the removal, so a call arriving during it finds no mask to
    // remove twice.
    std::exchange(mask_, nullptr)->removeFromParent();
}

} // namespace velmora
