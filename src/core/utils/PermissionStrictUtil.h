#pragma once

#include "core/utils/PermissionUtil.h"

namespace velmora {

/// Asks the platform for a permission that has not been granted yet. A request replaces one that is still waiting.
class PermissionStrictUtil : public PermissionUtil {
public:
    void requestPermission(const Ref<PermissionTarget>& target, Callback<> onGranted) override;

private:
    void handleAnswer(PermissionEvent& event);

    Ref<PermissionTarget> asked_;
    Callback<> returnFunction_;
};

} // namespace velmora
