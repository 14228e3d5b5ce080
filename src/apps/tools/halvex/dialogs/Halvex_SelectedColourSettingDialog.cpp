/*
 * Draws a dialog whose content waits for the frame to be ready, except on the desktop, where it is
 * built straight after drawing. Once shown, the dialog is checked a moment later by
 * `keepContained`, which pulls the frame back from the right and bottom edges of the stage.
 */
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"

#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/tools/halvex/Halvex.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/DialogEvent.h"
#include "core/text/TextFormat1.h"
#include "platform/display/Stage.h"

namespace velmora {

DESCRIBE(Halvex_SelectedColourSettingDialog)
{
    info.property("toolTarget", &Halvex_SelectedColourSettingDialog::toolTarget,
                  &Halvex_SelectedColourSettingDialog::setToolTarget);
    info.property("buttonSize", &Halvex_SelectedColourSettingDialog::buttonSize,
                  &Halvex_SelectedColourSettingDialog::setButtonSize);
}

void Halvex_SelectedColourSettingDialog::construct()
{
    Super::construct();
    setAllowTitleMove(true);
    textFormatLabel_ = TextFormat1::create({{"standardType", "text"}, {"align", "right"}});
}

void Halvex_SelectedColourSettingDialog::draw()
{
    setupBuild();
}

void Halvex_SelectedColourSettingDialog::setupBuild()
{
    const bool onDesktop = appTarget()->isDesktop();
    // Listening starts before `Super::draw`, so a ready event sent while drawing still reaches
    // `dialogAreaHandler`.
    if (!onDesktop) {
        setDispatchReady(true);
        addEventListener(DialogEvent::DIALOG_READY, this, &Halvex_SelectedColourSettingDialog::dialogAreaHandler);
    }
    Super::draw();
    if (onDesktop)
        buildContentArea();
}

void Halvex_SelectedColourSettingDialog::dialogAreaHandler(DialogEvent& event)
{
    if (event.dialogBox.get() == this)
        buildContentArea();
}

void Halvex_SelectedColourSettingDialog::show()
{
    Super::show();
    // The position is checked after a delay rather than here, and the pending call is held in a
    // member.
    keepContainedCall_ =
        delayedCall(Milliseconds(KEEP_CONTAINED_DELAY), this, &Halvex_SelectedColourSettingDialog::keepContained);
    const Ref<App> root = appTarget();
    root->setAnnotationTintLayerVisible(false);
    if (const Ref<App_AnnotationButtonPanel> panel = root->annotationButtonPanel())
        panel->enableImageImporter(true, ImageEnableStatus::Definitely);
}

void Halvex_SelectedColourSettingDialog::close(bool doBroadcast)
{
    Super::close(doBroadcast);
}

void Halvex_SelectedColourSettingDialog::keepContained()
{
    const Ref<Stage> stage = this->stage();
    // The call comes late, so the dialog may have left the stage or have no placed frame by then;
    // nothing is moved in that case.
    const Ref<Rectangle1>& frame = backgroundRectangle();
    if (!stage || !frame || !frame->parent())
        return;
    // Measured on the stage: the dialog layer that holds the dialog stands below the button row.
    const Point corner = frame->parent()->localToGlobal({frame->x(), frame->y()});
    // The frame's own scale counts towards its extent. A corner at 900 with a width of 200 at
    // scale 1 ends at 1100, so on a stage 1000 wide `x` falls by 100. The vertical check works the
    // same way and independently, and a frame that already fits stays where it is.
    const double right = corner.x + drawWidth() * frame->scaleX();
    const double bottom = corner.y + drawHeight() * frame->scaleY();
    if (right > stage->stageWidth())
        frame->setX(frame->x() - (right - stage->stageWidth()));
    if (bottom > stage->stageHeight())
        frame->setY(frame->y() - (bottom - stage->stageHeight()));
}

// The argument is ignored and only a trace is written here.
void Halvex_SelectedColourSettingDialog::updateColourPaletteType(const std::string&)
{
    trace("the tool's change-selected dialog follows the colour set");
}

} // namespace velmora
