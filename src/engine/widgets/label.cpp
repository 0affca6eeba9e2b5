#include "engine/widgets/label.h"

#include "engine/node.h"
#include "engine/text/text_block.h"

namespace zanto {

Label::Label(std::string text, TextStyle style, Color textColor) : style(std::move(style)), m_Text(std::move(text))
{
    color = textColor;
}

void Label::SetText(std::string_view text)
{
    m_Text = text;
    // What an empty label showed before must not stand in when it is written again.
    if (m_Text.empty()) {
        m_Block.reset();
        m_StandIn.reset();
    }
}

const TextBlock& Label::Block(Vec2 box) const
{
    // Fading is done when the block is drawn, so it costs no new one.
    const Color opaque = color.WithAlpha(1);
    const TextRequest* last = m_Block ? &m_Block->Request() : nullptr;
    if (!last || last->text != m_Text || Distance(last->box, box) > 0.01f || last->color != opaque
        || last->visibleCharacters != visibleCharacters || last->style != style) {
        // While a stand-in waits, the block that replaced it was never seen.
        if (!m_StandIn)
            m_StandIn = std::move(m_Block);
        m_Block = TextBlock::Share({m_Text, style, box, opaque, visibleCharacters});
    }
    return *m_Block;
}

Vec2 Label::Measure(std::string_view text, float width) const
{
    TextStyle unshrunk = style;
    unshrunk.minSize = style.size;
    return TextBlock({std::string(text), unshrunk, {width, 0}}).Size();
}

int Label::LineCount() const
{
    return Block(GetNode().Size()).LineCount();
}

bool Label::Overflows() const
{
    return Block(GetNode().Size()).Overflows();
}

namespace {

// The top left corner of a block in its rectangle.
Vec2 PlaceBlock(const TextBlock& block, const TextStyle& style, const Rect& rect)
{
    const Vec2 spare = rect.Size() - block.Size();
    return Vec2{rect.min.x + spare.x * static_cast<float>(style.align) / 2,
                rect.max.y - spare.y * static_cast<float>(style.vAlign) / 2};
}

} // namespace

Rect Label::InkIn(const Rect& rect) const
{
    const TextBlock& block = Block(rect.Size());
    const Rect ink = block.Ink();
    const Vec2 corner = PlaceBlock(block, style, rect);
    return ink.Size() == Vec2{} ? ink : Rect{corner + ink.min, corner + ink.max};
}

void Label::Draw(Painter& painter, const Rect& rect) const
{
    if (m_Text.empty() || color.a <= 0)
        return;
    const auto place = [&](const TextBlock& block) { return PlaceBlock(block, style, rect); };
    const TextBlock& block = Block(rect.Size());
    const TextBlock* shown =
        painter.Text(m_Block, place(block), color.a, m_StandIn.get(), m_StandIn ? place(*m_StandIn) : Vec2{});
    if (shown == &block)
        m_StandIn.reset();
    // The icons go with the glyphs that are seen.
    const TextBlock& iconed = shown ? *shown : block;
    const Vec2 at = place(iconed);
    for (const TextBlock::Icon& icon : iconed.Icons())
        painter.Quad(icon.sprite, {icon.rect.min + at, icon.rect.max + at}, Color::White().WithAlpha(color.a));
}

} // namespace zanto
