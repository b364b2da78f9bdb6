#pragma once
// What makes the work look and sound like work, drawn over what the activities already do
// (their timings, counts and stored state are theirs alone):
//   the mop's strokes land on the patch being mopped, which turns wet, splashes flecks and
//   dries after the patch is gone;
//   the trowel lays fresh plaster in a coat that rises with its stroke and dries into the wall;
//   a thrown bag flies in an arc onto the bag pile by the bin at the house's entrance, which
//   keeps the bags thrown in the visit.
// Everything it makes belongs to the house being played, so leaving the house takes it away;
// it watches the controller's state each frame and owns nothing the game relies on.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/core/play_parts.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Material;
class Mesh;
class ParticleSystem;
}  // namespace rv

namespace rv::game {

class PlayParts;

class WorkEffects : public ComponentT<WorkEffects> {
public:
    // A bag was thrown: it flies to the pile instead of the activity's own path (which still
    // runs, unseen, and counts the bag when it ends).
    void bagThrown(Ref<Object> bag);

    // For tests and the scenario runner.
    bool scrubbing() const { return scrubPatch_.get() != nullptr; }
    int wetSpots() const;
    int bagsInFlight() const;
    int bagsOnPile() const;
    bool plastering() const { return coat_.get() != nullptr && coatPhase_ < 3; }
    int dryingCoats() const;

    void update() override;

    static void describe(TypeBuilder<WorkEffects>& b);

private:
    struct Drying {
        Ref<Object> object;
        float alpha, seconds, left;
    };
    struct Flight {
        Ref<Object> bag;  // the copy in the air
        glm::vec3 from, to;
        float apex, age;
    };

    std::optional<PlayParts> controller();
    std::shared_ptr<Material> effectMaterial(const char* name, const char* texture);

    // Mop (mop_effects.cpp).
    void updateMop(const PlayParts& c, float dt);
    void beginScrub(const PlayParts& c, Object& patch);
    void endScrub(bool finished);
    // Trowel (plaster_effects.cpp).
    void updatePlaster(const PlayParts& c, float dt);
    // Bags (bag_effects.cpp).
    void updateBags(const PlayParts& c, float dt);
    void ensurePile(const PlayParts& c);
    glm::vec3 pileSlot(int n) const;
    void addToPile(const Ref<Object>& bagLook, glm::vec3 at, float yaw);
    void updateDrying(float dt);

    Ref<Object> scrubPatch_, sheen_, flecks_;
    float scrubAge_ = 0.f, fleckWait_ = 0.f;

    Ref<Object> coatWall_, coat_;
    int coatPhase_ = 0;  // 1 swinging in, 2 stroking, 3 drying
    float coatAge_ = 0.f, coatHeight_ = 1.f;
    float coatSoundAt_ = 0.f;

    Ref<Object> pileHouse_, pile_;  // the house the pile belongs to, and the pile itself
    glm::vec3 pileAt_{0.f}, pileAway_{1.f, 0.f, 0.f};
    int pileCount_ = 0;
    std::vector<Flight> flights_;

    std::vector<Drying> drying_;
};

// The effects of the scene, or null.
WorkEffects* workEffects(const PlayParts& c);

}  // namespace rv::game
