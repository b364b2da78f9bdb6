#pragma once
// A burst of small camera-facing squares: puffs of dust when a patch is cleaned, sparkles when
// a row is done. play() emits burstCount particles at the object (within shapeRadius), moving
// along its local `direction` spread over a cone; they fall with gravity and fade from
// startColor to endColor while shrinking from startSize to endSize over their lifetime.
//
// Particles draw from their own generator, so a puff never changes the game's rolls.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_world.h"
#include "platform/scene/component.h"

namespace rv {

class ParticleSystem : public ComponentT<ParticleSystem> {
public:
    int burstCount = 24;
    float lifetime = 1.f;         // seconds
    float lifetimeJitter = 0.3f;  // each particle lives lifetime * (1 +- jitter)
    float startSpeed = 2.f;       // metres per second
    float speedJitter = 0.5f;
    float spread = 35.f;                 // half-angle of the cone, degrees
    glm::vec3 direction{0.f, 1.f, 0.f};  // local
    float shapeRadius = 0.05f;
    float gravity = 1.f;  // times 9.81 m/s^2 downward
    float startSize = 0.12f, endSize = 0.04f;
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
    bool additive = false;
    bool playOnAwake = false;
    bool loop = false;  // a new burst each time the last one has died out
    std::uint32_t seed = 7;

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o);

    void play();
    // Stops emitting and clears the particles at once.
    void stop();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the particles by dt seconds (the per-frame call does this with the frame time).
    void simulate(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void describe(TypeBuilder<ParticleSystem>& b);

private:
    friend class RenderWorld;
    void emit();
    float jitter(float amount);

    std::vector<Particle> particles_;
    bool playing_ = false;
    std::minstd_rand rng_;
    MemberSlot slot_;
};

}  // namespace rv
