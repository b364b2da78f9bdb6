#pragma once
// Asks the system whether another app is installed. On Android this goes through the Java
// bridge, which throws when anything on the way fails; callers catch and treat that as "no".
#include <string>

namespace rv {

class AppInstalledQuery {
public:
    virtual ~AppInstalledQuery() = default;

    // May throw std::runtime_error.
    virtual bool isInstalled(const std::string& packageId) = 0;
};

}  // namespace rv
