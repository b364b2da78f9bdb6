/*
 * Shows an advert for one of a list of games on a canvas of its own and reports through a callback
 * whether it was watched. The presenter picks the next game in turn, builds the canvas, hands the
 * callback to the card and blocks the game's input. From then on the card runs itself: each frame
 * adds unscaled time and refreshes the countdown and close button. Closing destroys the canvas,
 * queues the release of the input and then runs the callback. Buttons reach the card through the
 * operation names registered in describe().
 */
#include "scenes/ui/house_ad_card.h"

#include <cmath>

#include "game/ads/promo_games.h"
#include "game/text/texts.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/press_guard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/menu_build.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

namespace {

// Over every canvas of the game, the loading screen included.
constexpr int kCardOrder = 1000;
constexpr glm::vec2 kCentre{0.5f, 0.5f};

}  // namespace

// Works from elapsed alone, so it can run at any time; present() calls it once before the first
// update. Both object pointers may be null.
void HouseAdCard::refresh() {
    if (closeButton) closeButton->setActive(closable());
    if (!countdown) return;
    if (rewarded) {
        // Rounded up, so 0.3 seconds left still shows 1 and the count does not reach 0 early.
        const int left = static_cast<int>(std::ceil(kRewardSeconds - elapsed));
        countdown->text = watched() ? game::tx("ad.reward_earned") : game::txf("ad.reward_in", left);
    } else {
        const int left = static_cast<int>(std::ceil(kClosableAfter - elapsed));
        countdown->text = closable() ? "" : game::txf("ad.close_in", left);
    }
}

// Unscaled time keeps the countdown going while the game's time scale is zero.
void HouseAdCard::update() {
    elapsed += engine().time().unscaledDeltaTime();
    refresh();
    // Escape counts only when it went down on the card after its quiet first moment, as presses do.
    if (const Input* in = engine().find<Input>()) {
        // The card has blocked normal input, hence the unblocked reads. A key already held when
        // the card appeared does not arm it, so letting go of that key closes nothing.
        if (in->keyDownUnblocked(Key::Escape) && elapsed >= PressGuard::kQuietSeconds) escapeArmed_ = true;
        if (in->keyUpUnblocked(Key::Escape) && escapeArmed_) Close();
    }
}

void HouseAdCard::Close() {
    // Early calls and repeated ones do nothing, so the callback runs at most once.
    if (closed_ || !closable()) return;
    closed_ = true;
    const bool w = watched();
    // The root is taken so that the backdrop and canvas go together with the box this component
    // sits on.
    Object& root = object().root();
    engine().destroy(root);
    // The key or click that closed the card belongs to it: the game gets input again from
    // the next frame on.
    Engine* e = &engine();
    // Captures the engine pointer and not the card, which has been handed to destroy() before this
    // runs.
    e->mainThread().post([e] {
        if (Input* in = e->find<Input>()) in->setBlocked(false);
    });
    // Moved into a local first, so the callback does not depend on the card's member while it
    // runs. An empty callback is skipped.
    if (auto done = std::move(onClosed)) done(w);
}

void HouseAdCard::OpenStorePage() {
    if (!link.empty()) engine().get<Services>().urls().open(link);
}

void HouseAdCard::describe(TypeBuilder<HouseAdCard>& b) {
    b.field("rewarded", &HouseAdCard::rewarded)
        .field("elapsed", &HouseAdCard::elapsed)
        .field("link", &HouseAdCard::link);
    // present() names these operations as strings in its listeners, so renaming one means changing
    // both places.
    b.op("Close", &HouseAdCard::Close).op("OpenStorePage", &HouseAdCard::OpenStorePage);
}

HouseAdPresenter::HouseAdPresenter(Engine& engine, std::vector<HouseAdGame> games)
    : engine_(engine), games_(std::move(games)) {}

double HouseAdPresenter::now() const { return static_cast<double>(engine_.time().realtimeSinceStartup()); }

void HouseAdPresenter::present(AdKind kind, std::function<void(bool watched)> done) {
    using namespace style;
    // Takes the games in turn: with three games, counter values 3, 4 and 5 pick entries 0, 1 and
    // 2. An empty list gives a blank entry and avoids a modulo by zero.
    const HouseAdGame game = games_.empty() ? HouseAdGame{} : games_[next_++ % games_.size()];

    Object& canvas = ui::createCanvas(engine_, "HouseAdCanvas", kCardOrder);
    // The card outlives a scene change, so a load behind it does not remove it before the callback
    // has run.
    engine_.dontDestroyOnLoad(canvas);
    // It comes up on its own, often under a finger meant for the game.
    canvas.addComponent<PressGuard>();
    Image& dim = overlay(engine_, "Backdrop", canvas);
    dim.color = {0.04f, 0.06f, 0.11f, 0.92f};

    Image& box = style::card(engine_, "HouseAd", canvas, kCentre, {0, 0}, {1000, 900});
    cardTitle(engine_, box.object(), game::tx("ad.title"));
    Image& picture = image(engine_, "Picture", box.object(), kCentre, {0, 90}, {460, 460}, game.picture);
    label(engine_, "Name", box.object(), kCentre, {0, -185}, {880, 80}, game.name, font::heading, color::text,
          TextAnchor::MiddleCenter, true);
    label(engine_, "Maker", box.object(), kCentre, {0, -250}, {880, 56}, game::tx("ad.maker"), font::caption,
          color::textMuted, TextAnchor::MiddleCenter, false);
    Text& count = label(engine_, "Countdown", box.object(), {0.5f, 0.f}, {0, 80}, {880, 60}, "", font::body,
                        color::primaryDark, TextAnchor::MiddleCenter, true);

    auto& c = box.object().addComponent<HouseAdCard>();
    c.rewarded = kind == AdKind::Rewarded;
    c.countdown = &count;
    c.onClosed = std::move(done);
    c.link = game.link;
    picture.raycastTarget = true;
    menus::pressable(picture).onClick().addListener(&c, "OpenStorePage");
    Button& close = cornerButton(engine_, "CloseButton", box.object(), "UI/Close", &c, "Close");
    c.closeButton = &close.object();
    // Needs countdown, closeButton and rewarded set, so that the first frame already shows the
    // right text and button state.
    c.refresh();
    card_ = &c;

    // The game must not react under the card; what is held now is let go.
    if (Input* in = engine_.find<Input>()) {
        in->releaseAll();
        in->setBlocked(true);
    }
}

// Pictures are found by position: entry 0 of kPromoGames uses "Promos/0Ad". Reordering that table
// means renumbering the pictures.
std::vector<HouseAdGame> promoHouseAdGames() {
    std::vector<HouseAdGame> out;
    out.reserve(game::kPromoGameCount);
    for (int i = 0; i < game::kPromoGameCount; ++i)
        out.push_back({"Promos/" + std::to_string(i) + "Ad",
                       std::string(game::kPromoGames[static_cast<size_t>(i)].name),
                       "market://details?id=" + std::string(game::kPromoGames[static_cast<size_t>(i)].packageId)});
    return out;
}

}  // namespace rv::scenes
