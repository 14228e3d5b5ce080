/*
 * Joins a Qt window to the stage: window events become calls to the stage's input routers and
 * reports, and the stage's picture is painted into the window. An event goes from `event` to
 * `handle`, and if it was taken, `catchUp` ends the turn and brings the cursor and the input
 * method up to date. In the other direction, damage in the renderer requests an update, which
 * comes back as an event and ends in `present`. Sizes reach the stage through `applySize`, which
 * limits how often it is laid out anew during a resize.
 */
#include "platform/window/qt/StageWindow.h"

#include "platform/input/InputRouter.h"
#include "platform/input/TextInputClient.h"
#include "platform/render/Renderer.h"
#include "platform/system/Capabilities.h"
#include "platform/window/NativeWindow.h"
#include "platform/window/qt/KeyTranslation.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QUrl>

namespace velmora {

namespace {

// Qt measures wheel turns in eighths of a degree, and a common notch is 15 degrees: 15 * 8 = 120.
// A finer wheel that sends 30 gives a quarter of a notch.
constexpr double WHEEL_UNITS_PER_NOTCH = 120;

Point pointOf(QPointF position)
{
    return {position.x(), position.y()};
}

/// How far a touchpad that measures its distance asks to scroll. Under X11 the drivers give pixels of their own making,
/// which Qt does not vouch for; the notches, which every driver gives, serve there instead.
double pixelsOf(const QWheelEvent& wheel)
{
    static const bool pixelsAreReliable = QGuiApplication::platformName() != QStringLiteral("xcb");
    return pixelsAreReliable ? wheel.pixelDelta().y() : 0;
}

bool isFromTouchScreen(const QPointerEvent& event)
{
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

Qt::CursorShape shapeOf(MouseCursor cursor)
{
    switch (cursor) {
    case MouseCursor::button:
        return Qt::PointingHandCursor;
    case MouseCursor::hand:
        return Qt::OpenHandCursor;
    case MouseCursor::ibeam:
        return Qt::IBeamCursor;
    default:
        return Qt::ArrowCursor;
    }
}

std::vector<std::string> filesOf(const QDropEvent& event)
{
    std::vector<std::string> files;
    // A web page or a picture dragged from a browser comes as an address, which is no file to open.
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

} // namespace

// A release that the key feed passes on from its timer does not come through `event`, so it needs
// a `catchUp` of its own.
StageWindow::StageWindow(const Ref<Stage>& stage) : stage_(stage), keyFeed_(stage->input().keys, [this] { catchUp(); })
{
    setSurfaceType(RasterSurface);
    resize(toInt(stage->stageWidth()), toInt(stage->stageHeight()));
    stage_->renderer().setDamageHandler([this] { requestUpdate(); });
    stage_->nativeWindow()->setStateRequest([this](DisplayState state) { requestState(state); });

    resizePause_.setSingleShot(true);
    resizePause_.callOnTimeout(this, &StageWindow::applySize);
    connect(this, &QWindow::windowStateChanged, this, &StageWindow::reportState);
    connect(this, &QWindow::screenChanged, this, &StageWindow::followScreen);
    connect(QGuiApplication::styleHints(), &QStyleHints::wheelScrollLinesChanged, this, &StageWindow::reportScreen);
    followScreen();
}

StageWindow::~StageWindow()
{
    // The base class is destroyed after this class's members, so a late signal from it must no
    // longer reach these slots.
    disconnect(this, nullptr, this, nullptr);
    disconnect(QGuiApplication::styleHints(), nullptr, this, nullptr);
    // The stage is shared and may outlive the window, while both handlers hold `this`.
    stage_->renderer().setDamageHandler(nullptr);
    stage_->nativeWindow()->setStateRequest(nullptr);
}

void StageWindow::open(bool maximized, std::function<void()> onReady)
{
    // Kept before the window is shown, since the first expose event looks for it.
    onReady_ = std::move(onReady);
    if (maximized)
        showMaximized();
    else
        showNormal();
}

void StageWindow::catchUp()
{
    // Comes first, so that the cursor, the text client and the caret are read after the turn has
    // ended.
    Scheduler::instance().endTurn();
    if (const MouseCursor wanted = stage_->input().pointer.cursor(); std::exchange(cursor_, wanted) != wanted)
        setCursor(shapeOf(wanted));
    updateInputMethod();
}

bool StageWindow::event(QEvent* event)
{
    // Qt asks this from within catchUp, and from within the program's own turns.
    if (event->type() == QEvent::InputMethodQuery) {
        // Answered from the stored client and caret alone, so that a query in the middle of a turn
        // neither ends that turn nor enters `catchUp` again.
        answerInputMethodQuery(static_cast<QInputMethodQueryEvent&>(*event));
        return true;
    }
    // True from the start: if `handle` breaks off inside `guarded`, the event still counts as
    // taken and is not given to Qt as well.
    bool handled = true;
    guarded([&] { handled = handle(*event); });
    if (!handled)
        return QWindow::event(event);
    guarded([this] { catchUp(); });
    return true;
}

/// Stylus events are left to Qt, which sends them again as mouse events.
bool StageWindow::handle(QEvent& event)
{
    InputRouter& input = stage_->input();
    // A key let go just before a click may still be waiting in the feed; its release has to reach
    // the program before the press does.
    if (event.isPointerEvent() && static_cast<QPointerEvent&>(event).isBeginEvent())
        keyFeed_.flush();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        handleMouse(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::Leave:
        input.pointer.leave();
        return true;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(event);
        input.pointer.wheel(pointOf(wheel.position()), wheel.angleDelta().y() / WHEEL_UNITS_PER_NOTCH,
                            modifiersOf(wheel), pixelsOf(wheel));
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(static_cast<QTouchEvent&>(event));
        return true;
    case QEvent::TouchCancel:
        input.touch.cancel();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        keyFeed_.take(static_cast<QKeyEvent&>(event));
        return true;
    case QEvent::InputMethod:
        handleInputMethod(static_cast<QInputMethodEvent&>(event));
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        handleDrag(static_cast<QDropEvent&>(event));
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        stage_->reportActive(event.type() == QEvent::FocusIn);
        return true;
    case QEvent::Hide:
    // The button's release may never arrive after either of these, so the stage is told now.
    case QEvent::UngrabMouse:
        stage_->reportPointerLost();
        return true;
    case QEvent::Resize:
        // The first change of size is applied at once. Those that follow during the pause are left
        // to the timer, which takes the latest size.
        if (!resizePause_.isActive())
            applySize();
        return true;
    case QEvent::Close:
        // The program answers, and ends the window itself once it may.
        event.ignore();
        stage_->nativeWindow()->requestClose(CloseCause::user);
        return true;
    case QEvent::Expose:
        // Taken off the screen, the window no longer hears the button.
        if (!isExposed())
            stage_->reportPointerLost();
        // Runs before `present`, so that the first picture already holds what the start put on the
        // stage.
        if (onReady_ && isExposed())
            becomeReady();
        // What the window showed before may be gone, so all of it is painted and not just the
        // damage.
        present(true);
        return true;
    case QEvent::UpdateRequest:
        input.pointer.refreshHover();
        present(false);
        return true;
    default:
        return false;
    }
}

void StageWindow::handleMouse(const QMouseEvent& event)
{
    // A mouse event made out of a touch would count the finger twice, since `handleTouch` serves
    // it.
    if (isFromTouchScreen(event))
        return;
    PointerRouter& pointer = stage_->input().pointer;
    // The router ends a press itself when the window loses the pointer.
    mouseDown_ = mouseDown_ && pointer.buttonDown();
    const Point point = pointOf(event.position());
    // In a release event, Qt's `buttons` no longer includes the button that was let go.
    const bool leftHeld = event.buttons().testFlag(Qt::LeftButton);
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton) {
        mouseDown_ = true;
        pointer.press(point, modifiersOf(event));
    } else if (event.type() == QEvent::MouseButtonRelease && mouseDown_ && !leftHeld) {
        // Reached once the left button is up, whichever button sent the event. Letting go of the
        // right button while the left is held does not end the press.
        mouseDown_ = false;
        pointer.release(point, modifiersOf(event));
    } else if (event.type() == QEvent::MouseMove && mouseDown_) {
        // A move without the button makes up for a release that another window took.
        mouseDown_ = leftHeld;
        pointer.move(point, modifiersOf(event), leftHeld);
    } else if (event.type() == QEvent::MouseMove && !pointer.buttonDown()) {
        // Plain hovering. While the router holds a press that did not come from this mouse, its
        // moves are left out.
        pointer.move(point, modifiersOf(event));
    }
}

void StageWindow::handleTouch(const QTouchEvent& event)
{
    if (!isFromTouchScreen(event))
        return;
    TouchRouter& touch = stage_->input().touch;
    const Modifiers held = modifiersOf(event);
    std::vector<TouchPoint> fingers;
    // New fingers begin first, then all of them move, and lifted ones end last, at their final
    // place. If finger 2 lands as finger 1 lifts, the calls are begin 2, move 1 and 2, end 1.
    for (const QEventPoint& finger : event.points()) {
        fingers.push_back({finger.id(), pointOf(finger.position())});
        if (finger.state() == QEventPoint::Pressed)
            touch.begin(fingers.back(), held);
    }
    touch.move(fingers, held);
    for (const QEventPoint& finger : event.points()) {
        if (finger.state() == QEventPoint::Released)
            touch.end(finger.id(), held);
    }
}

void StageWindow::handleDrag(QDropEvent& event)
{
    InputRouter& input = stage_->input();
    // The answer goes back to the program that the drag comes from. A drag with nothing but web
    // addresses arrives as an empty list.
    const bool taken = event.type() == QEvent::Drop ? input.dropFiles(filesOf(event))
                                                    : input.dragFilesOver(pointOf(event.position()), filesOf(event));
    // Never a move, after which the other program would delete the file.
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(taken);
}

void StageWindow::handleInputMethod(const QInputMethodEvent& event)
{
    KeyRouter& keys = stage_->input().keys;
    // One event can finish a text and start the next, so the finished part goes first. The preedit
    // text is set even when empty, since that is how a composition ends.
    if (!event.commitString().isEmpty())
        keys.commitText(event.commitString().toStdString());
    keys.setPreeditText(event.preeditString().toStdString());
}

void StageWindow::answerInputMethodQuery(QInputMethodQueryEvent& query) const
{
    query.setValue(Qt::ImEnabled, static_cast<bool>(textClient_));
    query.setValue(Qt::ImCursorRectangle, caret_);
    query.setValue(Qt::ImHints, static_cast<int>(Qt::ImhNoPredictiveText));
    query.accept();
}

QRectF StageWindow::caretInWindow() const
{
    const auto client = stage_->input().keys.textClient();
    if (!client)
        return {};
    const Rectangle caret = client->caretRectangle();
    // The caret is given in the focused object's own coordinates. Both corners are converted, so
    // that its scale counts too; if a mirrored object swaps them, `normalized` puts them back in
    // order.
    const Point top = stage_->focus()->localToGlobal(caret.topLeft());
    const Point bottom = stage_->focus()->localToGlobal(caret.bottomRight());
    return QRectF(QPointF(top.x, top.y), QPointF(bottom.x, bottom.y)).normalized();
}

void StageWindow::updateInputMethod()
{
    const Ref<Object> client = stage_->input().keys.textClient();
    const QRectF caret = caretInWindow();
    // Both stored values are renewed before Qt is told of a change, because its query is answered
    // from them.
    const bool clientChanged = std::exchange(textClient_, client) != client;
    const bool caretMoved = std::exchange(caret_, caret) != caret;
    if (clientChanged)
        QGuiApplication::inputMethod()->reset();
    if (clientChanged || caretMoved)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImHints);
}

void StageWindow::followScreen()
{
    // Without this, the screen that the window has left would go on reporting. On the first call
    // there is no connection yet, and Qt does nothing.
    disconnect(screenChanges_);
    if (screen())
        screenChanges_ = connect(screen(), &QScreen::geometryChanged, this, &StageWindow::reportScreen);
    reportScreen();
}

void StageWindow::reportScreen()
{
    if (!screen())
        return;
    // The language is the part before the first hyphen: `pt-BR` gives `pt`.
    stage_->reportScreen({.dpi = screen()->logicalDotsPerInch(),
                          .resolutionX = screen()->size().width(),
                          .resolutionY = screen()->size().height(),
                          .pixelRatio = devicePixelRatio(),
                          .language = QLocale::system().bcp47Name().section('-', 0, 0).toStdString(),
                          .wheelScrollLines = QGuiApplication::styleHints()->wheelScrollLines()});
}

void StageWindow::reportState()
{
    const Qt::WindowStates states = windowStates();
    // A minimized window can still carry the maximized flag, so minimized is tested first below.
    // Full screen counts as maximized here and is reported by itself as well.
    const bool fillsScreen = states.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen);
    stage_->nativeWindow()->reportDisplayState(states.testFlag(Qt::WindowMinimized) ? DisplayState::minimized
                                               : fillsScreen                        ? DisplayState::maximized
                                                                                    : DisplayState::normal);
    stage_->reportFullScreen(states.testFlag(Qt::WindowFullScreen));
}

void StageWindow::requestState(DisplayState state)
{
    if (state == DisplayState::minimized) {
        // Adds to the flags, so that a maximized window keeps that flag while minimized. The other
        // requests replace all flags, which also ends minimized and full screen.
        setWindowStates(windowStates() | Qt::WindowMinimized);
        return;
    }
    setWindowStates(state == DisplayState::maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    requestActivate();
}

void StageWindow::becomeReady()
{
    // The size comes first, so that the start finds the stage as large as the window. The callback
    // is emptied before it is called, so an expose event in the meantime cannot start the program
    // twice.
    applySize();
    guarded(std::exchange(onReady_, nullptr));
    catchUp();
}

void StageWindow::applySize()
{
    // This also ends the chain of pauses: when the timer fires and the size has not changed since,
    // it is not started again.
    if (width() == stage_->stageWidth() && height() == stage_->stageHeight())
        return;
    stage_->reportSize(width(), height());
    // With widths 810, 830 and 850 arriving in quick succession, 810 is applied at once and 850
    // after the pause; 830 is passed over.
    resizePause_.start(std::chrono::floor<std::chrono::milliseconds>(FRAME_INTERVAL));
}

void StageWindow::present(bool wholeWindow)
{
    if (!isExposed())
        return;
    // Compared for each frame and reported before rendering, so that a picture is drawn at the
    // window's present pixel ratio.
    if (devicePixelRatio() != stage_->renderer().pixelRatio())
        reportScreen();
    Renderer& renderer = stage_->renderer();
    const double ratio = renderer.pixelRatio();
    QRegion damage;
    // Boxes are in picture pixels and the region in window units, rounded outwards to cover every
    // touched pixel: at ratio 1.5, pixels 10 to 20 are units 6.67 to 13.33 and become 6 to 14.
    for (const PixelBox& box : renderer.render())
        damage += QRectF(box.left / ratio, box.top / ratio, box.width() / ratio, box.height() / ratio).toAlignedRect();
    // A resized backing store does not promise its old content, so everything is painted again.
    if (wholeWindow || backingStore_.size() != size()) {
        backingStore_.resize(size());
        damage = QRect(QPoint(), size());
    }
    if (damage.isEmpty())
        return;

    backingStore_.beginPaint(damage);
    QPainter painter(backingStore_.paintDevice());
    painter.setClipRegion(damage);
    // Replaces the old pixels instead of blending with them, so translucent parts do not build up
    // from frame to frame.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // While a resize waits for its frame, the window is larger than the picture.
    if (width() > stage_->stageWidth() || height() > stage_->stageHeight())
        painter.fillRect(QRect(QPoint(), size()), QColor::fromRgb(stage_->colour()));
    // Undoes the pixel ratio, since the picture is already in device pixels: at ratio 2, one 1600
    // pixels wide covers 800 units.
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(0, 0, renderer.image());
    // Qt requires the painter to end before `endPaint`.
    painter.end();
    backingStore_.endPaint();
    backingStore_.flush(damage);
}

} // namespace velmora
