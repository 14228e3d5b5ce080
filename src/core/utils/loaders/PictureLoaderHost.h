#pragma once

#include "platform/system/Permissions.h"

namespace velmora {

/// What a picture loader needs of the application: its permission service, its busy indicator and its language.
class PictureLoaderHost {
public:
    virtual ~PictureLoaderHost() = default;

    virtual void requestPermission(const Ref<PermissionTarget>& target, Callback<> onGranted) = 0;
    virtual void hideBusyIndicator() = 0;
    /// Sets the indicator's `triggerShields` and shows it with nothing to run.
    virtual void showBusyIndicatorWithShields() = 0;
    /// Clears `triggerShields`; shields that are up stay up until the indicator hides.
    virtual void stopTriggeringShields() = 0;
    /// Keeps an indicator that is showing from giving up.
    virtual void noteProgress() = 0;
    /// The language the application speaks now, as a code for the system's own dialogs: "en" or "fr".
    virtual std::string languageCode() const = 0;
};

} // namespace velmora
