#pragma once
// One running game: the engine with every backend the command line asks for (window or
// headless), the preferences store and the services, and the frame driver.
#include <functional>
#include <memory>
#include <string>

#include "app/data_folder_lock.h"
#include "app/options.h"
#include "platform/scene/engine.h"

namespace rv {
class Services;
class PrefsStore;
class PhysicsWorld;
class UiRuntime;
class RenderSystem;
class Resources;
class Tween;
class AudioBackend;
}  // namespace rv

namespace rv::scenes {
class HouseAdPresenter;
}

namespace rv {
class SdlGamepads;
}

namespace rv::app {

class DrawPacing;

class Runtime {
public:
    // Null with the reason (a usage-level error: exit status 2) when the data folder cannot be
    // made. A missing display or sound device is not fatal: the game falls back and says so.
    static std::unique_ptr<Runtime> create(const Options& options, std::string* error);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Engine& engine() { return engine_; }
    const Options& options() const { return options_; }
    Services& services() { return *services_; }
    PrefsStore& prefs() { return *prefs_; }
    PhysicsWorld& physics() { return *physics_; }
    UiRuntime& ui() { return *ui_; }
    RenderSystem& render() { return *render_; }
    Resources& resources() { return *resources_; }
    AudioBackend& audio() { return *audio_; }
    const std::string& dataFolder() const { return dataFolder_; }
    const std::string& screenshotFolder() const { return screenshotFolder_; }
    bool windowed() const;

    // One frame: the window's events, then the engine's frame. dt is game time before clamping.
    void frame(float dt, float realDt);
    // Headless: one frame of exactly 1/fps.
    void virtualFrame();
    // The real-time loop of the windowed game, until the player quits or closes the window.
    int runInteractive();
    // The same loop until done() holds after a frame (benchmarks of the start); the exit
    // status (2 when the window cannot be opened).
    int runInteractiveUntil(const std::function<bool()>& done);
    // Headless without a script: frames of the virtual clock until the game quits.
    int runHeadless();
    bool quitRequested() const;
    // `status`, or 128 + the signal when a termination signal arrived (also while ending).
    static int exitStatus(int status);

    // Writes the preferences store (quit, focus lost).
    void saveState();
    // The window lost or regained the input focus (the app goes to the background or comes
    // back); scenarios raise it the same way.
    void focusChanged(bool focused);
    // The desktop's house ads, or null when ads are only recorded.
    scenes::HouseAdPresenter* houseAds() { return houseAds_.get(); }

private:
    explicit Runtime(const Options& options);
    bool start(std::string* error);
    // The windowed game's late start-up: the window, then (after its first picture) the sound.
    bool openWindow(std::string* error);
    void windowOpened();
    void startSound();
    // SIGTERM, SIGHUP or SIGINT: save and end the process with 128 + sig.
    [[noreturn]] void endOnSignal(int sig);

    // A scenario's or the demo's own folder, removed once everything else has ended.
    struct RunFolder {
        std::string path;
        ~RunFolder();
    };

    Options options_;
    RunFolder runFolder_;
    DataFolderLock folderLock_;
    Engine engine_;
    std::string dataFolder_;
    std::string screenshotFolder_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<scenes::HouseAdPresenter> houseAds_;
    // The real-time window's drawing (null headless and in scripts, which draw every frame).
    std::unique_ptr<DrawPacing> drawPacing_;
    std::unique_ptr<SdlGamepads> gamepads_;  // the window's game controllers
    bool focused_ = true;
    // The real-time window's start-up runs while the splash already counts its time.
    bool lateStart_ = false;
    Resources* resources_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
    UiRuntime* ui_ = nullptr;
    RenderSystem* render_ = nullptr;
    Tween* tween_ = nullptr;
    AudioBackend* audio_ = nullptr;
};

}  // namespace rv::app
