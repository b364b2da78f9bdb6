/*
 * Pictures go out in two steps: one call puts a PNG in the data folder, then a routine polls for
 * that file and passes it to the share sheet through share(). The file on disk is the signal
 * between the steps, so a path must not hold an older picture when the polling starts. The screen
 * is taken either by a capture request to the renderer or by reading its pixels at the end of a
 * frame. Both ways hide the listed panels first and show just those again afterwards. The url
 * member carries the store link from the share call to the later text.
 */
#include "game/share/test.h"

#include <filesystem>

#include "game/core/ray_cast_sript.h"
#include "game/share/design_events.h"
#include "game/text/texts.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"

namespace rv::game {

namespace {

constexpr float kFileCheck = 0.05f;
constexpr float kToastTime = 4.f;
constexpr int kCaptureFrames = 10;
const char* const kDefaultName = "screenshot.png";

// Alpha is the fourth byte of each pixel, so the loop touches bytes 3, 7, 11 and so on and leaves
// the colours alone.
void makeOpaque(Texture2D& t) {
    for (size_t i = 3; i < t.pixels.size(); i += 4) t.pixels[i] = 255;
}

}  // namespace

float Test::width() const { return static_cast<float>(engine().get<Services>().appInfo().screenWidth()); }
float Test::height() const { return static_cast<float>(engine().get<Services>().appInfo().screenHeight()); }

// A name with a folder in it is not trimmed but replaced: "shots/a.png" has the file name "a.png",
// which differs from the whole, so the default is used. Empty, "." and ".." are tested apart
// because the comparison alone would let them through.
std::string Test::fileName() const {
    std::string name = std::filesystem::path(ScreenshotName).filename().string();
    if (name == ScreenshotName && !name.empty() && name != "." && name != "..") return name;
    engine().log().warning("screenshot name \"" + ScreenshotName + "\" is not a plain file name; using " +
                           kDefaultName);
    return kDefaultName;
}

std::string Test::timeStampedPath() const {
    Services& s = engine().get<Services>();
    return s.appInfo().dataFolder() + "/" + s.localTime().format("dd-MM-yyyy_HH:mm:ss") + "_" + fileName();
}

// Returns just the panels it switched off. One that was already closed is not in the result, so
// showing the result again cannot open it.
std::vector<Ref<Object>> Test::hidePanels() {
    std::vector<Ref<Object>> hidden;
    for (const Ref<Object>& o : hideWhileCapturing)
        if (o && o->activeSelf()) {
            o->setActive(false);
            hidden.push_back(o);
        }
    return hidden;
}

// Both parameters are taken by value because the routine runs on over later frames, after the
// caller's own variables are gone. It ends its wait as soon as the file exists, or after
// kCaptureFrames frames.
Routine Test::showAgainAfterCapture(std::string path, std::vector<Ref<Object>> hidden) {
    // The capture is written at the end of the next drawn frame; a capture that fails must
    // not leave the player without the panel.
    for (int frame = 0; frame < kCaptureFrames && !engine().get<Services>().files().exists(path); ++frame)
        co_await wait::nextFrame();
    for (const Ref<Object>& o : hidden)
        if (o) o->setActive(true);
}

void Test::ShareScreenshotWithText(const std::shared_ptr<Texture2D>& texture) {
    sendDesignEvent(engine(), ":Social:Share");
    Services& s = engine().get<Services>();
    // Set before the routine starts, since delayedShare reads url for its text once the file is
    // there.
    url = "https://play.google.com/store/apps/details?id=" + s.appInfo().packageId();
    const std::string path = s.appInfo().dataFolder() + "/" + fileName();
    // An old picture must never go out in place of the new one.
    if (s.files().exists(path)) s.files().remove(path);
    if (!texture) {
        RenderSystem* render = engine().find<RenderSystem>();
        if (!render) throw NullReferenceError("no renderer to capture the screen");
        // The panels must be off before the requested frame is drawn. A texture passed in needs
        // none of this and is encoded directly.
        std::vector<Ref<Object>> hidden = hidePanels();
        render->requestCapture(path);
        if (!hidden.empty()) startRoutine(showAgainAfterCapture(path, std::move(hidden)));
    } else {
        s.files().writeBytes(path, encodePng(*texture));
    }
    startRoutine(delayedShare(path));
}

Routine Test::delayedShare(std::string screenShotPath) {
    while (!engine().get<Services>().files().exists(screenShotPath)) co_await wait::seconds(kFileCheck);
    share(screenShotPath, "Renovara 3D", txf("share.text", url));
}

void Test::Screenshot() { startRoutine(GetScreenshot()); }

Routine Test::GetScreenshot() {
    std::vector<Ref<Object>> hidden = hidePanels();
    // The wait lets a frame be drawn without the panels; reading at once would still find them in
    // the picture.
    co_await wait::endOfFrame();
    RenderSystem* render = engine().find<RenderSystem>();
    const int w = static_cast<int>(width()), h = static_cast<int>(height());
    auto shot = Texture2D::make("Screenshot", w, h, 0x000000ff);
    const bool ok = render && render->readScreen(*shot, 0, 0, w, h, 0, 0);
    // Comes before the check of the result, so the panels return after a failed read too.
    for (const Ref<Object>& o : hidden)
        if (o) o->setActive(true);
    if (!ok) {
        engine().log().warning("screenshot: the screen cannot be read");
        co_return;
    }
    // The pixels are changed before Save_Screenshot encodes them, so the PNG carries no
    // transparency left over from the frame.
    makeOpaque(*shot);
    shot->apply();
    Save_Screenshot(shot);
}

void Test::Save_Screenshot(const std::shared_ptr<Texture2D>& screenshot) {
    if (!screenshot) throw NullReferenceError("Save_Screenshot without a picture");
    const std::string path = timeStampedPath();
    engine().get<Services>().files().writeBytes(path, encodePng(*screenshot));
    startRoutine(DelayedShare_Image(path));
}

Routine Test::DelayedShare_Image(std::string screenShotPath) {
    while (!engine().get<Services>().files().exists(screenShotPath)) co_await wait::seconds(kFileCheck);
    share(screenShotPath, "Subject goes here", "Hello world!");
}

void Test::Clear_SavedScreenShots() {
    Services& s = engine().get<Services>();
    const int n = s.files().removeFiles(s.appInfo().dataFolder(), "*.png");
    if (n > 0) engine().log().info("saved pictures deleted: " + std::to_string(n));
}

void Test::share(const std::string& file, const std::string& subject, const std::string& text) {
    ShareSheet& sheet = engine().get<Services>().shareSheet();
    sheet.show({file, subject, text});
    // Where there is no system share sheet the player is told where the picture went.
    if (sheet.desktopNote().empty()) return;
    std::string note = file.empty() ? std::string() : txf("share.saved", file);
    // The two sentences are joined by a space only when the first one exists, so a share without a
    // file starts with the copied text.
    if (sheet.desktopCopied()) note += (note.empty() ? "" : " ") + tx("share.copied");
    if (rayCastSript* c = findController(engine())) c->showNotice(note, kToastTime);
}

void Test::describe(TypeBuilder<Test>& b) {
    b.field("ScreenshotName", &Test::ScreenshotName).field("url", &Test::url);
    b.field("hideWhileCapturing", &Test::hideWhileCapturing);
    b.field("width", [](const Test& t) { return FieldValue(t.width()); });
    b.field("height", [](const Test& t) { return FieldValue(t.height()); });
    // The name leads to the private wrapper, which passes no texture, so a button bound to it
    // captures the screen.
    b.op("ShareScreenshotWithText", &Test::shareScreen);
    b.op("Screenshot", &Test::Screenshot).op("Clear_SavedScreenShots", &Test::Clear_SavedScreenShots);
}

}  // namespace rv::game
