#include "app/runtime.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <stdlib.h>

#include "app/draw_pacing.h"
#include "app/frame_pacer.h"
#include "app/page_loop.h"
#include "game/core/game_facts.h"
#include "game/text/texts.h"
#include "platform/audio/audio_system.h"
#include "platform/input/sdl_gamepad.h"
#include "platform/input/sdl_input.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/render_system.h"
#include "platform/render/resources.h"
#include "platform/services/data_folder.h"
#include "platform/services/desktop_ads.h"
#include "platform/services/services.h"
#include "platform/services/termination.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_system.h"
#include "scenes/ui/house_ad_card.h"

namespace rv::app {

namespace {
constexpr std::size_t kUnscriptedCountedLines = 4096;
}  // namespace

Runtime::Runtime(const Options& options) : options_(options) {}

Runtime::~Runtime() = default;

Runtime::RunFolder::~RunFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

std::unique_ptr<Runtime> Runtime::create(const Options& options, std::string* error) {
    std::unique_ptr<Runtime> rt(new Runtime(options));
    if (!rt->start(error)) return nullptr;
    return rt;
}

bool Runtime::windowed() const { return render_ && render_->target() == RenderTarget::Window; }

bool Runtime::start(std::string* error) {
    Log& log = engine_.log();
    // Before anything reads them: the data folder, the window and the layer names.
    game::registerGameFacts();
    watchTerminationSignals();
    log.setVerbose(options_.verbose);
    // Before any scene is built: every text comes from this table.
    game::setLocale(options_.locale);
    // Without a scenario nothing reads the line counts: a long game keeps a bounded number.
    if (options_.script.empty() && !options_.demo) log.setCountLimit(kUnscriptedCountedLines);
    DataFolderResult folder = resolveDataFolder(options_.dataDir);
    if (!folder.ok()) {
        if (error) *error = folder.error;
        return false;
    }
    dataFolder_ = folder.path;
    screenshotFolder_ = options_.screenshotDir.empty() ? dataFolder_ : options_.screenshotDir;
    if (options_.dataDir.empty() && (!options_.script.empty() || options_.demo)) {
        // A scenario or the demo never plays on the player's own progress, nor waits for the
        // player's game to end: it gets a fresh folder of its own; pictures still go where
        // the player finds them.
        std::string tmpl = (std::filesystem::temp_directory_path() / "renovara-run-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) {
            if (error) *error = "cannot make a data folder for this run in " + tmpl;
            return false;
        }
        dataFolder_ = runFolder_.path = tmpl;
    }
    if (std::string lockError; !folderLock_.acquire(dataFolder_, lockError)) {
        if (error) *error = lockError;
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(screenshotFolder_, ec);
    if (ec) {
        if (error) *error = "cannot make the screenshot folder " + screenshotFolder_ + ": " + ec.message();
        return false;
    }
    if (!options_.logFile.empty() && !log.openFile(options_.logFile)) {
        if (error) *error = "cannot write the log file " + options_.logFile;
        return false;
    }
    engine_.random().seed(
        options_.seed.value_or(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));

    services_ = std::make_unique<Services>(log, dataFolder_, engine_.mainThread(), options_.headless);
    services_->appInfo().setScreenSize(options_.width, options_.height);
    engine_.provide<Services>(services_.get());

    prefs_ = std::make_unique<PrefsStore>();
    // A clean start is kept as a generation, to fill in from should the store be damaged later.
    if (prefs_->open((std::filesystem::path(dataFolder_) / "prefs.sqlite").string(), log) &&
        prefs_->startupCard().empty())
        prefs_->keepGeneration();
    engine_.provide<PrefsStore>(prefs_.get());

    resources_ = &engine_.adopt(std::make_unique<Resources>(log));
    engine_.provide<Resources>(resources_);

    // Order of the systems within a frame hook follows the order they join.
    ui_ = &engine_.adopt(installUi(engine_, options_.width, options_.height));
    physics_ = &engine_.adopt(PhysicsWorld::install(engine_));
    tween_ = &engine_.adopt(Tween::install(engine_));

    RenderOptions ro;
    ro.window.width = options_.width;
    ro.window.height = options_.height;
    ro.target = !options_.headless       ? RenderTarget::Window
                : options_.drawOffscreen ? RenderTarget::Offscreen
                                         : RenderTarget::Null;
#ifndef __EMSCRIPTEN__
    // The player's game (a window, no script): the start scene's first frame starts the
    // splash's wait before the window and the sound are opened, so their set-up runs inside
    // that wait instead of before it. Scripts and the page open everything here.
    lateStart_ = !options_.headless && options_.script.empty() && !options_.demo;
#endif
    ro.openLater = lateStart_;
    render_ = &engine_.adopt(std::make_unique<RenderSystem>(engine_, ro));
    std::string renderError;
    if (!render_->start(&renderError)) {
        if (options_.headless) {
            log.warning("drawing is not available: " + renderError);
        } else {
            if (error)
                *error = "cannot open the game window: " + renderError +
                         " (run under a display, e.g. xvfb-run, or use --headless)";
            return false;
        }
    }
    render_->setCaptureFolder(screenshotFolder_);
    if (render_->window()) windowOpened();
    // The demo plays by itself and a card would stop it: it shows house ads only when asked.
    const bool houseAds =
        options_.ads == AdsMode::House || (options_.ads == AdsMode::Default && !options_.headless && !options_.demo);
    if (auto* ads = dynamic_cast<DesktopAds*>(&services_->ads()); ads && houseAds) {
        houseAds_ = std::make_unique<scenes::HouseAdPresenter>(engine_, scenes::promoHouseAdGames());
        ads->setPresenter(houseAds_.get());
    }

    if (!lateStart_) startSound();
    return true;
}

bool Runtime::openWindow(std::string* error) {
    std::string renderError;
    if (!render_->openWindow(&renderError)) {
        if (error)
            *error = "cannot open the game window: " + renderError +
                     " (run under a display, e.g. xvfb-run, or use --headless)";
        return false;
    }
    windowOpened();
    watchTerminationSignals();  // SDL puts in handlers of its own
    return true;
}

// A window, opened at the start (the page, scripts) or later: its focus, and the game
// controllers, which SDL reads with the window's events (an off-screen run plays only the
// script's own pad).
void Runtime::windowOpened() {
    Window* w = render_->window();
    if (!w) return;
    w->listener().focusChanged = [this](bool focused) { focusChanged(focused); };
    if (!gamepads_ && !w->offscreen()) gamepads_ = std::make_unique<SdlGamepads>();
}

void Runtime::startSound() {
    if (audio_) return;
    auto& sound = engine_.adopt(
        std::make_unique<AudioSystem>(engine_, AudioSystem::makeBackend(options_.headless, engine_.log())));
    audio_ = &sound.backend();
    // After the window and sound have started: SDL puts in handlers of its own.
    watchTerminationSignals();
}

void Runtime::frame(float dt, float realDt) {
    if (const int sig = terminationSignal()) endOnSignal(sig);
    engine_.log().flushStale();
    if (Window* w = render_->window()) {
        // The UI and the pointer work in drawable pixels (more than window points on a
        // high-DPI screen).
        const glm::ivec2 points = w->size();
        const glm::vec2 ratio = w->pixelRatio();
        const auto wallNow = std::chrono::steady_clock::now();
        w->pollEvents([&](const SDL_Event& e) {
            if (drawPacing_) drawPacing_->event(e, wallNow);
            if (auto ev = translateSdlEvent(e, points.x, points.y)) {
                ev->position *= ratio;
                if (ev->hasDelta) ev->delta *= ratio;
                ui_->input().push(*ev);
            } else if (gamepads_) {
                if (auto pad = gamepads_->translate(e)) ui_->input().push(*pad);
            }
        });
        if (w->closeRequested()) services_->quit().request();
        // An off-screen context (opened headless for a picture) has the screen size it is given.
        const glm::ivec2 now = w->drawableSize();
        if (!w->offscreen() &&
            now != glm::ivec2(services_->appInfo().screenWidth(), services_->appInfo().screenHeight())) {
            services_->appInfo().setScreenSize(now.x, now.y);
            ui_->system().setScreenSize(now.x, now.y);
        }
        // A playing ad is watched without input: it keeps its full rate.
        if (drawPacing_)
            drawPacing_->beforeFrame(SDL_GetWindowFlags(w->sdlWindow()), wallNow, houseAds_ && houseAds_->showing());
    }
    engine_.tick(dt, realDt);
    // Every change of value the frame made (a purchase, a reward, a setting) is kept at once.
    prefs_->autoSave();
    if (Window* w = render_->window())
        w->applyCursor(ui_->input().cursorLockState() == CursorLockMode::Locked, ui_->input().cursorVisible());
}

void Runtime::virtualFrame() {
    const float dt = 1.f / static_cast<float>(options_.fps);
    frame(dt, dt);
}

bool Runtime::quitRequested() const { return services_->quit().requested(); }

void Runtime::saveState() { prefs_->save(); }

void Runtime::focusChanged(bool focused) {
    // Only changes count, as the window reports them.
    if (focused == focused_) return;
    focused_ = focused;
    // The store is written whenever the game may be left; keys held then are let go.
    if (!focused) {
        saveState();
        ui_->input().releaseAll();
    }
    services_->ads().appStateNotifier().raise(focused ? AppState::Foreground : AppState::Background);
}

void Runtime::endOnSignal(int sig) {
    saveState();
    engine_.log().info("ended by signal " + std::to_string(sig) + (prefs_->isOpen() ? "; progress saved" : ""));
    // The rest of the process (window, sound, threads) needs no orderly close to keep the store.
    engine_.log().flush();
    std::fflush(nullptr);
    std::_Exit(128 + sig);
}

int Runtime::runInteractive() {
#ifdef __EMSCRIPTEN__
    return runInPage(*this);
#endif
    return runInteractiveUntil([this] { return quitRequested(); });
}

int Runtime::runInteractiveUntil(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    if (lateStart_ && !render_->window()) {
        // The start scene's first frame (nothing to draw on yet) starts its clock; the window
        // opens while it runs, and the sound once the first picture is up.
        frame(0.f, 0.f);
        std::string error;
        if (!openWindow(&error)) {
            std::fprintf(stderr, "renovara: %s\n", error.c_str());
            return 2;
        }
    }
    FramePacer pacer(options_.fps, last);
    if (render_->window()) drawPacing_ = std::make_unique<DrawPacing>(*render_, last);
    while (!done()) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        frame(dt, dt);
        if (!audio_) startSound();
        pacer.wait();
    }
    engine_.log().info("frames drawn: " + std::to_string(render_->framesDrawn()) + " of " +
                       std::to_string(render_->framesDrawn() + render_->framesSkipped()));
    saveState();
    return exitStatus(0);
}

int Runtime::runHeadless() {
    while (!quitRequested()) virtualFrame();
    saveState();
    return exitStatus(0);
}

int Runtime::exitStatus(int status) {
    const int sig = terminationSignal();
    return sig ? 128 + sig : status;
}

}  // namespace rv::app
