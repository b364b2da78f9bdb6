// The share sheet and haptics stand-ins: recording only on the desktop.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/services/desktop_haptics.h"
#include "platform/services/desktop_share_sheet.h"

namespace {

TEST(DesktopShareSheet, RecordsEachShareInOrderAndLogsItOnOneLine) {
    rv::Log log;
    log.setEcho(false);
    rv::DesktopShareSheet sheet(log, false);
    EXPECT_EQ(sheet.last().text, "");

    sheet.show({"/data/screenshot.png", "Renovara 3D", "Repair the houses.\nhttps://x\n"});
    sheet.show({"/data/b.png", "Subject goes here", "Hello world!"});

    EXPECT_EQ(sheet.count(), 2);
    EXPECT_EQ(sheet.shares()[0].subject, "Renovara 3D");
    EXPECT_EQ(sheet.last().file, "/data/b.png");
    EXPECT_EQ(sheet.last().text, "Hello world!");
    EXPECT_EQ(log.count("Repair the houses.\\nhttps://x\\n"), 1);
}

// The desktop has no share sheet: the text goes to the clipboard and the note says where the
// picture is. Without a video subsystem the system clipboard cannot take it.
TEST(DesktopShareSheet, CopiesTheTextAndSaysWhereThePictureIs) {
    rv::Log log;
    log.setEcho(false);
    rv::DesktopShareSheet memory(log, false);
    memory.show({"/data/screenshot.png", "Renovara 3D", "Repair the houses.\nhttps://x\n"});
    EXPECT_EQ(memory.clipboard(), "Repair the houses.\nhttps://x\n");
    EXPECT_EQ(memory.desktopNote(), "Picture saved: /data/screenshot.png. Text and link copied.");

    rv::DesktopShareSheet system(log, true);
    system.show({"/data/a.png", "s", "t"});
    EXPECT_EQ(system.desktopNote(), "Picture saved: /data/a.png.");
}

// No SDL subsystem runs in the tests: enabled devices must simply find nothing.
TEST(DesktopHaptics, CountsVibrationsWithOrWithoutDevices) {
    rv::Log log;
    log.setEcho(false);
    for (bool devices : {false, true}) {
        rv::DesktopHaptics haptics(log, devices);
        haptics.vibrate();
        haptics.vibrate();
        EXPECT_EQ(haptics.vibrationCount(), 2) << devices;
    }
}

}  // namespace
