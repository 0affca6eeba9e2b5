/*
 * Turns a sprite name such as "ui/star" into a drawing, and a drawing into pixels. The part before
 * the last slash picks a sheet, which is read and indexed at its first use, and the rest picks an
 * element in it. Rasterising cuts that element and what it refers to out of the sheet's text and
 * has librsvg render the small document through Cairo. Sheets and placeholders stay in static maps
 * whose entries never move, so sprites can hold plain pointers to drawings.
 */
#include "engine/draw/art_library.h"

#include "engine/base/asset_error.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/draw/canvas_2d.h"
#include "engine/draw/sprite.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <array>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

namespace zanto {

// A sheet is kept as its text: a parsed tree of all the art would weigh several times as much.
struct ArtSheet {
    // The definitions are views into this text, so it must not change once parsed.
    std::string text;
    std::string style;
    std::unordered_map<std::string, std::string_view> definitions; // by every id in them
    std::map<std::string, Drawing, std::less<>> drawings;
};

namespace {

constexpr int LargestBitmap = 2048;
constexpr std::string_view Placeholder =
    R"(<rect x="1" y="1" width="30" height="30" rx="6" fill="#f0f" opacity=".5"/>)";

std::map<std::string, ArtSheet, std::less<>>& Sheets()
{
    static std::map<std::string, ArtSheet, std::less<>> sheets;
    return sheets;
}

// Numbers that are missing stay 0: "4 6" gives 4, 6, 0, 0, and an absent attribute gives four
// zeros, which for a slice means no borders.
std::array<float, 4> FourNumbers(const char* text)
{
    std::array<float, 4> numbers{};
    std::istringstream words(text);
    for (float& number : numbers)
        words >> number;
    return numbers;
}

// A nested id maps to the whole top-level definition around it, so a reference to an inner element
// brings in everything it stands in. The first use of an id wins.
void IndexIds(ArtSheet& sheet, pugi::xml_node node, std::string_view definition)
{
    if (const auto id = node.attribute("id"))
        sheet.definitions.emplace(id.value(), definition);
    for (const pugi::xml_node child : node.children())
        IndexIds(sheet, child, definition);
}

void AddDrawing(ArtSheet& sheet, std::string_view sheetName, pugi::xml_node node)
{
    const std::string id = node.attribute("id").value();
    const char* box = node.attribute("data-box").value();
    const auto [x, y, width, height] = FourNumbers(box);
    const auto [left, top, right, bottom] = FourNumbers(node.attribute("data-slice").value());
    // A box with too few numbers ends up here too: "0 0 32" leaves the height 0.
    if (!(width > 0 && height > 0))
        throw AssetError(fmt::format("art/{}.svg: {} has an empty box", sheetName, id));
    // The borders are listed left, top, right, bottom but stored by corner: "4 6 5 8" becomes
    // sliceMin {4, 8} and sliceMax {5, 6}.
    sheet.drawings[id] = {
        fmt::format("{}/{}", sheetName, id), {width, height}, {left, bottom}, {right, top}, &sheet, box};
}

void Parse(ArtSheet& sheet, std::string_view name)
{
    pugi::xml_document document;
    // The encoding is fixed so that the parser's offsets count the same bytes as the sheet's text.
    const auto parsed =
        document.load_buffer(sheet.text.data(), sheet.text.size(), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node defs = document.child("svg").child("defs");
    if (!parsed || !defs)
        throw AssetError(fmt::format("art/{}.svg: {}", name, parsed ? "has no definitions" : parsed.description()));
    sheet.style = document.child("svg").child_value("style");

    // A definition's text runs up to the next one. The parser knows where each element's name starts.
    const std::string_view text = sheet.text;
    for (const pugi::xml_node node : defs.children()) {
        const pugi::xml_node next = node.next_sibling();
        // One back from the name is the opening bracket. The last definition has no next one and
        // runs to the sheet's last closing defs tag.
        const std::size_t begin = node.offset_debug() - 1;
        const std::size_t end = next ? next.offset_debug() - 1 : text.rfind("</defs>");
        IndexIds(sheet, node, text.substr(begin, end - begin));
        if (node.attribute("data-box"))
            AddDrawing(sheet, name, node);
    }
}

const ArtSheet& LoadSheet(std::string_view name)
{
    if (const auto found = Sheets().find(name); found != Sheets().end())
        return found->second;
    std::string text = Assets::Read(fmt::format("art/{}.svg", name));
    // The text goes into the map's own entry before parsing, because the views and the drawings'
    // sheet pointers refer to that entry.
    ArtSheet& sheet = Sheets()[std::string(name)];
    sheet.text = std::move(text);
    Parse(sheet, name);
    return sheet;
}

// Appends the definition of `id` and all that it refers to, by href="#id" or url(#id).
void Gather(const ArtSheet& sheet, const std::string& id, std::set<const char*>& gathered, std::string& out);

void GatherReferences(const ArtSheet& sheet, std::string_view text, std::set<const char*>& gathered, std::string& out)
{
    // Other uses of '#', such as the colour in fill="#f0f", are passed over. From url(#glow) the
    // id is "glow", ended by the next quote or parenthesis.
    for (std::size_t at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
        const std::string_view before = text.substr(0, at);
        if (before.ends_with("href=\"") || before.ends_with("url("))
            Gather(sheet, std::string(text.substr(at + 1, text.find_first_of("\")", at) - at - 1)), gathered, out);
    }
}

void Gather(const ArtSheet& sheet, const std::string& id, std::set<const char*>& gathered, std::string& out)
{
    const auto found = sheet.definitions.find(id);
    // Definitions are told apart by where their text starts, not by id, so two ids inside one
    // definition add it once. Marking it before following its references also ends cycles. Unknown
    // ids are skipped.
    if (found == sheet.definitions.end() || !gathered.insert(found->second.data()).second)
        return;
    out += found->second;
    GatherReferences(sheet, found->second, gathered, out);
}

// An SVG document of one drawing alone, so that rasterising it does not parse the whole sheet.
std::string Document(const Drawing& drawing)
{
    std::string body(Placeholder);
    if (const ArtSheet* sheet = drawing.sheet) {
        const std::string id = drawing.name.substr(drawing.name.rfind('/') + 1);
        std::set<const char*> gathered;
        std::string definitions;
        Gather(*sheet, id, gathered, definitions);
        // The style goes into the document whole, so what it refers to must come along even if the
        // drawing does not use it.
        GatherReferences(*sheet, sheet->style, gathered, definitions);
        body = fmt::format(R"(<style>{}</style><defs>{}</defs><use href="#{}"/>)", sheet->style, definitions, id);
    }
    // The box is stretched to fill the bitmap, as its two sides are rounded and capped separately.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none">{}</svg>)",
                       drawing.box, body);
}

// Each missing name gets one lasting drawing that keeps the name. Having no sheet, it makes
// Document fall back to the placeholder's body.
const Drawing& PlaceholderFor(std::string_view name)
{
    static std::map<std::string, Drawing> placeholders;
    const std::string key(name);
    return placeholders.try_emplace(key, Drawing{.name = key, .size = {32, 32}, .box = "0 0 32 32"}).first->second;
}

} // namespace

const Drawing* FindDrawing(std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    if (slash == name.npos)
        return nullptr;
    const auto& drawings = LoadSheet(name.substr(0, slash)).drawings;
    const auto found = drawings.find(name.substr(slash + 1));
    return found == drawings.end() ? nullptr : &found->second;
}

std::vector<const Drawing*> AllDrawings()
{
    std::vector<const Drawing*> all;
    for (const std::string_view file : Assets::List("art")) {
        if (!file.ends_with(".svg"))
            continue;
        // Cuts "art/" and ".svg", four characters each: "art/ui.svg" has 10, so 2 are kept from
        // the fourth on, "ui".
        for (const auto& [id, drawing] : LoadSheet(file.substr(4, file.size() - 8)).drawings)
            all.push_back(&drawing);
    }
    return all;
}

// Looks only at sheets already loaded and loads none. Placeholders belong to no sheet and are left
// out.
std::vector<const Drawing*> UsedDrawings()
{
    std::vector<const Drawing*> used;
    for (const auto& [name, sheet] : Sheets()) {
        for (const auto& [id, drawing] : sheet.drawings) {
            if (drawing.used)
                used.push_back(&drawing);
        }
    }
    return used;
}

// Reads the drawing and its sheet but not the map of sheets, which other threads may be adding to.
// At 2.5 pixels per unit a side of 32 units becomes 80 pixels; at 100 it would be 3200 and is held
// to 2048.
Bitmap Rasterise(const Drawing& drawing, float pixelsPerUnit)
{
    const auto side = [&](float units) {
        return std::clamp(static_cast<int>(std::lround(units * pixelsPerUnit)), 1, LargestBitmap);
    };
    Bitmap bitmap{side(drawing.size.x), side(drawing.size.y)};
    const Canvas2D canvas(bitmap);

    const std::string document = Document(drawing);
    RsvgHandle* svg =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr);
    // The canvas has already sized and cleared the bitmap, so a document that cannot be read
    // yields a transparent picture.
    if (!svg)
        return bitmap;
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    rsvg_handle_render_document(svg, canvas.cairo, &viewport, nullptr);
    g_object_unref(svg);
    return bitmap;
}

Sprite::Sprite(std::string_view name) : m_Drawing(FindDrawing(name))
{
    if (!m_Drawing) {
        Log::Error("missing picture: {}", name);
        m_Drawing = &PlaceholderFor(name);
    }
    m_Drawing->used = true;
}

// Unlike making a Sprite, asking neither logs a missing picture nor marks a found one as used,
// though it may load the sheet.
bool Sprite::Exists(std::string_view name)
{
    return FindDrawing(name) != nullptr;
}

const std::string& Sprite::Name() const
{
    static const std::string none;
    return m_Drawing ? m_Drawing->name : none;
}

Vec2 Sprite::Size() const
{
    return m_Drawing ? m_Drawing->size : Vec2{};
}

// A stem of "fx/coin" with count 3 and first 1 gives "fx/coin-1" to "fx/coin-3".
std::vector<Sprite> Sprites(std::string_view stem, int count, int first)
{
    std::vector<Sprite> set;
    for (int i = 0; i < count; ++i)
        set.emplace_back(fmt::format("{}-{}", stem, first + i));
    return set;
}

} // namespace zanto
