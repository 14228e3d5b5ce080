/*
 * Answers each address from a macro fixed at build time, so another host needs a new build.
 */
#include "apps/appKit/settings/Hosts.h"

namespace velmora {

std::string Hosts::home()
{
    return VELMORA_HOME_HOST;
}

std::string Hosts::support()
{
    return VELMORA_SUPPORT_HOST;
}

std::string Hosts::feedback()
{
    return VELMORA_FEEDBACK_HOST;
}

std::string Hosts::video()
{
    return VELMORA_VIDEO_HOST;
}

} // namespace velmora
