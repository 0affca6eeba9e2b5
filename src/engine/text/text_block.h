#pragma once

#include "engine/draw/art_library.h"
#include "engine/draw/sprite.h"
#include "engine/text/text_style.h"

#include <memory>

namespace zanto {

// Everything that decides how a text looks.
struct TextRequest {
    std::string text;
    TextStyle style;
    Vec2 box;
    Color color;
    int visibleCharacters = -1;

    bool operator==(const TextRequest&) const = default;
};

// A text laid out in lines and shrunk to its box. Its origin is its top left corner, with y up.
class TextBlock {
public:
    explicit TextBlock(TextRequest request);
    ~TextBlock();
    // The block of a request, which is any equal one still in use: a number that flies up from every tap is laid out
    // once. On the main thread only.
    static std::shared_ptr<const TextBlock> Share(TextRequest request);

    const TextRequest& Request() const { return m_Request; }
    Vec2 Size() const { return m_Size; }
    // What the glyphs and icons cover, without the outline round them, from the top left corner; empty for a text that
    // shows nothing.
    Rect Ink() const;
    float FontSize() const { return m_FontSize; }
    int LineCount() const;
    // The characters of a line as laid out, with its trailing blank.
    std::string LineText(int line) const;
    bool Overflows() const { return m_Overflows; }
    // How many glyphs are missing, or come from none of the style's own families.
    int ForeignGlyphs() const;

    struct Icon {
        Sprite sprite;
        Rect rect;
    };
    const std::vector<Icon>& Icons() const { return m_Icons; }

    // The glyphs with their outline, without the icons; it reaches Margin() units beyond the block on every side.
    Bitmap Rasterise(float pixelsPerUnit) const;
    // Whether Rasterise may run on another thread than the one that made the block, while this one goes on laying
    // out others. The block must still be destroyed on the thread that made it.
    bool RasterisesOffThread() const { return m_OffThread; }
    float Margin() const { return std::ceil(m_Request.style.outline + m_FontSize * 0.3f); }

private:
    struct Lines;

    // Wraps at the box's width, or at `width` where it is given.
    void LayOut(float fontSize, float width = 0);
    bool Fits() const;
    // The line is a single word that wrapping left at the end of its paragraph.
    bool WordAlone(int line) const;
    void Rebalance(int line);

    TextRequest m_Request;
    std::unique_ptr<Lines> m_Lines;
    Vec2 m_Size;
    float m_FontSize = 0;
    bool m_Overflows = false;
    bool m_OffThread = false;
    std::vector<Icon> m_Icons;
};

// Loads the fonts, so that the first label does not have to.
void WarmUpText();

} // namespace zanto

template <>
struct std::hash<zanto::TextRequest> {
    std::size_t operator()(const zanto::TextRequest& request) const noexcept;
};
