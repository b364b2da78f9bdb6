#pragma once
// What the sponge leaves on the glass in the wiping view: its wet trail right behind it, suds
// that pop and fade, and streaks along its edges that dry to a faint film. Pictures from a
// pool made the first time the view opens, reused oldest first; nothing here erases dirt or
// counts progress.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Image;
}

namespace rv::game {

class WindowScratchCard;

class WipeTrail : public ComponentT<WipeTrail> {
public:
    Ref<WindowScratchCard> card;
    glm::vec2 paneSize{1.f};  // the pane in canvas units (the trail's rect fills it)

    // Pictures showing now, for tests.
    int marksShowing() const;

    void onEnable() override;
    void update() override;

    static void describe(TypeBuilder<WipeTrail>& b);

private:
    struct Mark {
        Ref<Image> image;
        float age = -1.f, life = 1.f, alpha = 1.f, rest = 0.f;  // rest: the alpha it dries to
        glm::vec2 size{1.f}, grow{1.f};
    };
    struct Pool {
        std::vector<Mark> marks;
        size_t next = 0;
    };
    void makePools();
    void stamp(Pool& pool, glm::vec2 at, glm::vec2 size, float life, float alpha, float rest, float grow);
    void age(Pool& pool, float dt);

    Pool trail_, suds_, streaks_;
    bool wiping_ = false;
    glm::vec2 last_{0.f}, lastSuds_{0.f}, lastStreak_{0.f};
    float sudsSound_ = 0.f;
    unsigned seed_ = 12345u;
};

}  // namespace rv::game
