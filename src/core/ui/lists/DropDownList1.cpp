/*
 * Slides a list out from a button and back, and shows the picture for the chosen row on the
 * button's face. The face and the list may be set in either order; toggleList() does nothing until
 * both are there. Each toggle moves the list and its mask into their container, works out a fresh
 * Route from the button's current bounds and runs one tween along it. The list's visible flag and
 * slidingIn_ together hold the state: hidden, out or on its way out, or closing. Closing ends in
 * putListAway(), reached through the tween or called directly when there is no time for a slide.
 */
#include "core/ui/lists/DropDownList1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/Triangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/events/ListEvent.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/List1.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Tween.h"

namespace velmora {
namespace {

constexpr Milliseconds SLIDE_OUT_TIME = Tween::frames(20);
constexpr Milliseconds SLIDE_IN_TIME = Tween::frames(10);
/// Between the button and a list that has slid out to its right.
constexpr double RIGHT_GAP = 3;

// The corner mark, as shares of the face's shorter side, and its distance from the corner in its own sizes.
constexpr double MARK_WIDTH_SHARE = 0.25;
constexpr double MARK_HEIGHT_SHARE = 0.16;
constexpr double MARK_INSET = 1.5;

/// The way a list takes along one axis, and the window through which it shows.
struct Route {
    // Positions of the list's origin on the axis it moves along, in the coordinates of the list's
    // parent.
    struct Leg {
        double from;
        double to;
    };

    /// Where the list begins on the other axis.
    double across;
    Rectangle window;
    Leg out;
    Leg in;
};

// `list` is the list's size, not its position. For a 70 by 30 button at 100, 50 and a list 70 by
// 90 going down, x is 100 and the window covers y 50 to 200. The list starts at -40, where it ends
// at the window's top edge and is wholly hidden, and stops at 80, just under the button. Going up,
// the window covers y -100 to 50 and the list comes out from 50 to -40.
Route verticalRoute(bool down, const Rectangle& button, Point list)
{
    const double x = button.x + (button.width - list.x) / 2;
    const Rectangle below{x - button.width, button.y, list.x + 2 * button.width, list.y + 2 * button.height};
    const double above = button.y - list.y;
    if (down)
        return {x, below, {above, button.bottom()}, {button.bottom(), above}};
    return {x, below.translated(0, -below.height), {button.y, above}, {above - button.height, button.y}};
}

/// `ownWidth` is the button's width in the drop-down, which may be scaled differently from the list's container.
Route horizontalRoute(bool right, const Rectangle& button, Point list, double ownWidth)
{
    // Taking the same button and list to the left, y is 20 and the window covers x -30 to 100. The
    // list slides out from 100, hidden beyond the window's right edge, to 30, where it touches the
    // button.
    const double y = button.y + (button.height - list.y) / 2;
    const Point size{list.x + 2 * button.height, list.y + 2 * button.width};
    const Rectangle window{right ? button.right() : button.x - size.x, y - button.width, size.x, size.y};
    if (!right)
        return {y, window, {button.x, button.x - list.x}, {button.x - list.x, button.x}};
    const double edge = button.x + ownWidth;
    return {y, window, {button.right() - list.x, button.right() + RIGHT_GAP}, {edge, edge - list.x}};
}

Route routeOf(const List1& list, const ButtonInteractiveObject& button)
{
    // A hidden shadow still counts in the button's bounds, and would set the list askew.
    const Ref<DisplayObject> shown = button.showShadow() ? Ref<DisplayObject>(&button) : button.displayObject();
    // Bounds are taken in the list's parent, so the list must already be in its container;
    // toggleList adds it first.
    const Rectangle box = shown->getBounds(list.parent());
    const Point size{list.width(), list.height()};
    if (list.runsVertically())
        return verticalRoute(list.listDirection() == ShapeDirection::Down, box, size);
    return horizontalRoute(list.listDirection() == ShapeDirection::Right, box, size, shown->width());
}

void drawMask(Rectangle1& mask, const Rectangle& box)
{
    mask.setProps({{"x", box.x}, {"y", box.y}, {"drawWidth", box.width}, {"drawHeight", box.height}});
}

} // namespace

DESCRIBE(DropDownList1)
{
    using Self = DropDownList1;
    info.property("ddlist", &Self::ddlist, &Self::setDdlist);
    info.property("dropDownButtonImage", &Self::dropDownButtonImage, &Self::setDropDownButtonImage);
    info.field("listTarget", &Self::listTarget_);
    info.field("ignoreStageClick", &Self::ignoreStageClick_);
    info.property("dropDownImages", &Self::dropDownImages, &Self::setDropDownImages);
    info.property("defaultImageIndex", &Self::defaultImageIndex, &Self::setDefaultImageIndex);
}

void DropDownList1::construct()
{
    Super::construct();
    // The stage is known only once the drop-down is on it, while the list may be set before or
    // after that. So both this event and setDdlist call listenToStage, which returns early while
    // either is lacking.
    addEventListener(Event::ADDED_TO_STAGE, this, &DropDownList1::listenToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &DropDownList1::handleRemovedFromStage);
}

// The button

double DropDownList1::width() const
{
    // Only the face counts, so a list that is out does not change the size that a layout sees.
    return dropDownButtonImage_ ? dropDownButtonImage_->width() : 0;
}

double DropDownList1::height() const
{
    return dropDownButtonImage_ ? dropDownButtonImage_->height() : 0;
}

Rectangle DropDownList1::getBounds(const Ref<DisplayObject>& space) const
{
    const Rectangle whole = Super::getBounds(space);
    if (!dropDownButtonImage_)
        return whole;
    const Rectangle face = dropDownButtonImage_->getBounds(space);
    return {whole.x, whole.y, face.width, face.height};
}

void DropDownList1::setDropDownButtonImage(const Ref<DrawPrimitive1>& face)
{
    // A null face is refused, and the old face and button stay in use.
    if (!face)
        return warn("the drop-down was given no face");
    if (dropDownButton_)
        dropDownButton_->removeFromParent();
    dropDownButtonImage_ = face;
    addChild(face);
    dropDownButton_ = ButtonInteractiveObject::create(
        {{"displayObject", face}, {"showShadow", true}, {"showHighlight", false}, {"labelText", "Poke Me"}}, true);
    dropDownButton_->addEventListener(ButtonEvent::CLICK_END, this, &DropDownList1::toggleList);
    // The mark and the pictures move over from the button before. Pictures given while there was
    // no button are first added here.
    addCornerMark();
    for (const Ref<DisplayObject>& picture : dropDownImages_)
        dropDownButton_->addChild(picture);
}

void DropDownList1::addCornerMark()
{
    const double faceWidth = dropDownButtonImage_->drawWidth();
    const double faceHeight = dropDownButtonImage_->drawHeight();
    // Made once, so its size follows the first face; a later face only moves it. On a 70 by 30
    // face the shorter side is 30, which gives a mark 7.5 wide and 4.8 high.
    if (!cornerMark_) {
        const double side = min(faceWidth, faceHeight);
        cornerMark_ = DisplayObject1::create<Triangle1>(nullptr, {{"triangleDirection", ShapeDirection::Down},
                                                                  {"drawWidth", MARK_WIDTH_SHARE * side},
                                                                  {"drawHeight", MARK_HEIGHT_SHARE * side},
                                                                  {"fillColour", kyColour::BLACK}});
    }
    dropDownButton_->addChild(cornerMark_);
    // Measuring as drawn, that mark goes to x 70 - 11.25 = 58.75 and y 30 - 7.2 = 22.8.
    cornerMark_->setX(faceWidth - MARK_INSET * cornerMark_->width());
    cornerMark_->setY(faceHeight - MARK_INSET * cornerMark_->height());
}

void DropDownList1::resizeButtonImage()
{
    // A row width of 0 counts as unset, and the list's whole width is used instead. Both a face
    // and a list must be set.
    dropDownButtonImage_->setDrawWidth(ddlist_->rowWidth() != 0 ? ddlist_->rowWidth() : ddlist_->width());
    dropDownButtonImage_->draw();
}

// The pictures on the button

void DropDownList1::setDropDownImages(std::vector<Ref<DisplayObject>> pictures)
{
    // The member is emptied before the old pictures leave the button, and the new ones arrive as a
    // separate copy.
    for (const Ref<DisplayObject>& old : std::exchange(dropDownImages_, {}))
        old->removeFromParent();
    for (const Ref<DisplayObject>& picture : pictures)
        addDropDownItem(picture);
    // Closes a single-choice list that is out. The picture it shows does not last:
    // setDefaultImageIndex comes after it and hides it, so new pictures start at the default
    // position whatever row is selected.
    if (ddlist_)
        handleRowChoice();
    setDefaultImageIndex(defaultImageIndex_);
}

void DropDownList1::addDropDownItem(const Ref<DisplayObject>& picture)
{
    dropDownImages_.push_back(picture);
    picture->setVisible(false);
    if (dropDownButton_)
        dropDownButton_->addChild(picture);
}

void DropDownList1::setDefaultImageIndex(int position)
{
    hideImages();
    // Stored as given and limited only when shown, so the default can be set before there are any
    // pictures.
    defaultImageIndex_ = position;
    showImageAtIndex(position);
}

void DropDownList1::showImageAtIndex(int position)
{
    if (dropDownImages_.empty())
        return;
    const int last = static_cast<int>(dropDownImages_.size()) - 1;
    // Positions outside the range show the nearest picture: of three, 5 shows the last and -1 the
    // first.
    DisplayObject& picture = *dropDownImages_[std::max(0, std::min(position, last))];
    if (picture.visible())
        return;
    hideImages();
    centreOnFace(picture);
    picture.setVisible(true);
}

void DropDownList1::centreOnFace(DisplayObject& picture) const
{
    // The offset below is in the button's coordinates, so it fits only a picture that is the
    // button's own child.
    if (!dropDownButton_ || picture.parent() != dropDownButton_)
        return;
    // By drawn extents, neither of which need start at its origin: a button's hidden highlight reaches round its
    // shape, and half the face's outline lies outside the face.
    const Point offset =
        dropDownButtonImage_->getBounds(dropDownButton_).centre() - picture.getBounds(dropDownButton_).centre();
    // With the face centred at 35, 15 and the picture at 20, 20, the picture moves by 15, -5.
    picture.setX(picture.x() + offset.x);
    picture.setY(picture.y() + offset.y);
}

void DropDownList1::hideImages()
{
    for (const Ref<DisplayObject>& picture : dropDownImages_)
        picture->setVisible(false);
}

// The list

void DropDownList1::setDdlist(const Ref<List1>& list)
{
    if (!list)
        return warn("the drop-down was given no list");
    // The old list is closed while ddlist_ still points to it, and gives up the mask, which the
    // new list takes over.
    if (ddlist_) {
        putListAway();
        ddlist_->removeEventListeners(this);
        ddlist_->setMask(nullptr);
    }
    ddlist_ = list;
    if (!listMask_)
        listMask_ = DisplayObject1::create<Rectangle1>(nullptr, {{"alpha", 0.5}}, false);
    drawMask(*listMask_, {list->x(), list->y(), list->width(), list->height()});
    list->setMask(listMask_);
    list->setVisible(false);
    list->addEventListener(ListEvent::ROW_CLICKED, this, &DropDownList1::handleRowChoice);
    // Whether to listen depends on the new list's allowMultipleSelection, so the old listeners go
    // first. The flag is read here and on joining the stage; set it on the list before handing the
    // list over.
    ignoreStage();
    listenToStage();
}

void DropDownList1::addItem(const Bag& item)
{
    // A list must have been set.
    ddlist_->addItem(item);
}

void DropDownList1::placeList()
{
    ddlist_->setX(dropDownButton_->x() + 1);
    ddlist_->setY(dropDownButton_->y() + dropDownButtonImage_->drawHeight());
    listMask_->setX(ddlist_->x() - 2);
    listMask_->setY(ddlist_->y());
}

bool DropDownList1::isListShowing() const
{
    // True from the start of the slide out until putListAway, so also while the list is closing.
    return ddlist_ && ddlist_->visible();
}

void DropDownList1::toggleList()
{
    // Pressing the button while the list is out reaches the stage as MOUSE_DOWN and starts the
    // closing. The CLICK_END that follows during the slide is dropped here, or it would start
    // another toggle.
    if (!ddlist_ || !dropDownButton_ || slidingIn_)
        return;
    // The target is held weakly; when unset or gone, the list lies in the drop-down itself. The
    // mask joins the same container so that both use the same coordinates.
    const Ref<DisplayObjectContainer> home = listTarget_ ? listTarget_.lock() : this;
    home->addChild(ddlist_);
    home->addChild(listMask_);
    const Route route = routeOf(*ddlist_, *dropDownButton_);
    drawMask(*listMask_, route.window);
    const bool vertical = ddlist_->runsVertically();
    // The frame's outline begins before the list's origin.
    const Point overhang = Point{ddlist_->x(), ddlist_->y()} - ddlist_->getBounds(home).topLeft();
    // Only the axis without the tween is set here. If the outline begins 1 unit before the origin,
    // overhang is 1 and the origin moves 1 further, which puts the outline's edge at route.across.
    if (vertical)
        ddlist_->setX(route.across + overhang.x);
    else
        ddlist_->setY(route.across + overhang.y);

    // Must be read before setVisible(true) below, or each toggle would count as closing.
    slidingIn_ = isListShowing();
    // Adding it again to the same parent raises the drop-down above its siblings, so that they do
    // not cover the list.
    if (!slidingIn_ && parent())
        parent()->addChild(this);
    ddlist_->setVisible(true);
    // A slide out may still be running, and two tweens would both move the list.
    if (myTween_)
        myTween_->stop();
    const Route::Leg leg = slidingIn_ ? route.in : route.out;
    myTween_ = make<Tween>(ddlist_, vertical ? TweenProperty::y : TweenProperty::x, Easing::strongOut, leg.from, leg.to,
                           slidingIn_ ? SLIDE_IN_TIME : SLIDE_OUT_TIME);
    // Only the way in ends by hiding the list; after the way out it stays visible.
    if (slidingIn_)
        myTween_->setOnComplete({this, &DropDownList1::putListAway});
    myTween_->start();
}

void DropDownList1::putListAway()
{
    // Needs a list, which each caller has made sure of. The tween may still be running when a
    // resize, a removal or a new list leads here.
    if (myTween_)
        myTween_->stop();
    // Left true, this would make toggleList ignore every later click.
    slidingIn_ = false;
    ddlist_->setVisible(false);
    ddlist_->removeFromParent();
    listMask_->removeFromParent();
}

void DropDownList1::handleRowChoice()
{
    // A multiple-choice list stays out so that more rows can be picked.
    if (!ddlist_->allowMultipleSelection() && isListShowing())
        toggleList();
    hideImages();
    // Showing one picture hides the others, so with several rows selected the last position in the
    // sequence wins. With none selected the face is left without a picture.
    for (const int position : ddlist_->selectedIndices())
        showImageAtIndex(position);
}

// The stage

void DropDownList1::stageClickToggleList()
{
    // The exchange comes first in the test, so the flag is used up by the next press or key even
    // when no list is out.
    if (!std::exchange(ignoreStageClick_, false) && isListShowing())
        toggleList();
}

void DropDownList1::listenToStage()
{
    // A multiple-choice list gets none of these listeners, so presses, keys and resizes leave it
    // out.
    if (!stage() || !ddlist_ || ddlist_->allowMultipleSelection())
        return;
    stage()->addEventListener(MouseEvent::MOUSE_DOWN, this, &DropDownList1::stageClickToggleList);
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, this, &DropDownList1::stageClickToggleList);
    stage()->addEventListener(Event::RESIZE, this, &DropDownList1::closeOnResize);
}

void DropDownList1::closeOnResize()
{
    // As a desktop drop-down does: the window's new layout moves the button, and a list left out would hang apart
    // from it, over whatever comes to lie there.
    if (isListShowing())
        putListAway();
}

void DropDownList1::ignoreStage()
{
    // Removes all that this object listens to on the stage, so a stage listener added elsewhere in
    // the class would go too.
    if (stage())
        stage()->removeEventListeners(this);
}

void DropDownList1::handleRemovedFromStage()
{
    // ignoreStage does nothing without a stage, so this relies on stage() still being set while
    // the event is handled.
    ignoreStage();
    // A list that is out in another container would stay there with nothing left to close it.
    if (isListShowing())
        putListAway();
}

} // namespace velmora
