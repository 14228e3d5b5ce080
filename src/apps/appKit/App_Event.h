#pragma once

#include "core/events/Event1.h"

namespace velmora {

class App;

/// What an `App_Event` carries: the root it concerns, its cause, and a setting's name with its old and new value.
struct App_EventPayload {
    Weak<App> appTarget = {};
    /// What caused this event, when anything did.
    Ref<Event> originalEvent = {};
    std::string setting = {};
    /// For `RESIZE_DETECTED` both values are records of "width" and "height".
    Value oldValue = {};
    Value newValue = {};
};

/// The kit's event. The two slide types are dispatched on the drawer that slides and all others on the root.
class App_Event : public Event1, public App_EventPayload {
    REFLECTED(App_Event, Event1)

public:
    using Payload = App_EventPayload;

    static constexpr EventType<App_Event> APP_AREA_SLID{"appAreaSlid"};
    static constexpr EventType<App_Event> APP_AREA_SLIDE_START{"appAreaSlideStarting"};
    static constexpr EventType<App_Event> CONTROLLER_READY{"controllerReady"};
    static constexpr EventType<App_Event> RESIZE_DETECTED{"resizeDetected"};
    static constexpr EventType<App_Event> RESIZE_COMPLETE{"resizeComplete"};
    static constexpr EventType<App_Event> RESIZE_TIMER_EVENT{"resizeTimerEvent"};
    static constexpr EventType<App_Event> ORIENTATION_CHANGE{"appOrientationChange"};
    static constexpr EventType<App_Event> SETTING_CHANGE{"settingChange"};
    static constexpr EventType<App_Event> MULTI_SELECT_BEGIN{"multiSelectBegin"};
    static constexpr EventType<App_Event> MULTI_SELECT_CHANGE{"multiSelectChange"};
    static constexpr EventType<App_Event> MULTI_SELECT_MOVE{"multiSelectMove"};
    static constexpr EventType<App_Event> WORKSPACE_EMPTIED{"workspaceEmptied"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
