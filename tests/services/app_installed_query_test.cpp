/*
 * Pins down that the desktop query gives no yes or no: it throws a std::runtime_error whose
 * message says the Java environment is not available.
 */
#include "platform/services/desktop_app_installed_query.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(DesktopAppInstalledQuery, ThrowsLikeAMissingJavaEnvironment) {
    rv::DesktopAppInstalledQuery query;
    try {
        query.isInstalled("com.facebook.katana");
        FAIL() << "expected the query to throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Java environment is not available"), std::string::npos) << e.what();
    }
}

}  // namespace
