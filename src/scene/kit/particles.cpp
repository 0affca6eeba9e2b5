// Particle systems and the ready-made bursts.
#include "scene/kit/kit.h"

namespace zanto::scene {

ParticleSystem& MakeParticles(Node& parent, std::string name, ParticleSettings settings, Vec2 at, Anchor anchor)
{
    // The system sits on a child node of its own, so moving or hiding that node leaves the rest of
    // the parent alone.
    return parent.AddChild(std::move(name), {at, {}, anchor}).Add<ParticleSystem>(std::move(settings));
}

ParticleSettings ConfettiBurst(int count)
{
    using namespace Palette;
    // The directions fan out over the upper half circle, from 10 to 170 degrees, and the negative
    // gravity then brings the paper down again.
    return {.sprites = {Sprite("kit/confetti")},
            .colors = {Maize, Rosa, Turquoise, Cactus, Violet, Orange, Cream},
            .burst = count,
            .life = {1, 1.7f},
            .size = {7, 12},
            .speed = {140, 420},
            .direction = {10, 170},
            .rotation = {0, 360},
            .spin = {-500, 500},
            .gravity = {0, -170},
            .drag = 3,
            .sway = 5};
}

ParticleSettings SparkleBurst(int count)
{
    // The end scale below 1 lets sparks shrink as they age, where the smoke's 1.7 lets its puffs
    // swell.
    return {.sprites = {Sprite("kit/spark")},
            .colors = {Palette::Maize, Palette::Cream, Color::White()},
            .burst = count,
            .life = {0.45f, 0.8f},
            .size = {10, 20},
            .speed = {70, 200},
            .spin = {-120, 120},
            .drag = 3.5f,
            .endScale = 0.3f};
}

ParticleSettings SmokePuff(int count)
{
    // Gravity is positive here, against the confetti's negative one, so the smoke drifts upwards
    // while the drag slows its first push.
    return {.sprites = {Sprite("kit/puff")},
            .colors = {Color::White().WithAlpha(0.9f), Palette::Cream.WithAlpha(0.8f)},
            .burst = count,
            .life = {0.5f, 0.9f},
            .size = {16, 28},
            .speed = {30, 90},
            .rotation = {0, 360},
            .spin = {-60, 60},
            .gravity = {0, 50},
            .drag = 3,
            .endScale = 1.7f,
            .fadeOut = 0.7f};
}

} // namespace zanto::scene
