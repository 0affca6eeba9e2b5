#pragma once

#include "engine/application.h"
#include "engine/engine.h"

#include <gmock/gmock.h>

namespace zanto {

// The engine with a scene of the test's own.
class Sandbox : public testing::Test {
protected:
    void Load(std::function<void(Scene&)> build = [](Scene&) {})
    {
        app.emplace(Application::Settings{std::move(build)});
    }
    Node& Root() const { return Scene::Current().Root(); }

    void Frames(int count, double seconds = 1.0 / 60)
    {
        while (count-- > 0)
            app->RunFrame(seconds);
    }

    // In units from the screen's centre.
    static Vec2 Pixels(Vec2 point) { return (point + Screen::Size() / 2) * Screen::PixelsPerUnit; }
    void Drag(Vec2 from, Vec2 to)
    {
        app->Touches().Down(Pixels(from));
        app->Touches().Move(Pixels(to));
        app->Touches().Up(Pixels(to));
        Frames(4);
    }
    void Tap(Vec2 point) { Drag(point, point); }

    // A screen-sized canvas that takes touches, under a camera of its own.
    Node& AddPass(Layer layer, int order)
    {
        Root().AddChild("camera").Add<Camera>(order, MaskOf(layer));
        Node& node = Root().AddChild("canvas", FillParent);
        node.Add<Canvas>(layer);
        node.Add<Raycaster>();
        return node;
    }

    // A button that notes its name in the journal.
    Button& AddButton(Node& parent, const std::string& name, const Place& place = {{}, {100, 100}})
    {
        return parent.AddChild(name, place).Add<Button>().OnClick([this, name] { journal.push_back(name); });
    }

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::optional<Application> app;
};

} // namespace zanto
