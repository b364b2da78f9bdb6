#pragma once
// The desktop has no Java environment: every query fails as the bridge would without one.
#include "platform/services/app_installed_query.h"

namespace rv {

class DesktopAppInstalledQuery final : public AppInstalledQuery {
public:
    bool isInstalled(const std::string& packageId) override;
};

}  // namespace rv
