#pragma once

#include "engine/draw/graphic.h"

#include <cstdint>

namespace zanto {

// Each particle draws its own value between the two.
struct Spread {
    float from = 0;
    float to = from;
};

struct ParticleSettings {
    std::vector<Sprite> sprites; // each particle takes one; with none it is a square
    std::vector<Color> colors;   // likewise; with none it is white
    float rate = 0;              // particles a second while playing
    int burst = 0;               // particles at once on Play
    float duration = 0;          // how long Play emits; 0 is until Stop when there is a rate
    Spread life{1};
    Spread size{12}; // the longer side
    Spread speed{60};
    Spread direction{0, 360}; // degrees; 90 is up
    Spread rotation{};
    Spread spin{}; // degrees a second
    Vec2 area;     // particles are born in this box around the node
    Vec2 gravity;
    float drag = 0;     // how fast the launch speed dies away, per second
    float sway = 0;     // a sideways flutter, in units
    float endScale = 1; // the size at death, as a share of the size at birth
    float fadeIn = 0;   // shares of the life
    float fadeOut = 0.3f;
    bool followsNode = true; // otherwise particles stay behind when the node moves in its parent
    Ink ink = Ink::Plain;
    int limit = 200;
    bool playsOnCreate = false;
    // For a rain of particles that seldom overlap: they may draw in any order, and do so in fewer draws.
    bool inAnyOrder = false;
};

// Sparks, confetti, smoke and rain. It has its own source of chance, so decoration never changes the game.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings initial = {});

    ParticleSettings settings;

    void Play();
    // Ends the emission; the particles in the air live on.
    void Stop() { m_Emitting = false; }
    void Clear() { m_Particles.clear(); }
    void StopAndClear();
    void Emit(int count);
    bool IsEmitting() const { return m_Emitting; }
    // Emitting, or with particles in the air.
    bool IsPlaying() const;

    void Draw(Painter& painter, const Rect& rect) const override;

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    // Everything else about a particle follows from its seed and its age.
    struct Particle {
        double born;
        Vec2 origin;
        std::uint32_t seed;
    };

    std::vector<Particle> m_Particles;
    // A particle as drawn, when it waits for its turn.
    struct Drawn {
        std::size_t pick;
        float size;
        Sprite sprite;
        Vec2 at;
        Vec2 extent;
        float angle;
        Color tint;
    };
    mutable std::vector<Drawn> m_Drawn; // kept for its room
    std::uint32_t m_Seed;
    bool m_Emitting = false;
    float m_Elapsed = 0;
    float m_Owed = 0;
};

} // namespace zanto
