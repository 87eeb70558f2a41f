#include "engine/widgets/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/loop/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
    if (int(particles_.size()) >= maxParticles) return;
    Particle p;
    const float degrees = direction + Random::Range(-spread / 2, spread / 2);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float speed = Random::Range(speedMin, speedMax);
    p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    p.position = worldSpace && gameObject() ? transform().position() : Vec2{0, 0};
    p.angle = Random::Range(0.0f, 360.0f);
    p.spin = Random::Value() < 0.5f ? -spin : spin;
    particles_.push_back(p);
}

void ParticleEmitter::Step(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity = p.velocity + gravity * seconds;
        p.position = p.position + p.velocity * seconds;
        p.angle += p.spin * seconds;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (playing_ && rate > 0) {
        owed_ += rate * seconds;
        for (; owed_ >= 1; owed_ -= 1) Spawn();
    }
}

void ParticleEmitter::Update() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleEmitter::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const Matrix2D toScreen = worldSpace ? Matrix2D::Identity() : ctx.world;
    for (const Particle& p : particles_) {
        const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        Color tint = Color::Lerp(startColor, endColor, t) * color;
        if (fade) tint.a *= 1 - t;
        tint.a *= ctx.alpha;
        if (tint.a <= 0) continue;
        const float half = (startSize + (endSize - startSize) * t) / 2;
        const float radians = p.angle * std::numbers::pi_v<float> / 180;
        const Vec2 ax{std::cos(radians) * half, std::sin(radians) * half};
        const Vec2 ay{-ax.y, ax.x};
        const Vec2 corners[4] = {toScreen.TransformPoint(p.position - ax - ay), toScreen.TransformPoint(p.position - ax + ay),
                                 toScreen.TransformPoint(p.position + ax + ay), toScreen.TransformPoint(p.position + ax - ay)};
        ctx.renderer.DrawQuad(corners, tint, texture.get());
    }
}

}  // namespace engine
