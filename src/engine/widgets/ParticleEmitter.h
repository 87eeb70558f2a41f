#pragma once
// A small particle effect drawn as part of its node: bursts and trails of sprites that
// fly out with a speed, fall with gravity, shrink or grow and fade over their lifetime.
//
//   auto* sparks = node->AddComponent<engine::ParticleEmitter>();
//   sparks->texture = heartPicture;
//   sparks->Emit(24);                 // a burst at the node's pivot
//   sparks->rate = 30; sparks->Play(); // a trail while the node moves (worldSpace keeps it behind)
//
// Particles step with the scaled frame time (unscaled when asked) while the node is
// active. They take no taps.
#include <memory>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Clone.h"

namespace engine {

class ParticleEmitter : public Graphic, public Cloneable<ParticleEmitter> {
public:
    // Without a texture each particle is a plain square of its colour.
    std::shared_ptr<Texture> texture;
    float lifetime = 0.8f;                 // seconds
    float speedMin = 250, speedMax = 550;  // reference units per second
    float direction = 90;                  // degrees; 0 right, 90 up
    float spread = 360;                    // degrees around direction
    Vec2 gravity{0, -1200};                // units per second squared
    float startSize = 48, endSize = 16;
    float spin = 0;                        // degrees per second, either way at random
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool fade = true;                      // alpha runs down to 0 over the lifetime
    float rate = 0;                        // particles per second while playing
    bool worldSpace = false;               // particles stay where they were born
    bool unscaledTime = false;
    int maxParticles = 256;

    void Emit(int count);
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    void Clear() { particles_.clear(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    // Playing, or particles still in flight.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    void Step(float seconds);
    void Draw(DrawContext& ctx) override;
    using Graphic::Raycast;
    bool Raycast(Vec2, const NodeSpace&) const override { return false; }

    // A copy starts with no particles in flight and does not play.
    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<Graphic>(),
                          clone::Copy(&ParticleEmitter::texture),
                          clone::Copy(&ParticleEmitter::lifetime),
                          clone::Copy(&ParticleEmitter::speedMin),
                          clone::Copy(&ParticleEmitter::speedMax),
                          clone::Copy(&ParticleEmitter::direction),
                          clone::Copy(&ParticleEmitter::spread),
                          clone::Copy(&ParticleEmitter::gravity),
                          clone::Copy(&ParticleEmitter::startSize),
                          clone::Copy(&ParticleEmitter::endSize),
                          clone::Copy(&ParticleEmitter::spin),
                          clone::Copy(&ParticleEmitter::startColor),
                          clone::Copy(&ParticleEmitter::endColor),
                          clone::Copy(&ParticleEmitter::fade),
                          clone::Copy(&ParticleEmitter::rate),
                          clone::Copy(&ParticleEmitter::worldSpace),
                          clone::Copy(&ParticleEmitter::unscaledTime),
                          clone::Copy(&ParticleEmitter::maxParticles),
                          clone::Skip(&ParticleEmitter::particles_),
                          clone::Skip(&ParticleEmitter::playing_),
                          clone::Skip(&ParticleEmitter::owed_)};
    }

protected:
    void Update() override;

private:
    struct Particle {
        Vec2 position;  // the node's local space, or reference space in worldSpace
        Vec2 velocity;
        float age = 0;
        float angle = 0;
        float spin = 0;
    };
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0;  // fractional particles the trail owes
};

}  // namespace engine
