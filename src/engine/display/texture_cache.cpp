#include "engine/display/texture_cache.h"

#include <cassert>
#include <utility>

namespace zanto {
namespace {

// Beside the kept copies the cache holds this many square units of sprites: 23 MB at 480 pixels across.
constexpr double Budget = 2.5e6;
constexpr int TextLifeFrames = 120;
constexpr int SweepFrames = 60;
// What was shown in this many drawn frames, three seconds at 60 a second, is in use and stays even over the budget:
// turbo throwing cycles through all the carnes' pictures every two seconds, which would otherwise be rasterised and
// uploaded anew on each round. A screen can show only so much in that time.
constexpr int InUseFrames = 180;
// Evicted textures of their own are kept this many pixels' worth until the next sweep, for bitmaps of the same size to
// take: the city's buildings come and go at one size, and a new texture costs the software renderer fresh memory to
// fault in on the main thread.
constexpr double SparePixels = 1e6;
// A picture asked for at a larger size this soon after a smaller one is growing.
constexpr int GrowFrames = 15;
constexpr auto UploadTime = std::chrono::microseconds(400);

int LevelOf(float magnify)
{
    return magnify > 0.01f ? std::clamp(static_cast<int>(std::ceil(2 * std::log2(magnify) - 0.4f)), -5, 4) : -5;
}

int TextLevelOf(float magnify)
{
    // A label that is still small, as when it bounces in, gets its full-size copy at once.
    return magnify < 1.2f ? 0 : LevelOf(magnify);
}

// A glow is the plain copy, blended differently.
Ink CopyInk(Ink ink)
{
    return ink == Ink::Glow ? Ink::Plain : ink;
}

float ScaleOf(int level)
{
    return std::exp2(static_cast<float>(level) / 2);
}

double AreaOf(const Drawing& drawing, int level)
{
    return drawing.size.x * drawing.size.y * std::exp2(level);
}

void Unpremultiply(Bitmap& bitmap)
{
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const auto channel = [&](int shift) { return (pixel >> shift & 255) * 255 / alpha << shift; };
        if (alpha != 0 && alpha != 255)
            pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer), m_Atlas(renderer)
{
    m_Premultiplied = SDL_SetRenderDrawBlendMode(renderer, BlendMode(Ink::Plain)) == 0;
    Upload(m_White, {1, 1, {0xffffffff}});
    m_White.stage = Stage::Made;
}

SDL_BlendMode TextureCache::BlendMode(Ink ink) const
{
    if (!m_Premultiplied)
        return ink == Ink::Glow ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendFactor kept = ink == Ink::Glow ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

bool TextureCache::BeginFrame(float pixelsPerUnit)
{
    const bool changed = std::exchange(m_Density, pixelsPerUnit) != pixelsPerUnit;
    if (changed) {
        // The old copies stay on show until their replacements come.
        m_Workers.DropWaiting();
        const auto dropped = [this](Copy& copy) {
            if (copy.IsReady())
                return false;
            SetStage(copy, Stage::Ordered);
            return true;
        };
        for (auto& [drawing, copies] : m_Sprites)
            std::erase_if(copies, dropped);
        for (auto& [request, copies] : m_Texts)
            std::erase_if(copies, dropped);
    }
    m_Lacking = m_LackingText = m_Blurred = false;
    for (const auto until = Clock::now() + UploadTime; Clock::now() < until;) {
        auto job = m_Workers.Take({});
        if (!job)
            break;
        Receive(std::move(*job));
    }
    if (++m_Frame % SweepFrames == 0)
        Evict();
    CheckWaits();
    return changed;
}

void TextureCache::Keep(const Drawing& drawing, float magnify)
{
    Request(drawing, Ink::Plain, LevelOf(magnify), false).kept = true;
}

void TextureCache::SetStage(Copy& copy, Stage stage)
{
    m_Waits.Count(copy.stage, -1);
    m_Waits.Count(stage, 1);
    copy.stage = stage;
}

void TextureCache::CheckWaits() const
{
#ifndef NDEBUG
    Waits counted;
    const auto count = [&](const auto& table) {
        for (const auto& [key, copies] : table) {
            for (const Copy& copy : copies)
                counted.Count(copy.stage, 1);
        }
    };
    count(m_Sprites);
    count(m_Texts);
    assert(counted == m_Waits && "a copy changed stage behind SetStage's back");
#endif
}

std::vector<TextureCache::Copy>& TextureCache::CopiesOf(const Drawing& drawing)
{
    // Particles and tiles ask for the same picture many times in a row. A picture's entry is never erased, and the
    // map's entries stay where they are as it grows.
    if (m_LastDrawing != &drawing) {
        m_LastDrawing = &drawing;
        m_LastCopies = &m_Sprites[&drawing];
    }
    return *m_LastCopies;
}

int TextureCache::GrownLevel(const Drawing& drawing, int level)
{
    // A picture that grows into view, as a filling that lands with a plop, would ask for a larger copy every frame or
    // two. Once it is seen to grow, it is made an octave larger, up to its natural size, which is as good as the right
    // copy the rest of the way. One asked for a little smaller soon after a larger one makes do with that.
    auto& [asked, when] = m_Asked.try_emplace(&drawing, level, m_Frame - GrowFrames - 1).first->second;
    if (m_Frame - when <= GrowFrames) {
        if (level > asked)
            level = std::max(level, std::min(level + 2, 0));
        else if (asked - level <= 2)
            level = asked;
    }
    asked = level;
    when = m_Frame;
    return level;
}

TextureCache::Copy& TextureCache::Request(const Drawing& drawing, Ink ink, int level, bool urgent)
{
    if (urgent)
        level = GrownLevel(drawing, level);
    const RasterJob job{&drawing, ink, level, m_Density * ScaleOf(level)};
    auto& copies = CopiesOf(drawing);
    const auto known = std::ranges::find_if(
        copies, [&](const Copy& copy) { return copy.ink == ink && copy.level == level && copy.density == m_Density; });
    if (known == copies.end()) {
        Copy& copy = copies.emplace_back(Copy{.ink = ink, .level = level, .density = m_Density, .lastUsed = m_Frame});
        if (urgent)
            SetStage(copy, Stage::Urgent);
        m_Workers.Add(job, urgent);
        return copy;
    }
    if (urgent && known->stage == Stage::Ordered) {
        SetStage(*known, Stage::Urgent);
        m_Workers.Hurry(job);
    }
    return *known;
}

void TextureCache::Receive(RasterJob job)
{
    std::vector<Copy>* copies = nullptr;
    if (job.text) {
        if (const auto found = m_Texts.find(job.text->Request()); found != m_Texts.end())
            copies = &found->second;
    } else if (const auto found = m_Sprites.find(job.drawing); found != m_Sprites.end()) {
        copies = &found->second;
    }
    if (!copies)
        return;
    // A text's copies are all plain.
    const auto waiting = std::ranges::find_if(*copies, [&](const Copy& copy) {
        return !copy.IsReady() && copy.ink == job.ink && copy.level == job.level
            && copy.density * ScaleOf(copy.level) == job.pixelsPerUnit;
    });
    if (waiting == copies->end())
        return;
    SetStage(*waiting, Stage::Made);
    waiting->opaque = job.opaque;
    waiting->outline = job.outline;
    waiting->bitmap = std::move(job.result);
    // What stood in for it from another density goes.
    std::erase_if(*copies, [&](const Copy& copy) { return copy.ink == job.ink && copy.density != m_Density; });
}

void TextureCache::WaitForUrgent(Clock::time_point deadline, bool sharp)
{
    // A frame that lacks only texts does not wait for the sprites that were asked for ahead, which may take long.
    const bool all = sharp || m_Lacking;
    const auto waiting = [&] { return all ? m_Waits.urgent : m_Waits.needed; };
    // Rather than idle, this thread takes a share of the texts.
    while (waiting() > 0 && Clock::now() < deadline) {
        if (auto job = m_Workers.Take({}))
            Receive(std::move(*job));
        else if (!m_Workers.HelpWithText()) {
            if (auto waited = m_Workers.Take(deadline))
                Receive(std::move(*waited));
        }
    }
    m_Lacking = m_LackingText = m_Blurred = false;
    CheckWaits();
}

void TextureCache::Upload(Copy& copy, Bitmap bitmap)
{
    if (!m_Premultiplied)
        Unpremultiply(bitmap);
    copy.pixels = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    copy.place = m_Atlas.Place(bitmap);
    if (!copy.place) {
        copy.texture = SpareOrNewTexture(bitmap.width, bitmap.height);
        SDL_UpdateTexture(copy.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    }
    m_Workers.Discard(std::move(bitmap.pixels));
}

void TextureCache::Show(Copy& copy)
{
    // A bitmap with no pixels, as of an empty text, shows nothing.
    if (!copy.Texture() && !copy.bitmap.pixels.empty())
        Upload(copy, std::exchange(copy.bitmap, {}));
}

TextureCache::OwnTexture TextureCache::SpareOrNewTexture(int width, int height)
{
    const auto spare =
        std::ranges::find_if(m_Spares, [&](const Spare& it) { return it.width == width && it.height == height; });
    if (spare != m_Spares.end()) {
        OwnTexture texture = std::move(spare->texture);
        m_Spares.erase(spare);
        return texture;
    }
    OwnTexture texture(
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

int TextureCache::Distance(const Copy& copy, int level) const
{
    // A copy up to an octave too large is as good as the right one; one too small shows its blur.
    const int above = copy.level - level;
    return (above >= 0 ? above : 3 - 2 * above) + (copy.density == m_Density ? 0 : 100);
}

std::pair<TextureCache::Copy*, int> TextureCache::Nearest(std::vector<Copy>& copies, Ink ink, int level)
{
    Copy* best = nullptr;
    int nearest = 0;
    for (Copy& copy : copies) {
        if (!copy.IsReady() || copy.ink != ink)
            continue;
        if (const int distance = Distance(copy, level); !best || distance < nearest) {
            best = &copy;
            nearest = distance;
        }
    }
    if (best)
        best->lastUsed = m_Frame;
    return {best, nearest};
}

std::pair<TextureCache::Copy*, bool> TextureCache::Nearest(const Drawing& drawing, Ink ink, int level)
{
    const auto [best, distance] = Nearest(CopiesOf(drawing), ink, level);
    return {best, best && distance <= 2};
}

void TextureCache::Expect(Sprite sprite, Ink ink, float magnify)
{
    if (sprite && !Nearest(*sprite.GetDrawing(), CopyInk(ink), LevelOf(magnify)).second)
        Request(*sprite.GetDrawing(), CopyInk(ink), LevelOf(magnify), true);
}

TextureCache::SpriteTexture TextureCache::Get(Sprite sprite, Ink ink, float magnify)
{
    if (!sprite)
        return {m_White.Texture(), m_White.Area(), true, {}};
    const auto [best, good] = Nearest(*sprite.GetDrawing(), CopyInk(ink), LevelOf(magnify));
    if (best)
        Show(*best);
    // Taken by value, as asking for a better copy may move this one.
    const SpriteTexture found{best ? best->Texture() : nullptr, best ? best->Area() : Rect{}, best && best->opaque,
                              best ? best->outline : Outline()};
    if (!good) {
        (best ? m_Blurred : m_Lacking) = true;
        Request(*sprite.GetDrawing(), CopyInk(ink), LevelOf(magnify), true);
    }
    return found;
}

std::pair<TextureCache::Copy*, bool> TextureCache::NearestText(std::vector<Copy>& copies, int level, float magnify)
{
    // A larger copy serves a label that is being scaled, but one at rest is drawn at its own size, which is crisper.
    Copy* best = Nearest(copies, Ink::Plain, level).first;
    if (!best)
        return {nullptr, false};
    const int above = best->level - level;
    return {best, best->density == m_Density && (above == 0 || (above > 0 && magnify != 1))};
}

std::pair<TextureCache::Copy*, bool> TextureCache::Text(const std::shared_ptr<const TextBlock>& block, float magnify)
{
    const int level = TextLevelOf(magnify);
    auto& copies = m_Texts[block->Request()];
    const auto found = NearestText(copies, level, magnify);
    if (found.second)
        return found;

    const float pixelsPerUnit = m_Density * ScaleOf(level);
    const RasterJob job{
        .drawing = nullptr, .ink = Ink::Plain, .level = level, .pixelsPerUnit = pixelsPerUnit, .text = block};
    const auto waiting = std::ranges::find_if(
        copies, [&](const Copy& copy) { return !copy.IsReady() && copy.level == level && copy.density == m_Density; });
    if (waiting != copies.end()) {
        if (waiting->stage == Stage::Ordered) {
            SetStage(*waiting, Stage::Urgent);
            m_Workers.Hurry(job);
        }
        return found;
    }
    Copy& copy = copies.emplace_back(Copy{.level = level, .density = m_Density, .lastUsed = m_Frame});
    if (!block->RasterisesOffThread()) {
        copy.bitmap = block->Rasterise(pixelsPerUnit);
        SwapRedAndBlue(copy.bitmap);
        SetStage(copy, Stage::Made);
        return NearestText(copies, level, magnify);
    }
    SetStage(copy, Stage::Urgent);
    m_Workers.Add(job, true);
    // The vector may have moved.
    return NearestText(copies, level, magnify);
}

bool TextureCache::Expect(const std::shared_ptr<const TextBlock>& block, float magnify)
{
    return Text(block, magnify).first != nullptr;
}

TextureCache::TextTexture TextureCache::Get(const std::shared_ptr<const TextBlock>& block, float magnify,
                                            const TextBlock* standIn)
{
    auto [best, good] = Text(block, magnify);
    const TextBlock* shown = block.get();
    if (!best && standIn) {
        if (const auto found = m_Texts.find(standIn->Request()); found != m_Texts.end()) {
            best = NearestText(found->second, TextLevelOf(magnify), magnify).first;
            shown = standIn;
        }
    }
    if (!good)
        (best ? m_Blurred : m_LackingText) = true;
    if (!best) {
        // Text() has just ordered it.
        for (Copy& copy : m_Texts[block->Request()]) {
            if (copy.stage == Stage::Urgent && copy.level == TextLevelOf(magnify) && copy.density == m_Density)
                SetStage(copy, Stage::Needed);
        }
    }
    if (!best)
        return {nullptr, {}, {}, nullptr};
    Show(*best);
    return {best->Texture(), best->Area(), best->pixels / (best->density * ScaleOf(best->level)), shown};
}

void TextureCache::Evict()
{
    // Spares that no bitmap took since the last sweep go.
    m_Spares.clear();
    // A copy on order is kept until it comes, as the count of urgent ones waits for it.
    for (auto text = m_Texts.begin(); text != m_Texts.end();) {
        std::erase_if(text->second,
                      [&](const Copy& copy) { return copy.IsReady() && m_Frame - copy.lastUsed > TextLifeFrames; });
        text = text->second.empty() ? m_Texts.erase(text) : std::next(text);
    }
    // Sprites held or on order at this density, beside the kept copies
    double held = 0;
    for (const auto& [drawing, copies] : m_Sprites) {
        for (const Copy& copy : copies) {
            if (!copy.kept && copy.density == m_Density)
                held += AreaOf(*drawing, copy.level);
        }
    }
    if (held <= Budget)
        return;

    std::vector<std::pair<long long, double>> ages;
    for (const auto& [drawing, copies] : m_Sprites) {
        for (const Copy& copy : copies) {
            if (!copy.kept)
                ages.emplace_back(copy.lastUsed, AreaOf(*drawing, copy.level));
        }
    }
    std::ranges::sort(ages);
    double excess = held - Budget * 0.9;
    const auto last = std::ranges::find_if(ages, [&](const auto& age) { return (excess -= age.second) <= 0; });
    const long long cutOff = std::min(last == ages.end() ? m_Frame : last->first, m_Frame - InUseFrames);

    double sparedPixels = 0;
    for (auto& [drawing, copies] : m_Sprites) {
        for (auto copy = copies.begin(); copy != copies.end();) {
            if (!copy->IsReady() || copy->kept || copy->lastUsed > cutOff || held <= Budget * 0.9) {
                ++copy;
                continue;
            }
            if (copy->density == m_Density)
                held -= AreaOf(*drawing, copy->level);
            if (const double pixels = copy->pixels.x * copy->pixels.y;
                copy->texture && sparedPixels + pixels <= SparePixels) {
                sparedPixels += pixels;
                m_Spares.push_back(
                    {std::move(copy->texture), static_cast<int>(copy->pixels.x), static_cast<int>(copy->pixels.y)});
            }
            copy = copies.erase(copy);
        }
    }
}

} // namespace zanto
