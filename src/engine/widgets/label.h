#pragma once

#include "engine/draw/graphic.h"
#include "engine/text/text_style.h"

namespace zanto {

// Rich text in its node's rectangle. It understands nested <color=#RRGGBBAA> or <color=white>, and <sprite=N>. A side
// of the rectangle that is 0 does not limit the text. Layout is done only when the text is drawn or measured.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, TextStyle style = {}, Color textColor = {});

    TextStyle style;
    // Only this many characters show, in the places they will finally have; negative for all.
    int visibleCharacters = -1;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);

    // The size that `text` would take unshrunk in this style, wrapped at `width` unless that is 0.
    Vec2 Measure(std::string_view text, float width = 0) const;
    int LineCount() const;
    // The text does not fit its rectangle even at the smallest size.
    bool Overflows() const;
    // Where the glyphs and icons are drawn, without their outline, in `rect` of this label's node; empty when none
    // show.
    Rect InkIn(const Rect& rect) const;

    void Draw(Painter& painter, const Rect& rect) const override;

private:
    const TextBlock& Block(Vec2 box) const;

    std::string m_Text;
    mutable std::shared_ptr<const TextBlock> m_Block;
    // The block last seen, until the glyphs of m_Block are ready
    mutable std::shared_ptr<const TextBlock> m_StandIn;
};

} // namespace zanto
