/*
 * Blocks input while the application is not ready and hides its start behind a splash. shieldsUp
 * switches off shortcuts and the root's mouse children, makes the splash if there is none yet, and
 * lays an unseen cover on the stage; shieldsDown undoes this. Splash and cover sit on the stage
 * rather than in the root, so they work while the root is hidden or deaf to the mouse.
 */
#include "apps/appKit/App.h"
#include "core/display/shapes/Rectangle1.h"
#include "platform/codec/SvgAsset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

// The input shields and the splash.

namespace velmora {

namespace {

constexpr Milliseconds SPLASH_RAISE_INTERVAL = 50ms;
constexpr const char* LOGO_ASSET = "logo/velmoralogo.svg";

} // namespace

void App::setAllowInteraction(bool allow)
{
    if (allow == allowInteraction_)
        return;
    allowInteraction_ = allow;
    setMouseChildren(allow);
}

void App::shieldsUp()
{
    setKeyboardShortcutsEnabled(false);
    setAllowInteraction(false);
    // shieldsDown hides the splash but keeps it, so raising the shields again adds only the clear
    // cover and leaves the application in view.
    if (!splashScreen_)
        createSplashScreen();
    raiseCover();
}

void App::shieldsDown()
{
    // This is a request: setKeyboardShortcutsEnabled still refuses while a document dialog is
    // shown.
    setKeyboardShortcutsEnabled(true);
    setAllowInteraction(true);
    shieldTimer_.cancel();
    if (shieldsDownSurrenderTimer_)
        shieldsDownSurrenderTimer_->stop();
    if (splashScreen_)
        splashScreen_->setVisible(false);
    if (noTouchBackground_) {
        noTouchBackground_->setVisible(false);
        noTouchBackground_->removeFromParent();
    }
    setVisible(true);
    openStartDocumentWhenReady();
}

void App::createSplashScreen()
{
    setVisible(false);
    stage()->setColour(VELMORAGREEN);
    splashScreen_ = DisplayObject1::create<Rectangle1>(
        stage(), {{"outlineColour", VELMORAGREEN}, {"fillColour", VELMORAGREEN}, {"drawWidth", 0}}, false);
    resizeSplashScreen();
    splashTimeout_ = delayedCall(SPLASH_RAISE_INTERVAL, this, &App::bringSplashToTop);
}

// Arms itself again as long as the splash is visible, which keeps it above whatever has since been
// added to the stage. Hiding the splash ends the chain.
void App::bringSplashToTop()
{
    if (splashScreen_ && splashScreen_->visible()) {
        resizeSplashScreen();
        splashTimeout_ = delayedCall(SPLASH_RAISE_INTERVAL, this, &App::bringSplashToTop);
    }
    if (shieldsDownSurrenderTimer_)
        shieldsDownSurrenderTimer_->reset();
}

void App::resizeSplashScreen()
{
    if (!splashScreen_)
        return;
    // The logo is drawn again only when the size has changed, while the splash is lifted every
    // time.
    if (fitToStage(*splashScreen_))
        placeLogo();
    stage()->addChild(splashScreen_);
}

// The logo takes half the stage's width. On a stage 1000 wide, a drawing of 400 by 100 is shown at
// 500 by 125, and a pixel ratio of 2 rasterises it at 1000 by 250. The lower limit of 1 avoids an
// empty bitmap.
void App::placeLogo()
{
    const SvgAsset drawing(LOGO_ASSET);
    const double width = std::max(1, toInt(stage()->stageWidth() / 2));
    const double height = width * drawing.size().y / drawing.size().x;
    const auto pixels = [](double length) {
        return std::max(1, toInt(round(length * Capabilities::screen().pixelRatio)));
    };

    splashScreen_->removeChildren();
    blueVelmoraLogo_ = make<Bitmap>(drawing.rasterise(pixels(width), pixels(height)), PixelSnapping::Auto, true);
    // The bitmap is as large as its pixels until this brings it back to stage units; copying the
    // scale keeps its proportions.
    blueVelmoraLogo_->setWidth(width);
    blueVelmoraLogo_->setScaleY(blueVelmoraLogo_->scaleX());
    blueVelmoraLogo_->setX((stage()->stageWidth() - width) / 2);
    blueVelmoraLogo_->setY((stage()->stageHeight() - blueVelmoraLogo_->height()) / 2);
    splashScreen_->addChild(blueVelmoraLogo_);
}

void App::raiseCover()
{
    if (!noTouchBackground_) {
        // Zero alpha keeps the cover unseen, yet it still takes the mouse. The zero width makes
        // the first fitToStage see a difference and draw it.
        const Bag unseen{{"name", "_noTouchBackgroundRectangle"},
                         {"fillColour", 0xFF0000},
                         {"alpha", 0},
                         {"mouseEnabled", true},
                         {"drawWidth", 0}};
        noTouchBackground_ = DisplayObject1::create<Rectangle1>(nullptr, unseen, false);
        noTouchBackground_->addEventListener(MouseEvent::MOUSE_DOWN, this, &App::blockTouch);
    }
    fitToStage(*noTouchBackground_);
    stage()->addChild(noTouchBackground_);
    noTouchBackground_->setVisible(true);
}

void App::readyHiddenScreen()
{
    if (splashScreen_ && splashScreen_->visible() && !visible())
        stage()->prepare(*this);
}

bool App::areShieldsUp() const
{
    return noTouchBackground_ && noTouchBackground_->visible();
}

// Returns true only if the size changed, which spares needless drawing.
bool App::fitToStage(Rectangle1& rectangle) const
{
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    if (rectangle.drawWidth() == width && rectangle.drawHeight() == height)
        return false;
    rectangle.setDrawWidth(width);
    rectangle.setDrawHeight(height);
    rectangle.draw();
    return true;
}

void App::blockTouch(MouseEvent& event)
{
    event.stopImmediatePropagation();
    event.preventDefault();
}

} // namespace velmora
