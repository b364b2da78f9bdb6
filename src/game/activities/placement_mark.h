#pragma once
// The signal of a piece being moved that does not lean on colour alone: a sign floats over the
// copy (a tick where it can stand, a cross where it cannot), and a copy whose place is taken
// carries stripes as well as its red. Sits on an always-active object of the HUD; its sign is
// a child image it shows and hides.
#include <memory>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Image;
struct Sprite;
struct Texture2D;
}  // namespace rv

namespace rv::game {

class PlacementMark : public ComponentT<PlacementMark> {
public:
    static constexpr float kLift = 0.3f;  // metres over the copy's top
    // The stripes repeat this many times across a face.
    static constexpr float kHatchTiles = 3.f;

    Ref<Image> sign;
    std::shared_ptr<Sprite> freeSign, takenSign;
    std::shared_ptr<Texture2D> hatch;

    void update() override;
    void onDisable() override;

    static void describe(TypeBuilder<PlacementMark>& b);

    // Lays the stripes over every material of the copy (taken) or takes them off again.
    static void setHatched(Object& copy, const std::shared_ptr<Texture2D>& hatch, bool on);

private:
    void hide();

    Ref<Object> shownFor_;  // the copy the sign and the stripes were last set for
    bool taken_ = false;
};

}  // namespace rv::game
