/*
 * Accepts only valid http and https addresses that name a host.
 */
#pragma once

#include <QUrl>

namespace velmora {

inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

} // namespace velmora
