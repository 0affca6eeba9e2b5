/*
 * Packs small bitmaps into shared textures, in rows called shelves. Place frames a bitmap, has
 * Find reserve a spot and uploads the pixels there; the lease it returns gives the spot back
 * through Release when it is destroyed or overwritten. A lease knows its spot by page and shelf
 * index, which holds because pages are not removed and shelves go only from the end, once empty.
 * It also points at the atlas itself, which must therefore outlive it.
 */
#include "engine/display/atlas.h"

#include <algorithm>
#include <utility>

namespace zanto {
namespace {

// Each bitmap is framed by a copy of its edge pixels, so that filtering at its edge sees what it would at the edge of a
// texture of its own.
constexpr int Border = 1;
// Shelves are this much taller than their first bitmap, so that others of about its height fit beside it.
constexpr int ShelfStep = 4;

int ShelfHeight(int height)
{
    return std::min(Atlas::PageSize, (height + ShelfStep - 1) / ShelfStep * ShelfStep);
}

// Whether a bitmap belongs on a shelf: not one much taller than itself, as that would waste the row.
bool Suits(int shelfHeight, int height, bool empty)
{
    // For a framed height of 40, a shelf in use may be up to 54 high (40 + 10 + 4) and an empty
    // one up to 84.
    return shelfHeight >= height && shelfHeight <= (empty ? 2 * height : height + height / 4) + ShelfStep;
}

} // namespace

// The source is left without an atlas, so that only one of the two gives the place back.
Atlas::Lease::Lease(Lease&& other) noexcept
    : m_Atlas(std::exchange(other.m_Atlas, nullptr)), m_Page(other.m_Page), m_Shelf(other.m_Shelf), m_Rect(other.m_Rect)
{
}

Atlas::Lease& Atlas::Lease::operator=(Lease&& other) noexcept
{
    if (this != &other) {
        // Release reads the page, shelf and rectangle held so far, so it must run before they are
        // overwritten.
        if (m_Atlas)
            m_Atlas->Release(*this);
        m_Atlas = std::exchange(other.m_Atlas, nullptr);
        m_Page = other.m_Page;
        m_Shelf = other.m_Shelf;
        m_Rect = other.m_Rect;
    }
    return *this;
}

Atlas::Lease::~Lease()
{
    if (m_Atlas)
        m_Atlas->Release(*this);
}

SDL_Texture* Atlas::Lease::Texture() const
{
    return m_Atlas ? m_Atlas->m_Pages[m_Page].texture.get() : nullptr;
}

Rect Atlas::Lease::Area() const
{
    // A bitmap 32 wide at the page's left edge has a rectangle 34 wide, and its area runs from
    // 1/2048 to 33/2048.
    constexpr float size = PageSize;
    return {{static_cast<float>(m_Rect.x + Border) / size, static_cast<float>(m_Rect.y + Border) / size},
            {static_cast<float>(m_Rect.x + m_Rect.w - Border) / size,
             static_cast<float>(m_Rect.y + m_Rect.h - Border) / size}};
}

Atlas::Lease Atlas::Place(const Bitmap& bitmap)
{
    Lease lease;
    if (!Takes(bitmap) || bitmap.width <= 0 || bitmap.height <= 0)
        return lease;
    const int width = bitmap.width + 2 * Border;
    const int height = bitmap.height + 2 * Border;
    int page = 0;
    // If no page has room, page ends up as the index of the one added below.
    while (page < Pages() && !Find(m_Pages[page], width, height, lease))
        ++page;
    if (page == Pages()) {
        if (Pages() == MaxPages)
            return lease;
        SDL_Texture* texture =
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize);
        if (!texture)
            return lease;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        m_Pages.push_back({.texture = std::unique_ptr<SDL_Texture, Destroy>(texture)});
        if (!Find(m_Pages.back(), width, height, lease))
            return lease;
    }
    // From here on the lease counts as taken. The returns above hand back one without an atlas,
    // which releases nothing.
    lease.m_Atlas = this;
    lease.m_Page = page;

    std::vector<std::uint32_t>& framed = m_Framed;
    framed.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // The clamp repeats the first and last rows: a bitmap of 2 rows is framed from rows 0, 0,
        // 1, 1.
        const std::uint32_t* from = &bitmap.pixels[std::clamp(y - Border, 0, bitmap.height - 1) * bitmap.width];
        std::uint32_t* to = &framed[static_cast<std::size_t>(y) * width];
        std::fill(to, to + Border, from[0]);
        std::copy(from, from + bitmap.width, to + Border);
        std::fill(to + Border + bitmap.width, to + width, from[bitmap.width - 1]);
    }
    SDL_UpdateTexture(lease.Texture(), &lease.m_Rect, framed.data(), width * 4);
    return lease;
}

// On success the place is reserved and the lease knows its shelf and rectangle; on failure neither
// page nor lease has changed.
bool Atlas::Find(Page& page, int width, int height, Lease& lease)
{
    // The lowest shelf that suits, and where on it.
    Shelf* best = nullptr;
    int bestLeft = 0;
    for (Shelf& shelf : page.shelves) {
        if (!Suits(shelf.height, height, shelf.leased == 0) || (best && best->height <= shelf.height))
            continue;
        const auto gap = std::ranges::find_if(shelf.gaps, [&](const auto& free) { return free.second >= width; });
        if (gap != shelf.gaps.end()) {
            best = &shelf;
            bestLeft = gap->first;
        } else if (shelf.end + width <= PageSize) {
            best = &shelf;
            bestLeft = shelf.end;
        }
    }
    if (!best) {
        if (page.top + ShelfHeight(height) > PageSize)
            return false;
        best = &page.shelves.emplace_back(Shelf{.top = page.top, .height = ShelfHeight(height)});
        page.top += best->height;
        bestLeft = 0;
    }

    // No gap reaches the shelf's end, as Release folds such a gap into it, so a place that starts
    // there is a new one.
    if (bestLeft == best->end) {
        best->end += width;
    } else {
        const auto gap = std::ranges::find(best->gaps, bestLeft, &std::pair<int, int>::first);
        // Taking from the left keeps the gaps in order: 30 out of a gap at 100, 50 wide, leaves
        // one at 130, 20 wide.
        gap->first += width;
        gap->second -= width;
        if (gap->second == 0)
            best->gaps.erase(gap);
    }
    ++best->leased;
    lease.m_Shelf = static_cast<int>(best - page.shelves.data());
    lease.m_Rect = {bestLeft, best->top, width, height};
    return true;
}

void Atlas::Release(const Lease& lease)
{
    Page& page = m_Pages[lease.m_Page];
    Shelf& shelf = page.shelves[lease.m_Shelf];
    if (--shelf.leased == 0) {
        shelf.gaps.clear();
        shelf.end = 0;
        // Empty shelves at the bottom of the page go, so that a new one may have any height.
        while (!page.shelves.empty() && page.shelves.back().leased == 0) {
            // An empty shelf with a used one below it stays, because leases find their shelves by
            // index.
            page.top = page.shelves.back().top;
            page.shelves.pop_back();
        }
        return;
    }

    auto& gaps = shelf.gaps;
    auto at = gaps.insert(std::ranges::upper_bound(gaps, lease.m_Rect.x, {}, &std::pair<int, int>::first),
                          {lease.m_Rect.x, lease.m_Rect.w});
    // Touching gaps are joined. With gaps at 10 and 50, each 10 wide, giving back 20 to 50 makes
    // one from 10 to 60.
    if (const auto next = std::next(at); next != gaps.end() && at->first + at->second == next->first) {
        at->second += next->second;
        at = std::prev(gaps.erase(next));
    }
    if (at != gaps.begin()) {
        if (const auto previous = std::prev(at); previous->first + previous->second == at->first) {
            previous->second += at->second;
            at = std::prev(gaps.erase(at));
        }
    }
    // If the shelf then ends at 80 and 60 to 80 comes back, the gap grows to 10 to 80 and the end
    // drops to 10.
    if (at->first + at->second == shelf.end) {
        shelf.end = at->first;
        gaps.erase(at);
    }
}

} // namespace zanto
