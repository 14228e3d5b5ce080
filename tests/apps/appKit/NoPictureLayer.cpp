#include "apps/appKit/root/PictureCalls.h"

#include <gtest/gtest.h>

// The picture layer is a library of its own. These tests run the kit without one, so nothing here may be reached;
// they are weak so that the real definitions take their place once that library is linked in.

namespace velmora {

namespace {

void unexpected(const char* call)
{
    ADD_FAILURE() << "the kit asked a root without pictures to " << call;
}

} // namespace

#define WEAK __attribute__((weak))

WEAK void PictureCalls::attach(App_Settings&)
{
    unexpected("attach");
}
WEAK void PictureCalls::replayStep(int, bool)
{
    unexpected("replayStep");
}
WEAK PictureCalls::Step PictureCalls::lastStep()
{
    unexpected("lastStep");
    return {};
}
WEAK void PictureCalls::clearDeferredValues()
{
    unexpected("clearDeferredValues");
}
WEAK void PictureCalls::setBackgroundTarget(App&, const Ref<Sprite1>&)
{
    unexpected("setBackgroundTarget");
}
WEAK void PictureCalls::fitCopyButton(App&, double)
{
    unexpected("fitCopyButton");
}
WEAK void PictureCalls::deselectAll(App&)
{
    unexpected("deselectAll");
}
WEAK bool PictureCalls::hasSelection(App&)
{
    unexpected("hasSelection");
    return false;
}
WEAK void PictureCalls::copySelected(App&)
{
    unexpected("copySelected");
}
WEAK void PictureCalls::rotateSelected(App&)
{
    unexpected("rotateSelected");
}
WEAK void PictureCalls::moveSelected(App&, App_Keyboard::Direction)
{
    unexpected("moveSelected");
}
WEAK Record PictureCalls::placementOfSelected(App&)
{
    unexpected("placementOfSelected");
    return {};
}
WEAK void PictureCalls::recordMove(App&, const Record&)
{
    unexpected("recordMove");
}

} // namespace velmora
