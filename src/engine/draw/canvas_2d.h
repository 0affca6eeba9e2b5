#pragma once

#include "engine/draw/art_library.h"

#include <cairo.h>

namespace zanto {

// Lets Cairo draw into a bitmap, which it first clears to its size. Inside the engine only.
struct Canvas2D {
    explicit Canvas2D(Bitmap& bitmap)
    {
        bitmap.pixels.resize(std::size_t(bitmap.width) * bitmap.height);
        surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
        cairo = cairo_create(surface);
    }
    Canvas2D(const Canvas2D&) = delete;
    ~Canvas2D()
    {
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }

    cairo_surface_t* surface;
    cairo_t* cairo;
};

} // namespace zanto
