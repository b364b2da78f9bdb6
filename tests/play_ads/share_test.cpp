// Sharing a picture of the game from the real buttons: the share of the screen with the
// game's text and link, the time-stamped picture of the settings, deleting saved pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads_fixture.h"
#include "game/share/test.h"
#include "game/ui/panel_state.h"
#include "platform/render/render_system.h"

namespace rv::testing {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

game::Test& shareComponent(Engine& e) {
    game::Test* t = e.findObjectOfType<game::Test>();
    if (!t) throw std::runtime_error("no share component");
    return *t;
}

// The old picture goes first, so the share waits for the new capture; the picture shows the
// game without the pause panel, which comes back afterwards.
TEST(Share, FromThePausePanelSharesANewPictureWithTheGamesTextAndLink) {
    AdsSession a;
    const fs::path old = fs::path(a.s.dataDir()) / "screenshot.png";
    writeFile(old, "an old picture");
    EXPECT_SCENARIO(a.s, "call play\nwait 1.5\ncall pauseResumeButton\nwait 0.6");
    const game::PlayParts c = *a.s.parts();
    int captures = 0;
    bool pauseShown = true;
    a.s.engine().get<RenderSystem>().onCapture = [&](const std::string&, bool ok) {
        captures += ok;
        pauseShown = c.panelState().pauseScreenPanel->activeSelf();
    };
    ASSERT_TRUE(a.s.host().press("ShareScreenshotWithText", 0).ok());
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(a.s.host().shareCount(), 0);
    EXPECT_SCENARIO(a.s, "until shares.count == 1 2");
    EXPECT_EQ(captures, 1);
    EXPECT_FALSE(pauseShown);
    a.s.frames(2);
    EXPECT_TRUE(c.panelState().pauseScreenPanel->activeSelf());
    EXPECT_EQ(readFile(old).substr(1, 3), "PNG");

    const auto share = a.s.host().lastShare();
    ASSERT_TRUE(share.has_value());
    EXPECT_EQ(share->file, old.string());
    EXPECT_EQ(share->subject, "Renovara 3D");
    const std::string link = "https://play.google.com/store/apps/details?id=" + a.services().appInfo().packageId();
    EXPECT_EQ(share->text, "Repair the houses.\n" + link + "\n");
    EXPECT_EQ(a.services().analytics().countEndingWith(":Social:Share"), 1);
    EXPECT_SCENARIO(a.s, "expect obj(\"NoticeToast\").active\nexpect obj(\"NoticeToast\").text == \"Picture saved: " +
                             old.string() + ". Text and link copied.\"");
}

// A picture handed in is written at once, so the first check of the waiting share finds it.
TEST(Share, AGivenPictureIsWrittenAtOnceAndSharedAtTheNextCheck) {
    AdsSession a;
    auto picture = Texture2D::make("Given", 8, 4, 0x336699ff);
    shareComponent(a.s.engine()).ShareScreenshotWithText(picture);
    const fs::path file = fs::path(a.s.dataDir()) / "screenshot.png";
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(a.s.host().shareCount(), 1);
    EXPECT_EQ(a.s.host().lastShare()->file, file.string());
}

TEST(Share, TheTabletHasAShareButtonToo) {
    AdsSession a;
    EXPECT_SCENARIO(a.s, R"(
        call play
        wait 1.5
        call tabBtn
        wait 0.6
        press ShareScreenshotWithText
        until shares.count == 1 2
        frames 2
        expect ctl.tabScreeenPanel.active
        expect shares.last.subject == "Renovara 3D"
    )");
}

// "Save a picture" on the settings panel: a new file under the local date and time, shared
// with the placeholder texts and no design event.
TEST(Share, SaveAPictureWritesTheTimeStampedFile) {
    AdsSession a;
    a.services().localTime().setClock([] { return DateTime{2025, 3, 3, 14, 5, 9}; });
    const fs::path file = fs::path(a.s.dataDir()) / "03-03-2025_14:05:09_screenshot.png";
    EXPECT_EQ(shareComponent(a.s.engine()).timeStampedPath(), file.string());
    EXPECT_SCENARIO(a.s, R"(
        call settingsBtn
        wait 0.6
        press Screenshot
        until shares.count == 1 2
        expect shares.last.subject == "Subject goes here"
        expect shares.last.text == "Hello world!"
        expect events.count(":Social:Share") == 0
        expect ctl.settingsPanel.active
    )");
    EXPECT_EQ(a.s.host().lastShare()->file, file.string());
    EXPECT_EQ(readFile(file).substr(1, 3), "PNG");
}

// A picture name from the scene stays a plain name in the data folder.
TEST(Share, APictureNameNeverLeavesTheDataFolder) {
    AdsSession a;
    game::Test& t = shareComponent(a.s.engine());
    for (const char* name : {"../outside.png", "/tmp/abs.png", "sub/x.png", "..", ""}) {
        t.ScreenshotName = name;
        EXPECT_EQ(t.fileName(), "screenshot.png") << name;
    }
    t.ScreenshotName = "mine.png";
    EXPECT_EQ(t.fileName(), "mine.png");
}

// Only *.png files directly in the data folder go: not other files, not folders, not what a
// link points to, not the link itself, not pictures in subfolders.
TEST(Share, DeleteSavedPicturesRemovesOnlyThePicturesOfTheDataFolder) {
    AdsSession a;
    const fs::path data = a.s.dataDir();
    EXPECT_SCENARIO(a.s, "call settingsBtn\nwait 0.6\npress Clear_SavedScreenShots\nexpect ctl.settingsPanel.active");

    const fs::path outside = fs::path(data.string() + "-outside.png");
    writeFile(outside, "keep");
    writeFile(data / "a.png", "x");
    writeFile(data / "notes.txt", "keep");
    writeFile(data / "upper.PNG", "keep");
    fs::create_directories(data / "dir.png");
    fs::create_directories(data / "sub");
    writeFile(data / "sub" / "c.png", "keep");
    fs::create_symlink(outside, data / "link.png");
    EXPECT_SCENARIO(a.s, "press Clear_SavedScreenShots");
    EXPECT_FALSE(fs::exists(data / "a.png"));
    EXPECT_TRUE(fs::exists(data / "notes.txt"));
    EXPECT_TRUE(fs::exists(data / "upper.PNG"));
    EXPECT_TRUE(fs::is_directory(data / "dir.png"));
    EXPECT_TRUE(fs::exists(data / "sub" / "c.png"));
    EXPECT_TRUE(fs::is_symlink(data / "link.png"));
    EXPECT_EQ(readFile(outside), "keep");
    fs::remove(outside);
}

}  // namespace
}  // namespace rv::testing
