/*
 * Keeps named values and builds the shaders that draw an image from them. Flash and Blend capture
 * only names and look the values up at each draw, so later changes show without a new shader.
 */
#include "engine/draw/material.h"

#include "engine/widgets/image.h"

namespace zanto {

Material::Material(Shader shader) : shader(std::move(shader)) { }

// For setters: adds the name if it is new, and builds a string only then.
Material::Value& Material::Slot(std::string_view name)
{
    const auto found = m_Values.find(name);
    return found != m_Values.end() ? found->second : m_Values[std::string(name)];
}

// Never adds an entry; unset names share one default value.
const Material::Value& Material::Read(std::string_view name) const
{
    static const Value unset;
    const auto found = m_Values.find(name);
    return found != m_Values.end() ? found->second : unset;
}

Material::Shader Material::Inked(Ink ink)
{
    return [ink](Painter& painter, const Material&, const Image& image, const Rect& rect) {
        image.DrawAs(painter, rect, image.sprite, image.color, ink);
    };
}

Material::Shader Material::Flash(std::string amount)
{
    return
        [amount = std::move(amount)](Painter& painter, const Material& material, const Image& image, const Rect& rect) {
            // An image alpha of 0.8 and an amount of 0.5 lay the white silhouette over the image
            // at 0.4.
            const Color white = Color::White().WithAlpha(image.color.a * Clamp01(material.GetFloat(amount)));
            image.DrawAs(painter, rect, image.sprite, image.color, image.ink);
            image.DrawAs(painter, rect, image.sprite, white, Ink::Silhouette);
        };
}

Material::Shader Material::Blend(std::string from, std::string to, std::string amount)
{
    return [from = std::move(from), to = std::move(to), amount = std::move(amount)](
               Painter& painter, const Material& material, const Image& image, const Rect& rect) {
        const float share = Clamp01(material.GetFloat(amount));
        // The first texture stays at the image's full alpha beneath the second, and is skipped
        // once the share reaches 1.
        if (share < 1)
            image.DrawAs(painter, rect, material.GetTexture(from), image.color, image.ink);
        image.DrawAs(painter, rect, material.GetTexture(to), image.color.WithAlpha(image.color.a * share), image.ink);
    };
}

} // namespace zanto
