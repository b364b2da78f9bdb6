/*
 * Simulates bursts of particles in world space, so those in flight do not follow the object. play
 * and a looping simulate call emit, which appends a burst; update runs simulate with the frame
 * time to age, move and drop particles. Enabling the component registers it with the render world
 * and may start it, and disabling it undoes both. The generator is seeded in awake.
 */
#include "platform/render/particle_system.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/scene/engine.h"

namespace rv {

// Copies the settings only: live particles, the playing flag, the generator's state and slot_
// start fresh in the copy.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : ComponentT<ParticleSystem>(o),
      burstCount(o.burstCount),
      lifetime(o.lifetime),
      lifetimeJitter(o.lifetimeJitter),
      startSpeed(o.startSpeed),
      speedJitter(o.speedJitter),
      spread(o.spread),
      direction(o.direction),
      shapeRadius(o.shapeRadius),
      gravity(o.gravity),
      startSize(o.startSize),
      endSize(o.endSize),
      startColor(o.startColor),
      endColor(o.endColor),
      additive(o.additive),
      playOnAwake(o.playOnAwake),
      loop(o.loop),
      seed(o.seed) {}

void ParticleSystem::awake() { rng_.seed(seed ? seed : 1); }

// Returns a factor between 1 - amount and 1 + amount: 0.3 gives 0.7 to 1.3. With amount 1 it runs
// from 0 to 2, which emit scales into angles and radii.
float ParticleSystem::jitter(float amount) {
    const float u = static_cast<float>(rng_() - rng_.min()) / static_cast<float>(rng_.max() - rng_.min());
    return 1.f + amount * (2.f * u - 1.f);
}

void ParticleSystem::play() {
    playing_ = true;
    emit();
}

void ParticleSystem::stop() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::emit() {
    const Transform& t = transform();
    const glm::vec3 origin = t.position();
    glm::vec3 axis = t.transformDirection(direction);
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    // Two directions across the axis for the cone and the emission disc.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // helper is chosen well away from the axis, so the cross product has a length to normalize.
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper)), v = glm::cross(axis, u);
    const float maxAngle = glm::radians(glm::clamp(spread, 0.f, 180.f));
    particles_.reserve(particles_.size() + static_cast<size_t>(std::max(burstCount, 0)));
    // The draws are made in a fixed order, so adding one changes everything after it for a given
    // seed.
    for (int i = 0; i < burstCount; ++i) {
        const float turn = jitter(1.f) * std::numbers::pi_v<float>;  // 0 .. 2 pi
        const float tilt = maxAngle * (jitter(1.f) * 0.5f);          // 0 .. max
        const glm::vec3 dir = axis * std::cos(tilt) + (u * std::cos(turn) + v * std::sin(turn)) * std::sin(tilt);
        const float r = shapeRadius * (jitter(1.f) * 0.5f);
        const glm::vec3 offset = (u * std::cos(turn + 1.7f) + v * std::sin(turn + 1.7f)) * r;
        particles_.push_back({origin + offset, dir * startSpeed * jitter(speedJitter), 0.f,
                              std::max(0.01f, lifetime * jitter(lifetimeJitter))});
    }
}

void ParticleSystem::simulate(float dt) {
    if (particles_.empty()) {
        // A loop starts again only once the last particle is gone, and the new burst first moves
        // on the next call.
        if (playing_ && loop && burstCount > 0) emit();
        else playing_ = false;
        return;
    }
    const glm::vec3 fall(0.f, -9.81f * gravity * dt, 0.f);
    size_t live = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) continue;
        p.velocity += fall;
        p.position += p.velocity * dt;
        // Survivors are packed to the front in place; live never passes i, so no unread particle
        // is overwritten.
        particles_[live++] = p;
    }
    particles_.resize(live);
    if (live == 0 && !loop) playing_ = false;
}

void ParticleSystem::update() { simulate(engine().time().deltaTime()); }

void ParticleSystem::onEnable() {
    if (auto* w = RenderWorld::of(engine())) w->particleSystems().add(this, slot_);
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    if (auto* w = RenderWorld::of(engine())) w->particleSystems().remove(slot_);
    stop();
}

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& b) {
    b.op("Play", &ParticleSystem::play).op("Stop", &ParticleSystem::stop);
    b.field("isPlaying", std::function<FieldValue(const ParticleSystem&)>(
                             [](const ParticleSystem& p) { return FieldValue(p.isPlaying()); }));
}

}  // namespace rv
