#pragma once
// The desktop's house ads: a full-screen card over everything that promotes one of the
// maker's other games. A rewarded card counts 5 seconds down and pays when watched to the
// end; it can be closed at any time (closing early pays nothing). Other cards can be closed
// after 2 seconds. While a card is up the game takes no input; Escape closes the card once
// it may be closed. Presses and Escape in its first half second are ignored (PressGuard).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/services/desktop_ads.h"

namespace rv {
class Text;
}

namespace rv::scenes {

// One card on the screen; it closes itself and its canvas.
class HouseAdCard : public ComponentT<HouseAdCard> {
public:
    static constexpr float kRewardSeconds = 5.f;
    static constexpr float kClosableAfter = 2.f;

    bool rewarded = false;
    float elapsed = 0.f;  // real seconds the card has been up
    Ref<Text> countdown;
    Ref<Object> closeButton;
    std::string link;  // the promoted game's store page
    std::function<void(bool watched)> onClosed;

    bool closable() const { return rewarded || elapsed >= kClosableAfter; }
    bool watched() const { return !rewarded || elapsed >= kRewardSeconds; }

    void update() override;
    // The countdown text and the close button for the time up so far.
    void refresh();
    // The close button and Escape; nothing happens before the card may be closed.
    void Close();
    // A tap on the picture: the game's store page.
    void OpenStorePage();

    static void describe(TypeBuilder<HouseAdCard>& b);

private:
    bool closed_ = false;
    bool escapeArmed_ = false;
};

struct HouseAdGame {
    std::string picture;  // sprite resource path
    std::string name;
    std::string link;  // store page
};

class HouseAdPresenter final : public AdPresenter {
public:
    HouseAdPresenter(Engine& engine, std::vector<HouseAdGame> games);

    bool showing() const override { return static_cast<bool>(card_); }
    void present(AdKind kind, std::function<void(bool watched)> done) override;
    double now() const override;

    // The card on the screen, or null.
    HouseAdCard* card() const { return card_.get(); }

private:
    Engine& engine_;
    std::vector<HouseAdGame> games_;
    size_t next_ = 0;
    Ref<HouseAdCard> card_;
};

// The maker's games with their promo pictures, in the carousel's order.
std::vector<HouseAdGame> promoHouseAdGames();

}  // namespace rv::scenes
