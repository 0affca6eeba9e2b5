#pragma once

#include "engine/display/texture_cache.h"
#include "engine/draw/passes.h"

namespace zanto {

class Scene;

// Where the screen lies in a window: as large as fits, centred. Pixels count from the window's top left.
struct Viewport {
    Viewport(Vec2 screenUnits, int width, int height);

    Vec2 centre;
    float pixelsPerUnit;

    // From units counted from the screen's centre.
    Transform ToPixels() const { return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, centre}; }
};

// Draws a scene with SDL. Inside the engine only.
class Renderer final : private Painter {
public:
    explicit Renderer(SDL_Renderer* renderer);

    // With `patient` it waits for every sprite at its right size; otherwise a frame waits only a few milliseconds, and
    // only for sprites that it could not show at all.
    void Draw(const Scene& scene, const Viewport& viewport, bool patient);
    // Has the scene's pictures rasterised ahead of need.
    void Prepare();
    // Whether the last Draw was the first at its density.
    bool DensityChanged() const { return m_DensityChanged; }

private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Rect clip;
        int firstVertex;
        int firstIndex;
        Rect bounds; // in pixels, inside the clip
        bool hidden = false;
    };

    // A picture that hid everything behind it on the whole screen, in pixels.
    struct Cover {
        const Node* node = nullptr;
        Rect bounds;
        Rect placed; // the node's rectangle, to tell whether it has moved
    };

    void Record(const Scene& scene, const Viewport& viewport);
    void Record(const Sighting& sighting, const Viewport& viewport);
    bool RecordUncovered(const Viewport& viewport, const Cover& expected);
    static Transform ToPixels(const Sighting& sighting, const Viewport& viewport);
    void Submit();

    void Triangles(Sprite sprite, std::span<const Vertex> vertices, std::span<const int> indexes, Ink ink,
                   float magnify) override;
    const TextBlock* Text(const std::shared_ptr<const TextBlock>& block, Vec2 at, float alpha, const TextBlock* standIn,
                          Vec2 standInAt) override;
    // In pixels; nothing when all are transparent.
    std::optional<Rect> BoundsOf(std::span<const Vertex> vertices) const;
    bool IsUprightRectangle(std::span<const Vertex> vertices) const;
    void HideWhatIsBehind(const Rect& cover);
    bool Trim(std::span<const Vertex> vertices, std::span<const int> indexes, const Outline& outline);
    // `area` is the part of the texture that the vertices' coordinates from 0 to 1 span.
    void Append(SDL_Texture* texture, const Rect& area, SDL_BlendMode blend, std::span<const Vertex> vertices,
                std::span<const int> indexes, const Rect& bounds, bool snap);

    SDL_Renderer* m_Renderer;
    TextureCache m_Textures;
    bool m_DensityChanged = false;

    // Of the graphic being recorded
    Transform m_ToPixels;
    Rect m_Clip;
    Color m_Tint;
    float m_Scale = 1;
    bool m_Ahead = false; // only asks for its textures

    std::vector<Sighting> m_Sightings;
    const Sighting* m_Recording = nullptr;
    Cover m_Cover;    // the largest of the last frame
    Cover m_NewCover; // of this one
    const Sighting* m_ExpectedCover = nullptr;
    bool m_CoverKept = false; // the expected cover still hides what it did
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indexes;
    // A quad cut down to its picture's outline.
    std::vector<Vertex> m_Trimmed;
    std::vector<int> m_TrimmedIndexes;
    std::vector<Batch> m_Batches;
};

} // namespace zanto
