#pragma once

#include "engine/display/atlas.h"
#include "engine/display/raster_workers.h"
#include "engine/text/text_block.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace zanto {

// The textures of sprites and texts, at the window's pixel density. A sprite has a copy for each size it is shown at,
// made on the workers; until the right one is ready the nearest serves. Inside the engine only.
class TextureCache {
public:
    using Clock = std::chrono::steady_clock;

    explicit TextureCache(SDL_Renderer* renderer);

    // Whether pixels and vertex colours are premultiplied. The software renderer cannot blend those.
    bool IsPremultiplied() const { return m_Premultiplied; }
    SDL_BlendMode BlendMode(Ink ink) const;

    // Answers whether the density is a new one, for which everything is drawn afresh.
    bool BeginFrame(float pixelsPerUnit);
    // Asks for a copy ahead of need, which is never evicted.
    void Keep(const Drawing& drawing, float magnify);
    // Asks for the right copy of a sprite that is about to come on screen.
    void Expect(Sprite sprite, Ink ink, float magnify);

    struct SpriteTexture {
        SDL_Texture* texture; // null while no copy is ready
        Rect area;            // of the texture that the copy covers, from 0 to 1 and from the top left
        bool opaque;
        Outline outline;
    };
    SpriteTexture Get(Sprite sprite, Ink ink, float magnify);

    // What the frame lacked: any copy of some sprite or text, or just the right one.
    bool LacksSprites() const { return m_Lacking || m_LackingText; }
    bool LacksSharpness() const { return LacksSprites() || m_Blurred; }
    // Waits for the copies that frames have asked for; for `sharp` ones too, as for a screenshot.
    void WaitForUrgent(Clock::time_point deadline, bool sharp);

    struct TextTexture {
        SDL_Texture* texture; // null while neither is ready
        Rect area;            // as a sprite's
        Vec2 size;            // in units
        const TextBlock* shown;
    };
    // The glyphs of a block, made on the workers. Until they are ready, those of `standIn`, which the same label showed
    // before, serve if they are still at hand; a block that has neither is lacking, like a sprite with no copy.
    TextTexture Get(const std::shared_ptr<const TextBlock>& block, float magnify, const TextBlock* standIn);
    // Asks for the glyphs of a block that is about to come on screen, and answers whether any are ready.
    bool Expect(const std::shared_ptr<const TextBlock>& block, float magnify);

private:
    struct Destroy {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using OwnTexture = std::unique_ptr<SDL_Texture, Destroy>;
    // How far a copy has come. Every change goes through SetStage, which keeps the counts of what frames wait for.
    enum class Stage : std::uint8_t {
        Ordered, // ahead of need
        Urgent,  // a frame asked for it
        Needed,  // a text that a frame had nothing to show for
        Made,    // ready to draw: its bitmap came, and its texture is made when it is first drawn
    };
    // The copies on order that frames wait for: the urgent ones, and those of them that are needed.
    struct Waits {
        int urgent = 0;
        int needed = 0;

        void Count(Stage stage, int sign)
        {
            urgent += sign * (stage == Stage::Urgent || stage == Stage::Needed);
            needed += sign * (stage == Stage::Needed);
        }
        bool operator==(const Waits&) const = default;
    };
    struct Copy {
        Ink ink = Ink::Plain;
        int level = 0;
        float density = 0; // of the screen that it was made for
        Stage stage = Stage::Ordered;
        bool opaque = false;
        Outline outline;
        bool kept = false;
        // Neither is made until the copy is first drawn; a small one lies in the atlas.
        OwnTexture texture;
        Atlas::Lease place;
        Vec2 pixels;
        long long lastUsed = 0;
        Bitmap bitmap; // until then; a texture weighs more, and most kept copies are never shown

        SDL_Texture* Texture() const { return place ? place.Texture() : texture.get(); }
        Rect Area() const { return place ? place.Area() : Rect{{0, 0}, {1, 1}}; }
        bool IsReady() const { return stage == Stage::Made; }
    };

    void SetStage(Copy& copy, Stage stage);
    // In builds with assertions: whether the counts agree with the copies.
    void CheckWaits() const;
    // How much worse than the right copy for a level this one is: up to 2 is as good, anything else only stands in.
    int Distance(const Copy& copy, int level) const;
    // The ready copy of an ink that comes nearest to a level, and its distance.
    std::pair<Copy*, int> Nearest(std::vector<Copy>& copies, Ink ink, int level);
    // The best copy of a sprite for a level, or null, and whether it is good enough to keep.
    std::pair<Copy*, bool> Nearest(const Drawing& drawing, Ink ink, int level);
    Copy& Request(const Drawing& drawing, Ink ink, int level, bool urgent);
    std::vector<Copy>& CopiesOf(const Drawing& drawing);
    // The level that a copy which a frame asks for is made at.
    int GrownLevel(const Drawing& drawing, int level);
    // The best ready copy of a text, asking for the right one if that is not it.
    std::pair<Copy*, bool> NearestText(std::vector<Copy>& copies, int level, float magnify);
    std::pair<Copy*, bool> Text(const std::shared_ptr<const TextBlock>& block, float magnify);
    void Receive(RasterJob job);
    void Upload(Copy& copy, Bitmap bitmap);
    // Uploads a ready copy's bitmap the first time that the copy is drawn.
    void Show(Copy& copy);
    // A texture for a bitmap too large for the atlas: a spare one of its size, or a new one.
    OwnTexture SpareOrNewTexture(int width, int height);
    void Evict();

    SDL_Renderer* m_Renderer;
    bool m_Premultiplied = true;
    float m_Density = 0;
    long long m_Frame = 0;
    Waits m_Waits;
    bool m_Lacking = false;
    bool m_LackingText = false;
    bool m_Blurred = false;
    Atlas m_Atlas;
    Copy m_White;
    std::unordered_map<const Drawing*, std::vector<Copy>> m_Sprites;
    const Drawing* m_LastDrawing = nullptr;
    std::vector<Copy>* m_LastCopies = nullptr;
    // The level that each picture was last asked for at, and when
    std::unordered_map<const Drawing*, std::pair<int, long long>> m_Asked;
    // Equal texts look the same, so they share their copies whichever labels show them.
    std::unordered_map<TextRequest, std::vector<Copy>> m_Texts;
    struct Spare {
        OwnTexture texture;
        int width;
        int height;
    };
    std::vector<Spare> m_Spares; // evicted at the last sweep
    RasterWorkers m_Workers;
};

} // namespace zanto
