/*
 * Draws a scene as batches of textured triangles. Record collects the scene's sightings and lets
 * each graphic call back into Triangles and Text, which use the transform, clip, tint and scale
 * set for that sighting and pass their vertices to Append. Submit then hands SDL the batches that
 * nothing hides. An opaque rectangle that fills its clip is remembered as the cover, so that the
 * next recording can leave out what lies behind it; if the cover fails to show again, everything
 * is recorded anew.
 */
#include "engine/display/renderer.h"

#include "engine/draw/graphic.h"
#include "engine/draw/passes.h"
#include "engine/scene.h"
#include "engine/text/text_block.h"

namespace zanto {
namespace {

using namespace std::chrono_literals;

// Both are for a sink of 1, which moves a control by 2 units and multiplies its colour by 0.88.
constexpr float SinkDepth = 2;
constexpr float SinkShade = 0.12f;
// A reduced copy of every picture is kept ready, to stand in for the frame or two that the sharp one takes.
constexpr float SmallPicture = 64 * 64;
constexpr float SmallStandIn = 0.7f;
constexpr float LargeStandIn = 0.25f;

Rect Union(const Rect& a, const Rect& b)
{
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Vec2 Rounded(Vec2 v)
{
    return {std::round(v.x), std::round(v.y)};
}

} // namespace

// Takes the largest scale at which the whole screen fits, then prefers the full width if all but
// half a unit of the height fits. With 20 by 10 units on 1000 by 480 pixels, the height allows 48
// and the width 50; 9.5 units at 50 take 475 pixels, so 50 wins.
Viewport::Viewport(Vec2 screenUnits, int width, int height)
    : centre{static_cast<float>(width) / 2, static_cast<float>(height) / 2},
      pixelsPerUnit(std::max(
          0.1f, std::min(static_cast<float>(width) / screenUnits.x, static_cast<float>(height) / screenUnits.y)))
{
    // The screen's height is a whole number of units; half a unit too much is better than a hairline at each side.
    if (const float full = static_cast<float>(width) / screenUnits.x;
        full * (screenUnits.y - 0.5f) <= static_cast<float>(height))
        pixelsPerUnit = std::max(pixelsPerUnit, full);
}

Renderer::Renderer(SDL_Renderer* renderer) : m_Renderer(renderer), m_Textures(renderer) { }

void Renderer::Draw(const Scene& scene, const Viewport& viewport, bool patient)
{
    m_DensityChanged = m_Textures.BeginFrame(viewport.pixelsPerUnit);
    Record(scene, viewport);
    // The first recording is also what asks for the textures. Batches keep the textures they were
    // given, so after waiting for better ones the scene has to be recorded again.
    if (patient ? m_Textures.LacksSharpness() : m_Textures.LacksSprites()) {
        m_Textures.WaitForUrgent(TextureCache::Clock::now() + (patient ? 60s : 12ms), patient);
        Record(scene, viewport);
    }
    Submit();
}

void Renderer::Prepare()
{
    for (const Drawing* drawing : UsedDrawings()) {
        // The area decides, so 128 by 32 counts as small just as 64 by 64 does.
        const bool small = drawing->size.x * drawing->size.y <= SmallPicture;
        m_Textures.Keep(*drawing, small ? SmallStandIn : LargeStandIn);
    }
}

// To pixels, with a pressed control sunk a little.
Transform Renderer::ToPixels(const Sighting& sighting, const Viewport& viewport)
{
    Transform toScreen = sighting.toScreen;
    toScreen.origin.y -= SinkDepth * sighting.sink;
    return viewport.ToPixels() * toScreen;
}

void Renderer::Record(const Scene& scene, const Viewport& viewport)
{
    // The sightings are kept in a list because the cover is searched for from the front, and
    // because they may have to be recorded twice.
    m_Sightings.clear();
    WalkPasses(
        scene, [&](const Sighting& sighting) { m_Sightings.push_back(sighting); }, true);
    // Should last frame's cover no longer hide what it did, that is drawn after all.
    if (!RecordUncovered(viewport, m_Cover))
        RecordUncovered(viewport, {});
    // Replaced only now, since HideWhatIsBehind compares with the old cover during the recording.
    m_Cover = m_NewCover;
}

// A screen often lies over whole worlds that are still switched on. What lay wholly behind last frame's cover is not
// even recorded, as long as that cover is still in front and in place; answers whether it was.
bool Renderer::RecordUncovered(const Viewport& viewport, const Cover& expected)
{
    m_Vertices.clear();
    m_Indexes.clear();
    m_Batches.clear();
    m_NewCover = {};
    m_CoverKept = false;
    // Searched from the end, as the node's last sighting is the one drawn on top.
    const auto cover = std::ranges::find_if(m_Sightings.rbegin(), m_Sightings.rend(),
                                            [&](const Sighting& sighting) { return &sighting.node == expected.node; });
    const bool inPlace =
        cover != m_Sightings.rend() && ToPixels(*cover, viewport).Bounds(cover->rect) == expected.placed;
    // The base of a reverse iterator lies one past its element. Without a cover in place this is
    // the first sighting, and as none comes before it, none is skipped.
    const auto coverAt = inPlace ? cover.base() - 1 : m_Sightings.begin();
    m_ExpectedCover = inPlace ? &*coverAt : nullptr;
    const Rect generous = expected.bounds.Grown(0.25f);
    bool skipped = false;
    for (auto sighting = m_Sightings.begin(); sighting != m_Sightings.end(); ++sighting) {
        const Rect clip = viewport.ToPixels().Bounds(sighting->clip);
        // The clip is what must be covered, since a sighting paints nothing outside it.
        if (sighting < coverAt && generous.Contains(clip.min) && generous.Contains(clip.max)) {
            skipped = true;
            continue;
        }
        m_Recording = &*sighting;
        Record(*sighting, viewport);
    }
    m_Recording = nullptr;
    // If nothing was skipped the recording is complete, whatever became of the cover.
    return !skipped || m_CoverKept;
}

void Renderer::Record(const Sighting& sighting, const Viewport& viewport)
{
    const Graphic* graphic = sighting.node.roles.graphic;
    if (!graphic || !graphic->IsEnabled() || sighting.alpha <= 0 || sighting.clip.Width() <= 0
        || sighting.clip.Height() <= 0)
        return;
    // Particles and meshes may paint anywhere; what has a rectangle stays near it.
    if (sighting.rect.Width() > 0
        && !sighting.toScreen.Bounds(sighting.rect).Grown(NearbyUnits).Overlaps(sighting.clip))
        return;

    // Triangles, Text and Append read these members, so they must all be set before the graphic
    // draws.
    m_ToPixels = ToPixels(sighting, viewport);
    m_Clip = viewport.ToPixels().Bounds(sighting.clip);
    const float shade = 1 - SinkShade * sighting.sink;
    m_Tint = {shade, shade, shade, sighting.alpha};
    // The root of the area's scale, so stretching by 2 one way and 8 the other counts as 4. The
    // abs lets mirrored sightings through.
    m_Scale = std::sqrt(std::abs(sighting.toScreen.Determinant()));
    m_Ahead = sighting.ahead;
    if (m_Scale > 0)
        graphic->Draw(*this, sighting.rect);
}

// Needs at least one vertex. Gives the bounds in pixels, or nothing if every vertex is wholly
// transparent.
std::optional<Rect> Renderer::BoundsOf(std::span<const Vertex> vertices) const
{
    Rect bounds{vertices[0].position, vertices[0].position};
    float alpha = 0;
    for (const Vertex& vertex : vertices) {
        bounds = Union(bounds, {vertex.position, vertex.position});
        alpha = std::max(alpha, vertex.color.a);
    }
    return alpha > 0 ? std::optional(m_ToPixels.Bounds(bounds)) : std::nullopt;
}

// Scaling and mirroring pass, turning and skewing do not. The corners must go round with a
// horizontal side first, as in (0, 0), (4, 0), (4, 3), (0, 3).
bool Renderer::IsUprightRectangle(std::span<const Vertex> vertices) const
{
    if (vertices.size() != 4 || m_ToPixels.xAxis.y != 0 || m_ToPixels.yAxis.x != 0)
        return false;
    const Vec2 first = vertices[0].position;
    const Vec2 third = vertices[2].position;
    return vertices[1].position == Vec2{third.x, first.y} && vertices[3].position == Vec2{first.x, third.y};
}

// Screens lie over whole worlds that are still switched on, and filling pixels is most of what a frame costs.
void Renderer::HideWhatIsBehind(const Rect& cover)
{
    const Rect generous = cover.Grown(0.25f);
    // Whatever has been recorded so far lies behind the cover. Its batches are marked rather than
    // removed, which leaves the vertex and index ranges of the others as they are.
    for (Batch& batch : m_Batches)
        batch.hidden |= generous.Contains(batch.bounds.min) && generous.Contains(batch.bounds.max);
    // The batches are hidden in any case, but only a rectangle that fills its sighting's clip is
    // remembered for the next recording.
    if (!generous.Contains(m_Clip.min) || !generous.Contains(m_Clip.max))
        return;
    const auto area = [](const Rect& rect) { return rect.Width() * rect.Height(); };
    // Of two equally large covers the later wins, as it lies further in front and hides more.
    if (area(cover) >= area(m_NewCover.bounds))
        m_NewCover = {&m_Recording->node, cover, m_ToPixels.Bounds(m_Recording->rect)};
    // The expected sighting must again hide all that the old cover hid; if it has shrunk, what was
    // skipped may now be in view.
    m_CoverKept |= m_Recording == m_ExpectedCover && generous.Contains(m_Cover.bounds.min)
        && generous.Contains(m_Cover.bounds.max);
}

void Renderer::Triangles(Sprite sprite, std::span<const Vertex> vertices, std::span<const int> indexes, Ink ink,
                         float magnify)
{
    const auto bounds = indexes.empty() ? std::nullopt : BoundsOf(vertices);
    if (!bounds)
        return;
    // What is not in view yet is only announced to the cache, and nothing is appended.
    if (m_Ahead || !bounds->Overlaps(m_Clip))
        return m_Textures.Expect(sprite, ink, magnify * m_Scale);
    const auto [texture, area, opaque, outline] = m_Textures.Get(sprite, ink, magnify * m_Scale);
    if (!texture)
        return;

    const Rect shown = bounds->Intersection(m_Clip);
    // Only if picture, tint and vertices are all opaque can blending be left out and the things
    // behind be dropped.
    const bool solid = opaque && ink != Ink::Glow && m_Tint.a >= 1
        && std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
    // Going through all batches is kept for rectangles wider than half the clip.
    if (solid && shown.Width() > m_Clip.Width() / 2 && IsUprightRectangle(vertices))
        HideWhatIsBehind(shown);
    const bool sliced = sprite && sprite.GetDrawing()->IsSliced();
    if (!solid && !sliced && outline.Trims() && Trim(vertices, indexes, outline)) {
        // Nothing is left if the quad shows only the transparent part of the picture, and then
        // there is nothing to draw.
        if (!m_Trimmed.empty())
            Append(texture, area, m_Textures.BlendMode(ink), m_Trimmed, m_TrimmedIndexes, shown, false);
        return;
    }
    Append(texture, area, solid ? SDL_BLENDMODE_NONE : m_Textures.BlendMode(ink), vertices, indexes, shown, sliced);
}

// A quad of one colour, whose corners lie at the corners of a rectangle of the picture, is cut down to the picture's
// outline. Answers whether it was such a quad.
bool Renderer::Trim(std::span<const Vertex> vertices, std::span<const int> indexes, const Outline& outline)
{
    if (vertices.size() != 4 || !std::ranges::equal(indexes, std::array{0, 1, 2, 0, 2, 3}))
        return false;
    // The v of a vertex counts from the bottom, an outline from the top.
    const auto texel = [](const Vertex& vertex) { return Vec2{vertex.uv.x, 1 - vertex.uv.y}; };
    const Vec2 origin = texel(vertices[0]);
    const Vec2 across = texel(vertices[1]) - origin;
    const Vec2 down = texel(vertices[3]) - origin;
    const Vec2 far = texel(vertices[2]);
    const Vec2 sideways = vertices[1].position - vertices[0].position;
    const Vec2 onwards = vertices[3].position - vertices[0].position;
    const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-3f; };
    // The sides must run along the picture's axes, so that each texture coordinate alone gives the
    // share along its side. Neither may have length zero, as both are divided by below.
    if (across.y != 0 || down.x != 0 || across.x == 0 || down.y == 0 || !near(far, origin + across + down)
        || !near(vertices[2].position, vertices[0].position + sideways + onwards)
        || std::ranges::any_of(vertices, [&](const Vertex& vertex) { return vertex.color != vertices[0].color; }))
        return false;

    const Outline::Polygon kept = outline.Clip({{origin, origin + across, far, origin + down}, 4});
    m_Trimmed.clear();
    m_TrimmedIndexes.clear();
    for (int i = 0; i < kept.size; ++i) {
        const Vec2 t = kept.points[i];
        // Turns a texture position back into a place on the quad: with the origin at 0.2 and 0.4
        // across, 0.3 lies a quarter of the way along.
        const Vec2 share{(t.x - origin.x) / across.x, (t.y - origin.y) / down.y};
        m_Trimmed.push_back(
            {vertices[0].position + sideways * share.x + onwards * share.y, {t.x, 1 - t.y}, vertices[0].color});
        // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4.
        if (i >= 2)
            m_TrimmedIndexes.insert(m_TrimmedIndexes.end(), {0, i - 1, i});
    }
    return true;
}

const TextBlock* Renderer::Text(const std::shared_ptr<const TextBlock>& block, Vec2 at, float alpha,
                                const TextBlock* standIn, Vec2 standInAt)
{
    const Color color = Color::White().WithAlpha(alpha);
    const auto quad = [&](const TextBlock& shown, Vec2 topLeft, Vec2 size) {
        // The bitmap reaches beyond the block by its margin on every side, so the quad starts that
        // much further up and left.
        const Vec2 corner = topLeft + Vec2{-shown.Margin(), shown.Margin()};
        return std::array<Vertex, 4>{{{corner, {0, 1}, color},
                                      {corner + Vec2{size.x, 0}, {1, 1}, color},
                                      {corner + Vec2{size.x, -size.y}, {1, 0}, color},
                                      {corner + Vec2{0, -size.y}, {0, 0}, color}}};
    };
    const auto outline = [&](const TextBlock& shown, Vec2 topLeft) {
        return BoundsOf(quad(shown, topLeft, shown.Size() + Vec2{2, 2} * shown.Margin()));
    };
    const auto bounds = outline(*block, at);
    if (!bounds)
        return nullptr;
    if (m_Ahead || !bounds->Overlaps(m_Clip))
        return m_Textures.Expect(block, m_Scale) ? block.get() : nullptr;
    const auto [texture, area, size, shown] = m_Textures.Get(block, m_Scale, standIn);
    if (!texture)
        return nullptr;
    const Vec2 topLeft = shown == block.get() ? at : standInAt;
    // The bounds exist here, because the same alpha has already given some for the block itself.
    Append(texture, area, m_Textures.BlendMode(Ink::Plain), quad(*shown, topLeft, size), std::array{0, 1, 2, 0, 2, 3},
           outline(*shown, topLeft)->Intersection(m_Clip), true);
    return shown;
}

// Texts and frames are snapped to whole pixels while they are upright and unscaled, which keeps their edges crisp.
void Renderer::Append(SDL_Texture* texture, const Rect& area, SDL_BlendMode blend, std::span<const Vertex> vertices,
                      std::span<const int> indexes, const Rect& bounds, bool snap)
{
    const Vec2 low = Rounded(m_Clip.min);
    const Vec2 high = Rounded(m_Clip.max);
    const SDL_Rect clip{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                        static_cast<int>(high.y - low.y)};
    const Batch* last = m_Batches.empty() ? nullptr : &m_Batches.back();
    // A batch goes on only while texture, blend mode and clip stay the same. A hidden one is not
    // continued, as what is added now lies in front of the cover and would vanish with it.
    if (!last || last->hidden || last->texture != texture || last->blend != blend
        || !SDL_RectEquals(&last->clip, &clip))
        m_Batches.push_back(
            {texture, blend, clip, static_cast<int>(m_Vertices.size()), static_cast<int>(m_Indexes.size()), bounds});
    m_Batches.back().bounds = Union(m_Batches.back().bounds, bounds);

    // Indexes count from the batch's first vertex, as Submit passes a pointer to it: in a batch
    // from vertex 100, with 108 vertices so far, 0 1 2 become 8 9 10.
    const int base = static_cast<int>(m_Vertices.size()) - m_Batches.back().firstVertex;
    for (const int index : indexes)
        m_Indexes.push_back(base + index);

    snap = snap && m_Scale == 1 && m_ToPixels.xAxis.y == 0;
    for (const Vertex& vertex : vertices) {
        // The small nudge sends positions that land just under a half, such as 10.499, the same
        // way as 10.5, so that rounding noise does not shift an edge by a pixel.
        const Vec2 p = snap ? Rounded(m_ToPixels(vertex.position) + Vec2{0.01f, 0.01f}) : m_ToPixels(vertex.position);
        const Color c = vertex.color * m_Tint;
        // Premultiplied textures need vertex colours multiplied by their alpha too: full red at
        // alpha 0.5 becomes red 128 and alpha 128.
        const float weight = m_Textures.IsPremultiplied() ? Clamp01(c.a) : 1;
        const auto byte = [](float channel) { return Uint8(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0); };
        // Clamped, so that no vertex reaches past the picture's own area, which may be just a part
        // of the texture.
        const Vec2 uv = area.At({Clamp01(vertex.uv.x), Clamp01(1 - vertex.uv.y)});
        m_Vertices.push_back(
            {{p.x, p.y}, {byte(c.r * weight), byte(c.g * weight), byte(c.b * weight), byte(c.a)}, {uv.x, uv.y}});
    }
}

void Renderer::Submit()
{
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, 0x20, 0x0c, 0x28, 255);
    SDL_RenderClear(m_Renderer);
    for (std::size_t i = 0; i < m_Batches.size(); ++i) {
        const Batch& batch = m_Batches[i];
        // A batch ends where the next begins, hidden or not, and the last one at the end of both
        // lists.
        const Batch end = i + 1 < m_Batches.size() ? m_Batches[i + 1]
                                                   : Batch{.firstVertex = static_cast<int>(m_Vertices.size()),
                                                           .firstIndex = static_cast<int>(m_Indexes.size())};
        // Hidden batches are passed over only here, because their starts still mark the end of the
        // batch before.
        if (batch.hidden || SDL_RectEmpty(&batch.clip))
            continue;
        SDL_RenderSetClipRect(m_Renderer, &batch.clip);
        SDL_SetTextureBlendMode(batch.texture, batch.blend);
        SDL_RenderGeometry(m_Renderer, batch.texture, &m_Vertices[batch.firstVertex],
                           end.firstVertex - batch.firstVertex, &m_Indexes[batch.firstIndex],
                           end.firstIndex - batch.firstIndex);
    }
}

} // namespace zanto
