/*
 * Builds the pencil button and, when asked for, the picture button, then ties the annotation layer
 * to the application. addDrawButton starts it all: it makes the buttons, hands the layer its
 * localized texts and registers the listeners through which selection, tint and drawing reach the
 * application. A click on the pencil toggles the canvas, and setPencilLit keeps the highlight and
 * tooltip in step with it. The tint's showing and hiding passes through handleTint to
 * enableImageImporter, which weighs it against a stored status before it switches the picture
 * button and the keyboard shortcuts.
 */
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/icons/PencilIcon1.h"
#include "core/display/icons/PictureIcon1.h"
#include "core/older/events/kyEvent.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/kyColour.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

using older::kyEvent;

namespace {

constexpr Colour GOLD = older::kyCanvas_panel::HIGHLIGHT_COLOUR;
constexpr double DISABLED_ALPHA = 0.5;
/// A pencil that is drawn smaller than this is all outline; on a dark button it is drawn larger and scaled down.
constexpr double FINE_PENCIL_LENGTH = 80;

// The icon is drawn at `drawnLength`, a third as wide, then scaled back to `length`. With a length
// of 40 and a drawn length of 80 it is drawn about 26.7 by 80 at scale 0.5 and ends up 40 long;
// equal lengths give scale 1.
void addPencil(const Ref<DrawPrimitive1>& layer, double length, double drawnLength, const Bag& colours = {})
{
    const Bag bag{{"drawWidth", drawnLength / 3},
                  {"drawHeight", drawnLength},
                  {"scaleX", length / drawnLength},
                  {"scaleY", length / drawnLength},
                  {"rotation", 45}};
    DisplayObject1::create<PencilIcon1>(layer, bag.with(colours), true, Align::Centre, VAlign::Middle);
}

} // namespace

DESCRIBE(App_AnnotationButtonPanel)
{
    using Self = App_AnnotationButtonPanel;
    info.field("includeImageButton", &Self::includeImageButton_);
    info.field("drawButtonToolTipAlign", &Self::drawButtonToolTipAlign_);
    info.field("drawButtonToolTipVerticalAlign", &Self::drawButtonToolTipVerticalAlign_);
    info.field("drawButtonToolTipOffsetX", &Self::drawButtonToolTipOffsetX_);
    info.field("drawButtonToolTipOffsetY", &Self::drawButtonToolTipOffsetY_);
    info.field("drawButtonToolTipFontSize", &Self::drawButtonToolTipFontSize_);
}

void App_AnnotationButtonPanel::construct()
{
    Super::construct();
    setImageScale(0.8);
    setName("App_AnnotationButtonPanel_" + fixedText(getTimer(), 0));
}

void App_AnnotationButtonPanel::setScaleX(double scale)
{
    // An unchanged scale leaves early, so the size limit below is set only when the scale changes.
    // That limit is held by SystemUtil, not by this panel.
    if (scale == scaleX())
        return;
    Super::setScaleX(scale);
    SystemUtil::setMaxButtonSize(toInt(SystemUtil::getButtonSize() * scale));
}

// Building

void App_AnnotationButtonPanel::addDrawButton()
{
    addPencilButton();
    // Tested just this once, so setIncludeImageButton has to be called before addDrawButton to
    // have an effect.
    if (includeImageButton_)
        addPictureButton();
    giveAnnotationItsTexts();
    if (appTarget()->showToolTips())
        addAnnotationToolTips();
    listenToAnnotation();
}

void App_AnnotationButtonPanel::addPencilButton()
{
    drawButton_ = makeButton();
    drawButton_->setHighlightColour({GOLD, GOLD});
    addPencil(drawButton_->displayLayerArray().front(), iconSize(), iconSize());
    // The last display layer gets the coloured pencil, drawn at least 80 long: an icon of 30 is
    // drawn at 80 and scaled by 0.375, while one of 100 stays at 100.
    addPencil(drawButton_->displayLayerArray().back(), iconSize(), max(iconSize(), FINE_PENCIL_LENGTH),
              {{"leadColour", kyColour::ORANGE}, {"fillColour", kyColour::brighten(GOLD, 30)}});
    if (appTarget()->showToolTips())
        drawButtonToolTip_ = addToolTip(drawButton_, texts().annotation.tooltips.open, drawButtonToolTipAlign_,
                                        drawButtonToolTipVerticalAlign_, drawButtonToolTipOffsetX_,
                                        drawButtonToolTipOffsetY_, drawButtonToolTipFontSize_);
    addChildObject(drawButton_);
    drawButton_->addEventListener(MouseEvent::CLICK, this, &App_AnnotationButtonPanel::drawOnRelease);
}

void App_AnnotationButtonPanel::addPictureButton()
{
    imageButton_ = makeButton();
    imageButton_->addIcon(classOf<PictureIcon1>(), 0.9 * iconSize(), 0.6 * iconSize(), {{"outlineThickness", 2}});
    if (appTarget()->showToolTips())
        imageButtonToolTip_ = addToolTip(imageButton_, texts().annotation.tooltips.insertPicture);
    addChildObject(imageButton_);
    imageButton_->addEventListener(MouseEvent::CLICK, this, &App_AnnotationButtonPanel::imageOnRelease);
}

Ref<App_ToolTip1> App_AnnotationButtonPanel::addToolTip(const Ref<App_Button1>& button, const TextPair& text,
                                                        Align align, VAlign vAlign, double offsetX, double offsetY,
                                                        int fontSize)
{
    // NaN marks an offset that was not given, because 0 is a valid one; it takes isnan to find it,
    // as NaN equals nothing, itself included. A negative font size is left out of the bag
    // altogether.
    Bag bag{{"buttonTarget", button},
            {"text", localized(text)},
            {"offsetX", offsetX},
            {"offsetY", isnan(offsetY) ? appTarget()->buttonSize() : offsetY}};
    if (fontSize >= 0)
        bag.set("fontSize", fontSize);
    return App_ToolTip1::createToolTip(appTarget(), bag, align, vAlign);
}

void App_AnnotationButtonPanel::addAnnotationToolTips(Align, VAlign, double)
{
    // The arguments are ignored here: the annotation panel is put back on the side that the
    // settings already hold.
    appTarget()->restickAnnotationPanel(appTarget()->appSettings()->annotationSide());
}

// The annotation layer

void App_AnnotationButtonPanel::listenToAnnotation()
{
    const Ref<older::kyCanvas_panel> layer = appTarget()->annotationLayer();
    layer->addEventListener(kyEvent::CANVAS_OBJECT_SELECTED, this,
                            [this] { appTarget()->deselectAll(true, true, false, true); });
    layer->addEventListener(kyEvent::CANVAS_TINT_LAYER_SHOW, this, [this] { handleTint(true); });
    layer->addEventListener(kyEvent::CANVAS_TINT_LAYER_HIDE, this, [this] { handleTint(false); });
    layer->alertBox()->setShowingHandler({this, [this](bool shown) { appTarget()->reactToDialogVisibility(shown); }});

    const Ref<older::kyCanvas> canvas = layer->canvas();
    canvas->addEventListener(kyEvent::CANVAS_START_DRAW, this, [this] { appTarget()->orderLayers(true); });
    canvas->addEventListener(kyEvent::CANVAS_END_DRAW, this, [this] { appTarget()->orderLayers(false); });
    canvas->setToolHasRecycleBin(true);
}

void App_AnnotationButtonPanel::handleTint(bool shown)
{
    const Ref<App> app = appTarget();
    // The visibility goes first, since under StopWait enableImageImporter ignores its argument and
    // reads the visibility back from the application.
    app->setAnnotationTintLayerVisible(shown);
    enableImageImporter(!shown);
    const Ref<older::kyCanvas> canvas = app->annotationLayer()->canvas();
    // A selector that the canvas already has is left in place.
    if (shown && !canvas->multiSelector())
        canvas->setMultiSelector(app->multiSelector());
    app->orderLayers();
}

void App_AnnotationButtonPanel::drawOnRelease()
{
    const Ref<older::kyCanvas_panel> layer = appTarget()->annotationLayer();
    layer->toggleCanvas(!layer->isAnnotationOn());
    // The annotation panel's own close button does not pass through this method; without the
    // listener the pencil would stay lit after it.
    layer->panelCloseButton()->addEventListener(MouseEvent::CLICK, this, &App_AnnotationButtonPanel::resetDrawButton);
    appTarget()->orderLayers();
    setPencilLit(layer->isAnnotationOn());
}

void App_AnnotationButtonPanel::resetDrawButton()
{
    setPencilLit(false);
}

void App_AnnotationButtonPanel::setPencilLit(bool lit)
{
    // Allows a change of language before addDrawButton has made the button.
    if (!drawButton_)
        return;
    drawButton_->setShowHighlight(lit);
    const auto& toolTips = texts().annotation.tooltips;
    setToolTipText(drawButtonToolTip_, lit ? toolTips.close : toolTips.open);
}

// Pictures

bool App_AnnotationButtonPanel::enableImageImporter(bool enabled, ImageEnableStatus status)
{
    // None keeps the stored status, which is how handleTint calls this. After WaitForTrue, for
    // example, hiding the tint asks for true, yet false is applied until another status is given.
    // After StopWait the tint alone decides. With None or Definitely stored, the argument is
    // applied as it is.
    if (status != ImageEnableStatus::None)
        imageEnableStatus_ = status;
    if (imageEnableStatus_ == ImageEnableStatus::WaitForTrue)
        enabled = false;
    else if (imageEnableStatus_ == ImageEnableStatus::StopWait)
        enabled = !appTarget()->annotationTintLayerVisible();

    if (imageButton_) {
        imageButton_->setMouseEnabled(enabled);
        imageButton_->setButtonMode(enabled);
        imageButton_->setAlpha(enabled ? 1 : DISABLED_ALPHA);
    }
    // The shortcuts follow the result even in a panel without a picture button.
    appTarget()->setKeyboardShortcutsEnabled(enabled);
    return enabled;
}

void App_AnnotationButtonPanel::imageOnRelease()
{
    const Ref<App> app = appTarget();
    // Tested before the load is marked as in progress, so that a missing layer does not leave the
    // mark set.
    if (!app->imageLayer())
        return warn("the application has no picture layer");
    app->setLoadInProgress(true);
    PictureCalls::importFromPhotoLibrary(*app);
}

// Language

void App_AnnotationButtonPanel::switchLanguage()
{
    // Passing the present highlight back keeps the button as it is and fetches the matching open
    // or close text in the new language.
    setPencilLit(drawButton_ && drawButton_->showHighlight());
    setToolTipText(imageButtonToolTip_, texts().annotation.tooltips.insertPicture);
    giveAnnotationItsTexts();
}

void App_AnnotationButtonPanel::giveAnnotationItsTexts()
{
    const auto& panel = texts().annotation.panel;
    older::kyCanvas_Brush::setDefaultTextMessage(localized(panel.defaultTextMessage));
    const Ref<older::kyCanvas_AlertBox> question = appTarget()->annotationLayer()->alertBox();
    const auto& answers = appTarget()->localized(panel.yesNoSayItAintSoAnnotationButtonText);
    question->changeText(localized(panel.areYouSureDeleteMessage));
    question->changeButtons({answers.begin(), answers.end()});
}

} // namespace velmora
