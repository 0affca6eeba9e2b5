#include "economy/roll/tortilla_curl.h"

#include "engine/engine.h"

namespace zanto {
namespace {

constexpr Color Outline = Color::Hex(0x3a1733);
constexpr Color Underside = Color::Hex(0xffefd2);
constexpr Color Toasted = Color::Hex(0xc98548);

// The flap stops short of lying flat, as if it rested on the filling.
constexpr float FlapAngle = 0.93f * Pi;
// How much wider a part looks for each unit that it is lifted towards the eye.
constexpr float Perspective = 0.0016f;

constexpr float Belly = 1.1f;

constexpr int Columns = 15;
constexpr int RimRows = 40;
constexpr int CurlRows = 14;

// A straight line across the tortilla, parallel to the crease, as it lies after folding.
struct Row {
    float along;  // its place on the flat tortilla
    float seenAt; // its place now
    float height;
    float angle; // 0 on the pile, a quarter turn where it stands upright
};

Color Lit(const Row& row)
{
    // Both faces darken as they turn edge-on.
    const float steepness = std::sin(row.angle);
    return Lerp(row.angle > Pi / 2 ? Underside : Color::White(), Toasted, steepness * steepness);
}

Color Shadowed(const Row&)
{
    return Outline.WithAlpha(0.22f);
}

// A streak of light just over the top of the bend.
Color Gleam(const Row& row)
{
    const float away = (row.angle - 0.83f * Pi) / (0.1f * Pi);
    return Color::White().WithAlpha(0.38f * std::max(0.0f, 1 - away * away));
}

// Columns crowd towards the ends, where the bend turns fastest.
float SideOf(int column)
{
    return std::cos(Pi * static_cast<float>(column) / (Columns - 1));
}

void PaintGrid(Painter& painter, Sprite sprite, const std::vector<Vertex>& grid, Ink ink)
{
    std::vector<int> indexes;
    for (int corner = Columns; corner < std::ssize(grid); ++corner) {
        const int above = corner - Columns;
        if (corner % Columns > 0)
            indexes.insert(indexes.end(), {above - 1, above, corner, above - 1, corner, corner - 1});
    }
    painter.Triangles(sprite, grid, indexes, ink);
}

} // namespace

// The shape of the tortilla at one moment. Distances run along the roll from the tortilla's centre.
struct TortillaCurl::Fold {
    Sprite sprite;
    Vec2 turn; // cosine and sine of the angle at which the picture lies
    Vec2 ahead;
    float radius;
    float crease;
    float curl;

    Vec2 Across() const { return {ahead.y, -ahead.x}; }
    float Upright() const { return crease - curl * Pi / 2; }
    bool HasFlap() const { return Upright() > -radius; }
    float HalfWidth(float along) const { return std::sqrt(std::max(0.0f, radius * radius - along * along)); }

    Row RowAt(float along) const
    {
        const float lifted = std::max(0.0f, crease - along);
        const float angle = std::min(lifted / curl, FlapAngle);
        const float straight = lifted - angle * curl;
        return {.along = along,
                .seenAt = std::max(along, crease) - curl * std::sin(angle) - straight * std::cos(angle),
                .height = curl * (1 - std::cos(angle)) + straight * std::sin(angle),
                .angle = angle};
    }

    // `side` runs from -1 at one end of the row to 1 at the other. The filling makes the bend belly out in the middle.
    Vec2 Seen(const Row& row, float side) const
    {
        const float belly = curl * std::sin(row.angle) * Belly * (std::sqrt(1 - side * side) - 0.6f);
        return ahead * (row.seenAt - belly) + Across() * side * HalfWidth(row.along) * (1 + row.height * Perspective);
    }

    Vec2 PictureAt(const Row& row, float side) const
    {
        const Vec2 flat = (ahead * row.along + Across() * side * HalfWidth(row.along)) / (2 * radius);
        return {Clamp01(0.5f + flat.x * turn.x + flat.y * turn.y), Clamp01(0.5f + flat.y * turn.x - flat.x * turn.y)};
    }

    // Rows between two places, close together where the rim or the bend needs them.
    std::vector<Row> Rows(float from, float to) const
    {
        std::vector<float> places{from, to};
        for (int i = 1; i < RimRows; ++i)
            places.push_back(radius * std::cos(Pi * static_cast<float>(i) / RimRows));
        for (int i = 0; i <= CurlRows; ++i)
            places.push_back(crease - curl * FlapAngle * static_cast<float>(i) / CurlRows);
        std::ranges::sort(places, std::greater{});

        std::vector<Row> rows;
        for (const float along : places) {
            if (along >= from && along <= to)
                rows.push_back(RowAt(along));
        }
        return rows;
    }

    // `drift` moves each row in proportion to its height, which is how a shadow falls.
    void Paint(Painter& painter, const std::vector<Row>& rows, Color (*shade)(const Row&), Ink ink = Ink::Plain,
               float drift = 0) const
    {
        std::vector<Vertex> grid;
        for (const Row& row : rows) {
            for (int column = 0; column < Columns; ++column) {
                const float side = SideOf(column);
                grid.push_back({Seen(row, side) + ahead * drift * row.height, PictureAt(row, side), shade(row)});
            }
        }
        PaintGrid(painter, sprite, grid, ink);
    }

    // A plum band that follows the bend, given as opacities at distances ahead of it. It is cut to length by the
    // tortilla's picture.
    void PaintAlongBend(Painter& painter, std::initializer_list<std::pair<float, float>> stops) const
    {
        const Row bend = RowAt(Upright());
        std::vector<Vertex> grid;
        for (const auto& [offset, opacity] : stops) {
            for (int column = 0; column < Columns; ++column) {
                const float side = SideOf(column);
                grid.push_back({Seen(bend, side) + ahead * offset, PictureAt(bend, side), Outline.WithAlpha(opacity)});
            }
        }
        PaintGrid(painter, sprite, grid, Ink::Silhouette);
    }
};

TortillaCurl::Fold TortillaCurl::CurrentFold() const
{
    const Transform toLocal = GetNode().ToWorld().Inverse();
    const Vec2 crease = toLocal(m_Material->GetVector("_Point1"));
    const Vec2 ahead = (toLocal(m_Material->GetVector("_Point2")) - crease).Normalized();
    return {.sprite = m_Material->GetTexture("_MainTex"),
            .turn = {m_Material->GetFloat("_CosA"), m_Material->GetFloat("_SinA")},
            .ahead = ahead,
            .radius = m_Radius,
            .crease = Dot(crease, ahead),
            .curl = m_CurlRadius};
}

void TortillaCurl::PaintBase(Painter& painter) const
{
    const float beneath = std::atan2(m_Material->GetFloat("_SinB"), m_Material->GetFloat("_CosB")) * RadToDeg;
    painter.Turned(m_Material->GetTexture("_ToTex"), {}, Vec2{m_Radius, m_Radius} * 2, beneath);

    const Fold fold = CurrentFold();
    if (fold.HasFlap())
        fold.PaintAlongBend(painter, {{0, 0.4f}, {-fold.curl, 0}});
    fold.Paint(painter, fold.Rows(std::max(fold.Upright(), -m_Radius), m_Radius), Lit);
}

void TortillaCurl::PaintFlap(Painter& painter) const
{
    const Fold fold = CurrentFold();
    if (!fold.HasFlap())
        return;

    const std::vector<Row> flap = fold.Rows(-m_Radius, fold.Upright());
    fold.Paint(painter, flap, Shadowed, Ink::Silhouette, 0.2f);
    fold.Paint(painter, flap, Lit);
    fold.Paint(painter, flap, Gleam, Ink::Silhouette);
    // The picture has an outline only round its rim. The bend's own is feathered, as triangles have hard edges.
    fold.PaintAlongBend(painter, {{1.4f, 0}, {0.7f, 1}, {-0.7f, 1}, {-1.4f, 0}});
}

void TortillaCurl::OnFrame(float)
{
    const Vec2 ahead = CurrentFold().ahead;
    m_Filling->SetRotation(std::atan2(ahead.x, ahead.y) * RadToDeg);
}

} // namespace zanto
