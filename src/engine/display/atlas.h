#pragma once

#include "engine/base/geometry.h"
#include "engine/draw/art_library.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace zanto {

// Small pictures and texts share a few large textures, so that a screen full of them is drawn in a few batches: a
// software renderer pays more for each batch than for the pixels of an icon. Inside the engine only.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int MaxPages = 1;
    // Larger bitmaps get textures of their own.
    static constexpr int MaxSide = 256;

    // A bitmap's place on a page, given back when the lease goes.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();

        explicit operator bool() const { return m_Atlas != nullptr; }
        SDL_Texture* Texture() const;
        // Where the bitmap lies on its page, from 0 to 1 and from the top left.
        Rect Area() const;

    private:
        friend class Atlas;
        Atlas* m_Atlas = nullptr;
        int m_Page = 0;
        int m_Shelf = 0;
        SDL_Rect m_Rect{}; // in pixels, with the border
    };

    explicit Atlas(SDL_Renderer* renderer) : m_Renderer(renderer) { }
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    static bool Takes(const Bitmap& bitmap) { return std::max(bitmap.width, bitmap.height) <= MaxSide; }
    // Copies pixels that are already in GL's byte order onto a page. The lease is empty if the bitmap is too large or
    // the pages are full.
    Lease Place(const Bitmap& bitmap);

    int Pages() const { return static_cast<int>(m_Pages.size()); }

private:
    struct Destroy {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    // A row of places of about one height, filled from the left. Places given back are used again.
    struct Shelf {
        int top;
        int height;
        int end = 0;                           // where the row's places end
        int leased = 0;                        // how many are out
        std::vector<std::pair<int, int>> gaps; // given back, as left and width, in order
    };
    struct Page {
        std::unique_ptr<SDL_Texture, Destroy> texture;
        std::vector<Shelf> shelves;
        int top = 0; // below the last shelf
    };

    bool Find(Page& page, int width, int height, Lease& lease);
    void Release(const Lease& lease);

    SDL_Renderer* m_Renderer;
    std::vector<Page> m_Pages;
    std::vector<std::uint32_t> m_Framed; // kept, so that uploads do not allocate
};

} // namespace zanto
