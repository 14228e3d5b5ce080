/*
 * Lets the base button handle the click first and then sends the browser to the stored address.
 */
#include "core/ui/buttons/ButtonLinkToURL1.h"

#include "platform/system/Browser.h"

namespace velmora {

DESCRIBE(ButtonLinkToURL1)
{
    info.field("urlString", &ButtonLinkToURL1::urlString_);
}

void ButtonLinkToURL1::mouseClickHandler(MouseEvent* event)
{
    Super::mouseClickHandler(event);
    navigateToURL(urlString_);
}

} // namespace velmora
