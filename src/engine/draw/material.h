#pragma once

#include "engine/component.h"
#include "engine/draw/painter.h"

#include <map>

namespace zanto {

// A bag of named values that rules set, and a way of drawing an image from them that the scene gives. Any number of
// images may share one. A value that was never set reads as 0 or the empty sprite.
class Material : public Component {
public:
    using Shader = std::function<void(Painter&, const Material&, const Image&, const Rect&)>;

    explicit Material(Shader shader = {});

    void SetFloat(std::string_view name, float value) { Slot(name).number = value; }
    void SetVector(std::string_view name, Vec2 value) { Slot(name).vector = value; }
    void SetTexture(std::string_view name, Sprite value) { Slot(name).texture = value; }

    float GetFloat(std::string_view name) const { return Read(name).number; }
    Vec2 GetVector(std::string_view name) const { return Read(name).vector; }
    Sprite GetTexture(std::string_view name) const { return Read(name).texture; }

    // The image in another ink: Inked(Ink::Grey) for a grey icon.
    static Shader Inked(Ink ink);
    // The image, whitened by the float of that name.
    static Shader Flash(std::string amount);
    // One texture over another, as opaque as the float of that name.
    static Shader Blend(std::string from, std::string to, std::string amount);

    Shader shader;

private:
    struct Value {
        float number = 0;
        Vec2 vector;
        Sprite texture;
    };

    Value& Slot(std::string_view name);
    const Value& Read(std::string_view name) const;

    std::map<std::string, Value, std::less<>> m_Values;
};

} // namespace zanto
