/*
 * Builds the whole service aggregate in headless mode and checks how its parts are joined: the ads
 * share the caller's queue, the app info reports the registered facts and the given folder, and
 * analytics writes where the file service can find it.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "platform/core/app_facts.h"

#include "services/temp_dir.h"

namespace {

TEST(Services, HeadlessAggregateWiresTheQueueAndDataFolder) {
    rvtest::TempDir tmp;
    rv::Log log;
    log.setEcho(false);
    rv::MainThreadQueue queue;
    rv::AppFacts facts;
    facts.productName = "Renovara 3D";
    facts.packageId = "com.renovara.house3d";
    rv::registerAppFacts(facts);  // as the game does at start-up
    // The final true asks for headless mode, in which links are not handed to the system.
    rv::Services services(log, tmp.path().string(), queue, true);

    EXPECT_TRUE(services.headless());
    EXPECT_FALSE(services.urls().systemHandOff());
    EXPECT_EQ(&services.ads().mainThreadExecutor(), &queue);
    EXPECT_EQ(services.appInfo().dataFolder(), tmp.path().string());
    EXPECT_EQ(services.appInfo().productName(), "Renovara 3D");
    EXPECT_EQ(services.appInfo().packageId(), "com.renovara.house3d");
    EXPECT_FALSE(services.appInfo().version().empty());
    // No window is opened in this test, yet a screen size of 1280 by 720 is still reported.
    EXPECT_EQ(services.appInfo().screenWidth(), 1280);
    EXPECT_EQ(services.appInfo().screenHeight(), 720);

    // The analytics file lands in the data folder the aggregate was given.
    services.analytics().initialise();
    services.analytics().designEvent("e:Social:Share");
    EXPECT_TRUE(services.files().exists(tmp / "analytics.jsonl"));

    EXPECT_FALSE(services.quit().requested());
    services.quit().request();
    EXPECT_TRUE(services.quit().requested());
}

}  // namespace
