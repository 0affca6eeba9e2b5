#include "engine/text/text_block.h"

#include "engine/draw/canvas_2d.h"
#include "engine/text/rich_text.h"

#include <pango/pangocairo.h>

#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

namespace zanto {
namespace {

// As shares of the font size. Lines are spaced by these and not by the fonts' own metrics, so that a line with a
// fallback glyph or an icon in it sits where any other would.
constexpr float NaturalLine = 1.26f;
constexpr float HalfCapital = 0.35f;
constexpr float IconHeight = 1.2f;
constexpr float IconGap = 0.06f;
constexpr float KoreanWordGap = 0.12f;

constexpr std::string_view IconCharacter = "\uFFFC";

// The fonts are shared by every thread that uses them, and the library beneath them keeps only so many font files open:
// laying out a text on one thread can close the file that another is reading a glyph's outline from. So whatever asks
// a font for anything holds this lock: a worker only while it traces its glyphs, and not while it fills them.
std::recursive_mutex& FontLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// Metrics are not hinted, so one layout serves at every pixel density.
PangoContext* Context()
{
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

// Every text is shaped at this one size and scaled, which keeps a single font in memory for each face.
constexpr float ShapingSize = 64;

// Holds two words together without a glyph, in as many bytes as a phrase mark.
constexpr std::string_view WordJoiner = "\u2060";
static_assert(WordJoiner.size() == PhraseBreak.size());

void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end)
{
    attribute->start_index = guint(begin);
    attribute->end_index = guint(end);
    pango_attr_list_insert(list, attribute);
}

std::size_t ByteOfCharacter(std::string_view text, int character)
{
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        if (StartsCharacter(text[byte]) && !text.substr(byte).starts_with(PhraseBreak) && character-- == 0)
            return byte;
    }
    return text.size();
}

// Korean is broken at its spaces, like a Latin script, and not between syllables. The Latin face's space is too narrow
// to part words of square syllables, so it is widened.
void KeepWordsWhole(PangoAttrList* list, std::string_view text)
{
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        Insert(list, pango_attr_allow_breaks_new(FALSE), begin, end);
        if (text.substr(end).starts_with(' '))
            Insert(list, pango_attr_letter_spacing_new(static_cast<int>(KoreanWordGap * ShapingSize * PANGO_SCALE)),
                   end, end + 1);
        begin = end + 1;
    }
}

bool EndsPhrase(gunichar character, gunichar next)
{
    // The middle dot joins the words of a foreign name ("グラン・フィエスタ") and parts no phrase.
    if (character == 0x30FB)
        return false;
    const bool particleFollows = next >= 0x3041 && next <= 0x309F; // a hiragana particle: "「カルネ」を"
    switch (g_unichar_type(character)) {
    case G_UNICODE_OTHER_PUNCTUATION: return true;
    case G_UNICODE_CLOSE_PUNCTUATION:
    case G_UNICODE_FINAL_PUNCTUATION: return !particleFollows;
    default: return character == 0x200B || g_unichar_isspace(character);
    }
}

// Japanese and Chinese are broken between phrases only: where a text marks one with a zero-width space, after a blank
// and after punctuation. A text with no mark is broken as usual, so that nothing overflows.
void KeepPhrasesWhole(PangoAttrList* list, const std::string& text)
{
    if (text.find(PhraseBreak) == text.npos || !g_utf8_validate(text.data(), gssize(text.size()), nullptr))
        return;
    std::size_t phrase = 0;
    for (const char* at = text.c_str(); *at;) {
        const gunichar character = g_utf8_get_char(at);
        at = g_utf8_next_char(at);
        if (!*at || EndsPhrase(character, g_utf8_get_char(at))) {
            Insert(list, pango_attr_allow_breaks_new(FALSE), phrase, at - text.c_str());
            phrase = at - text.c_str();
        }
    }
}

// A word with a hyphen in it ("mets-y") stays on one line.
void KeepHyphenatedWordsWhole(PangoAttrList* list, const std::string& text)
{
    for (std::size_t hyphen = text.find('-'); hyphen != text.npos; hyphen = text.find('-', hyphen + 1)) {
        if (hyphen == 0 || hyphen + 1 >= text.size() || !g_utf8_validate(text.data(), gssize(text.size()), nullptr))
            continue;
        const char* after = text.c_str() + hyphen + 1;
        const char* before = g_utf8_prev_char(text.c_str() + hyphen);
        if (g_unichar_isalpha(g_utf8_get_char(before)) && g_unichar_isalpha(g_utf8_get_char(after)))
            Insert(list, pango_attr_allow_breaks_new(FALSE), hyphen, g_utf8_next_char(after) - text.c_str());
    }
}

// The first family, which sets the Latin text, at a weight.
PangoFont* FirstFace(const std::string& families, PangoWeight weight)
{
    static std::map<std::pair<std::string, int>, PangoFont*> faces;
    PangoFont*& face = faces[{families, weight}];
    if (!face) {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, families.substr(0, families.find(',')).c_str());
        pango_font_description_set_weight(font, weight);
        pango_font_description_set_absolute_size(font, ShapingSize * PANGO_SCALE);
        face = pango_context_load_font(Context(), font);
        pango_font_description_free(font);
    }
    return face;
}

// The ellipsis and the quotation marks of Japanese and Chinese fill a character's cell, centred in it, as the CJK face
// draws them for the language; the Latin face's sit low and narrow on the baseline.
bool IsCjkMark(gunichar character)
{
    return character == 0x2026 || character == 0x2025 || character == 0x2014
        || (character >= 0x2018 && character <= 0x201D);
}

void SetCjkMarksInCjkFace(PangoAttrList* list, const std::string& text, const std::string& families)
{
    const std::size_t comma = families.find(',');
    if (comma == families.npos || !g_utf8_validate(text.data(), gssize(text.size()), nullptr))
        return;
    const std::string cjk = families.substr(comma + 1);
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        if (!IsCjkMark(g_utf8_get_char(at)))
            continue;
        const std::size_t begin = at - text.c_str();
        const std::size_t end = g_utf8_next_char(at) - text.c_str();
        Insert(list, pango_attr_family_new(cjk.c_str()), begin, end);
        Insert(list, pango_attr_font_features_new("fwid"), begin, end); // Japanese quotes are proportional without it
    }
}

// The Latin face is heavier than its fallbacks' reading weight: what it lacks, or leaves to the CJK face, is set in a
// medium weight, which the CJK face has as regular where it has no medium.
void LightenFallback(PangoAttrList* list, const std::string& text, const std::string& families, PangoWeight weight,
                     bool cjkMarks)
{
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })
        || families.find(',') == families.npos || !g_utf8_validate(text.data(), gssize(text.size()), nullptr))
        return;
    PangoFont* first = FirstFace(families, weight);
    std::size_t foreign = text.npos;
    for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
        const std::size_t byte = at - text.c_str();
        const gunichar character = g_utf8_get_char(at);
        const bool lacking =
            *at && first && (!pango_font_has_char(first, character) || (cjkMarks && IsCjkMark(character)));
        if (lacking && foreign == text.npos)
            foreign = byte;
        if (!lacking && foreign != text.npos) {
            Insert(list, pango_attr_weight_new(PANGO_WEIGHT_MEDIUM), foreign, byte);
            foreign = text.npos;
        }
        if (!*at)
            break;
    }
}

} // namespace

struct TextBlock::Lines {
    struct Span {
        std::size_t begin;
        Color color;
        Sprite sprite;
        bool isIcon;
    };

    explicit Lines(const TextRequest& request)
    {
        const std::scoped_lock lock(FontLock());
        const TextStyle& style = request.style;
        PangoAttrList* attributes = pango_attr_list_new();
        std::string plain;
        for (const TextPiece& piece : ParseRichText(request.text)) {
            const std::size_t begin = plain.size();
            const bool isIcon = piece.sprite >= 0;
            plain += isIcon ? IconCharacter : piece.text;
            spans.push_back(
                {begin, piece.color.value_or(request.color), isIcon ? InlineSprite(piece.sprite) : Sprite{}, isIcon});
            // A colour of its own makes the piece a run of its own.
            Insert(attributes, pango_attr_foreground_new(guint16(spans.size()), 0, 0), begin, plain.size());
            if (isIcon) {
                const PangoRectangle room{0, 0,
                                          static_cast<int>((IconHeight + 2 * IconGap) * ShapingSize * PANGO_SCALE), 1};
                Insert(attributes, pango_attr_shape_new(&room, &room), begin, plain.size());
            }
        }
        hiddenFrom = request.visibleCharacters < 0 ? plain.size() : ByteOfCharacter(plain, request.visibleCharacters);
        Insert(attributes, pango_attr_foreground_alpha_new(1), hiddenFrom, plain.size());
        Insert(attributes, pango_attr_language_new(pango_language_from_string(style.font.language.c_str())), 0,
               plain.size());
        Insert(attributes, pango_attr_insert_hyphens_new(FALSE), 0, plain.size());
        const bool cjk = style.font.language == "ja" || style.font.language.starts_with("zh");
        if (style.font.language == "ko")
            KeepWordsWhole(attributes, plain);
        else if (cjk)
            KeepPhrasesWhole(attributes, plain);
        KeepHyphenatedWordsWhole(attributes, plain);
        if (cjk)
            SetCjkMarksInCjkFace(attributes, plain, style.font.families);

        // Titles and amounts take the heaviest weight of each face; reading text a lighter one.
        const PangoWeight weight = style.weight == Weight::Title ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_SEMIBOLD;
        if (style.weight == Weight::Reading)
            LightenFallback(attributes, plain, style.font.families, weight, cjk);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, style.font.families.c_str());
        pango_font_description_set_weight(font, weight);
        pango_font_description_set_absolute_size(font, ShapingSize * PANGO_SCALE);

        pango_context_set_base_dir(Context(), style.rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        layout = pango_layout_new(Context());
        pango_layout_set_auto_dir(layout, FALSE);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_text(layout, plain.data(), static_cast<int>(plain.size()));
        pango_layout_set_attributes(layout, attributes);
        pango_font_description_free(font);
        pango_attr_list_unref(attributes);
    }

    ~Lines()
    {
        const std::scoped_lock lock(FontLock());
        g_object_unref(layout);
    }

    static float Width(PangoLayoutLine* line)
    {
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        return static_cast<float>(logical.width) / PANGO_SCALE / ShapingSize;
    }

    // Calls visit(run, span, x, baseline) for every visible run; both are in font sizes from the top left, downwards.
    template <class Visit>
    void ForEachRun(const TextStyle& style, Visit visit) const
    {
        const float pitch = NaturalLine * style.lineSpacing;
        float baseline = pitch / 2 + HalfCapital;
        for (GSList* lines = pango_layout_get_lines_readonly(layout); lines; lines = lines->next, baseline += pitch) {
            auto* line = static_cast<PangoLayoutLine*>(lines->data);
            float x = (width - Width(line)) * static_cast<float>(style.align) / 2;
            for (GSList* runs = line->runs; runs; runs = runs->next) {
                auto* run = static_cast<PangoGlyphItem*>(runs->data);
                const auto offset = std::size_t(run->item->offset);
                if (offset < hiddenFrom)
                    visit(*run, *(std::ranges::upper_bound(spans, offset, {}, &Span::begin) - 1), x, baseline);
                x += static_cast<float>(pango_glyph_string_get_width(run->glyphs)) / PANGO_SCALE / ShapingSize;
            }
        }
    }

    PangoLayout* layout;
    std::vector<Span> spans;
    std::size_t hiddenFrom;
    float width = 0; // of the longest line, in font sizes
};

TextBlock::TextBlock(TextRequest request) : m_Request(std::move(request)), m_Lines(std::make_unique<Lines>(m_Request))
{
    const std::scoped_lock lock(FontLock());
    const TextStyle& style = m_Request.style;
    const float least = std::min(style.minSize, style.size);
    for (LayOut(style.size); !Fits() && m_FontSize > least;)
        LayOut(std::max(least, m_FontSize * 0.95f));
    m_Overflows = !Fits();
    // Paragraphs wrap apart, so each one's orphan is taken down on its own and the others keep their lines.
    for (int line = 1; !m_Overflows && line < LineCount(); ++line) {
        if (WordAlone(line))
            Rebalance(line);
    }

    // Labels are rasterised on the workers, but Pango is not made for threads: its Cairo font map belongs to the
    // thread that made it, and its fonts must be finalised there. So shaping and layout stay on this thread, and a
    // block is immutable once made, so that a worker only reads its glyphs, traces their paths under the font lock and
    // fills them with Cairo. Each Pango font makes its Cairo font lazily, which would
    // write to it from a worker: that is done here instead. The box of a missing glyph is drawn with a font that Pango
    // loads only when the box is drawn, so a block with one is rasterised on this thread. Lastly, whoever hands a
    // block to a worker must drop the last reference to it here (the texture cache gets its jobs back).
    m_OffThread = pango_layout_get_unknown_glyphs_count(m_Lines->layout) == 0;
    m_Lines->ForEachRun(style, [&](const PangoGlyphItem& run, const Lines::Span& span, float x, float baseline) {
        PangoFont* font = run.item->analysis.font;
        if (!span.isIcon)
            m_OffThread &= PANGO_IS_CAIRO_FONT(font) && pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
        if (!span.sprite)
            return;
        const Vec2 shape = span.sprite.Size() / std::max(span.sprite.Size().x, span.sprite.Size().y);
        const Vec2 centre{x + IconGap + IconHeight / 2, HalfCapital - baseline};
        m_Icons.push_back({span.sprite, Rect::Around(centre * m_FontSize, shape * IconHeight * m_FontSize)});
    });
}

TextBlock::~TextBlock() = default;

std::shared_ptr<const TextBlock> TextBlock::Share(TextRequest request)
{
    static std::unordered_map<TextRequest, std::weak_ptr<const TextBlock>> blocks;
    static std::size_t sweepAt = 64;
    std::weak_ptr<const TextBlock>& known = blocks[request];
    if (auto block = known.lock())
        return block;
    auto block = std::make_shared<const TextBlock>(std::move(request));
    known = block;
    if (blocks.size() >= sweepAt) {
        std::erase_if(blocks, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<std::size_t>(64, 2 * blocks.size());
    }
    return block;
}

void TextBlock::LayOut(float fontSize, float width)
{
    m_FontSize = fontSize;
    PangoLayout* layout = m_Lines->layout;
    const bool wraps = m_Request.style.wrap && m_Request.box.x > 0;
    pango_layout_set_width(
        layout,
        wraps ? static_cast<int>((width > 0 ? width : m_Request.box.x) / fontSize * ShapingSize * PANGO_SCALE) : -1);
    m_Lines->width = 0;
    for (GSList* lines = pango_layout_get_lines_readonly(layout); lines; lines = lines->next)
        m_Lines->width = std::max(m_Lines->width, Lines::Width(static_cast<PangoLayoutLine*>(lines->data)));
    m_Size =
        Vec2{m_Lines->width, static_cast<float>(LineCount()) * NaturalLine * m_Request.style.lineSpacing} * fontSize;
}

bool TextBlock::WordAlone(int line) const
{
    PangoLayout* layout = m_Lines->layout;
    const int lines = pango_layout_get_line_count(layout);
    if (line < 1 || line >= lines || !m_Request.style.wrap || m_Request.box.x <= 0)
        return false;
    const PangoLayoutLine* laid = pango_layout_get_line_readonly(layout, line);
    const char* text = pango_layout_get_text(layout);
    int count = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, &count);
    const auto first = g_utf8_pointer_to_offset(text, text + laid->start_index);
    auto end = g_utf8_pointer_to_offset(text, text + laid->start_index + laid->length);
    // A line of its own paragraph is no orphan, nor is one that the paragraph goes on after.
    if (first >= count || breaks[first].is_mandatory_break)
        return false;
    if (line + 1 < lines) {
        const PangoLayoutLine* next = pango_layout_get_line_readonly(layout, line + 1);
        const auto after = g_utf8_pointer_to_offset(text, text + next->start_index);
        if (after < count && !breaks[after].is_mandatory_break)
            return false;
    }
    while (end > first && breaks[end - 1].is_white)
        --end;
    // A Chinese phrase reads well on a line of its own; only a character or two there is left alone.
    if (m_Request.style.font.language.starts_with("zh")) {
        int shown = 0;
        for (auto at = first; at < end; ++at) {
            const gunichar character = g_utf8_get_char(g_utf8_offset_to_pointer(text, at));
            shown += !g_unichar_ispunct(character) && !breaks[at].is_white && character != 0x200B;
        }
        if (shown > 2)
            return false;
    }
    for (auto at = first + 1; at < end; ++at) {
        if (breaks[at].is_line_break)
            return false;
    }
    return true;
}

// Takes the word before an orphan down to it, where that needs no other line.
void TextBlock::Rebalance(int line)
{
    PangoLayout* layout = m_Lines->layout;
    const char* text = pango_layout_get_text(layout);
    int count = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, &count);
    const PangoLayoutLine* alone = pango_layout_get_line_readonly(layout, line);
    auto before = g_utf8_pointer_to_offset(text, text + alone->start_index);
    do
        --before;
    while (before > 0 && !breaks[before].is_line_break);
    if (before <= 0)
        return;

    const int lines = LineCount();
    const int orphan = alone->start_index;
    const auto end = std::size_t(alone->start_index) + std::size_t(alone->length);
    const Vec2 size = m_Size;
    const float width = m_Lines->width;
    const std::size_t glueFrom = g_utf8_offset_to_pointer(text, before) - text;
    // A line may break after a phrase mark whatever the attributes say, so the glued words of a Chinese text are
    // joined by a word joiner in its place, which takes as many bytes. Japanese takes a phrase alone on its last line
    // for an orphan, and is left as its texts were balanced.
    const std::string marked = text;
    std::string joined = marked;
    if (m_Request.style.font.language.starts_with("zh")) {
        for (std::size_t at = joined.find(PhraseBreak, glueFrom); at < end; at = joined.find(PhraseBreak, at))
            joined.replace(at, WordJoiner.size(), WordJoiner);
    }
    PangoAttrList* const kept = pango_attr_list_ref(pango_layout_get_attributes(layout));
    PangoAttrList* glued = pango_attr_list_copy(kept);
    Insert(glued, pango_attr_allow_breaks_new(FALSE), glueFrom, end);
    pango_layout_set_text(layout, joined.data(), static_cast<int>(joined.size()));
    pango_layout_set_attributes(layout, glued);
    pango_attr_list_unref(glued);
    LayOut(m_FontSize);
    if (LineCount() != lines || !Fits() || pango_layout_get_line_readonly(layout, line)->start_index >= orphan) {
        pango_layout_set_text(layout, marked.data(), static_cast<int>(marked.size()));
        pango_layout_set_attributes(layout, kept);
        m_Size = size;
        m_Lines->width = width;
    }
    pango_attr_list_unref(kept);
}

bool TextBlock::Fits() const
{
    // The room above a single line's capitals and below it may stick out; wrapped lines keep within the box.
    const float height = m_Size.y - (LineCount() == 1 ? 0.25f * m_FontSize : 0);
    const Vec2 box = m_Request.box;
    return (box.x <= 0 || m_Size.x <= box.x + 0.5f) && (box.y <= 0 || height <= box.y + 0.01f);
}

int TextBlock::LineCount() const
{
    const std::scoped_lock lock(FontLock());
    return pango_layout_get_line_count(m_Lines->layout);
}

std::string TextBlock::LineText(int line) const
{
    const std::scoped_lock lock(FontLock());
    const PangoLayoutLine* laid = pango_layout_get_line_readonly(m_Lines->layout, line);
    return laid ? std::string(pango_layout_get_text(m_Lines->layout) + laid->start_index, std::size_t(laid->length))
                : std::string();
}

Rect TextBlock::Ink() const
{
    Rect ink{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    const auto cover = [&ink](const Rect& part) {
        ink = {{std::min(ink.min.x, part.min.x), std::min(ink.min.y, part.min.y)},
               {std::max(ink.max.x, part.max.x), std::max(ink.max.y, part.max.y)}};
    };
    m_Lines->ForEachRun(
        m_Request.style, [&](const PangoGlyphItem& run, const Lines::Span& span, float x, float baseline) {
            PangoRectangle glyphs;
            pango_glyph_string_extents(run.glyphs, run.item->analysis.font, &glyphs, nullptr);
            if (span.isIcon || glyphs.width <= 0 || glyphs.height <= 0)
                return;
            const float unitsPerPango = m_FontSize / ShapingSize / PANGO_SCALE;
            const Vec2 topLeft{x * m_FontSize + static_cast<float>(glyphs.x) * unitsPerPango,
                               -baseline * m_FontSize - static_cast<float>(glyphs.y) * unitsPerPango};
            const Vec2 size = Vec2{static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)} * unitsPerPango;
            cover({{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}});
        });
    for (const Icon& icon : m_Icons)
        cover(icon.rect);
    return ink.min.x <= ink.max.x ? ink : Rect{};
}

int TextBlock::ForeignGlyphs() const
{
    const std::scoped_lock lock(FontLock());
    int count = pango_layout_get_unknown_glyphs_count(m_Lines->layout);
    m_Lines->ForEachRun(m_Request.style, [&](const PangoGlyphItem& run, const Lines::Span& span, float, float) {
        PangoFontDescription* font = pango_font_describe(run.item->analysis.font);
        if (!span.isIcon
            && m_Request.style.font.families.find(pango_font_description_get_family(font)) == std::string::npos)
            count += run.glyphs->num_glyphs;
        pango_font_description_free(font);
    });
    return count;
}

Bitmap TextBlock::Rasterise(float pixelsPerUnit) const
{
    const TextStyle& style = m_Request.style;
    const auto side = [&](float units) {
        return std::min(static_cast<int>(std::ceil((units + 2 * Margin()) * pixelsPerUnit)), 4096);
    };
    Bitmap bitmap{side(m_Size.x), side(m_Size.y)};
    const Canvas2D canvas(bitmap);
    cairo_t* cairo = canvas.cairo;
    cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
    cairo_translate(cairo, Margin(), Margin());
    const float unitsPerPoint = m_FontSize / ShapingSize;
    cairo_scale(cairo, unitsPerPoint, unitsPerPoint);

    // Each run's outlines are copied out under the lock, and stroked and filled after it.
    struct Run {
        cairo_path_t* path;
        Color color;
    };
    std::vector<Run> runs;
    {
        const std::scoped_lock lock(FontLock());
        m_Lines->ForEachRun(style, [&](const PangoGlyphItem& run, const Lines::Span& span, float x, float baseline) {
            if (span.isIcon)
                return;
            cairo_new_path(cairo);
            cairo_move_to(cairo, x * ShapingSize, baseline * ShapingSize);
            pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
            runs.push_back({cairo_copy_path(cairo), span.color});
        });
    }
    cairo_new_path(cairo);
    const auto use = [&](Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); };
    if (style.outline > 0) {
        for (const Run& run : runs)
            cairo_append_path(cairo, run.path);
        use(style.outlineColor);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cairo, 2 * style.outline * ShapingSize / style.size);
        cairo_stroke(cairo);
    }
    for (const Run& run : runs) {
        cairo_append_path(cairo, run.path);
        use(run.color);
        cairo_fill(cairo);
        cairo_path_destroy(run.path);
    }
    return bitmap;
}

void WarmUpText()
{
    for (const Weight weight : {Weight::Reading, Weight::Title})
        TextBlock({.text = "Taco", .style = {.weight = weight}});
}

} // namespace zanto

namespace {

template <class T>
void Mix(std::size_t& hash, const T& value)
{
    hash ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
}

} // namespace

std::size_t std::hash<zanto::TextRequest>::operator()(const zanto::TextRequest& request) const noexcept
{
    // What most often tells two requests apart; the rest is left to equality.
    std::size_t hash = std::hash<std::string>{}(request.text);
    for (const float number : {request.style.size, request.style.outline, request.box.x, request.box.y, request.color.r,
                               request.color.g, request.color.b})
        Mix(hash, number);
    Mix(hash, request.visibleCharacters);
    return hash;
}

#ifdef __SANITIZE_ADDRESS__
// Fontconfig holds on to each font it has matched by an offset, which the leak checker cannot follow. The D-Bus
// library keeps what it read on its first connection, the one that SDL's video makes, until the process ends: only the
// application may shut it down, and only once nothing else in the process uses it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1";
}
#endif
