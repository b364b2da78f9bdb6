/*
 * Throws std::runtime_error on every lookup, naming the package in the message, so callers need a
 * catch.
 */
#include "platform/services/desktop_app_installed_query.h"

#include <stdexcept>

namespace rv {

bool DesktopAppInstalledQuery::isInstalled(const std::string& packageId) {
    throw std::runtime_error("cannot look up " + packageId +
                             ": the Java environment is not available on this platform");
}

}  // namespace rv
