#pragma once

#include "engine/engine.h"

#include <any>
#include <map>

namespace zanto::scene {

// The bands of the screen, in units. The screen is always 320 wide, and a taller one only has more room between the
// bars.
namespace Band {
inline constexpr float Width = 320;
inline constexpr float TopBar = 56;      // the taco counter, down from the top edge
inline constexpr float CurrencyBar = 24; // up from the bottom edge
inline constexpr float NavigationBar = 52;
inline constexpr float Bottom = CurrencyBar + NavigationBar;
inline constexpr float Belt = 48;   // rides above the navigation bar, over the world
inline constexpr float BeltRim = 4; // how far a belt's backing rises above it
} // namespace Band

// The room between the top bar and the navigation bar.
inline constexpr Place BetweenBars{
    .at = {0, (Band::Bottom - Band::TopBar) / 2}, .size = {0, -Band::Bottom - Band::TopBar}, .anchor = Anchor::Fill};

// The order of the passes, from back to front. A feature with several passes counts up from its own value.
namespace Depth {
enum : int {
    Taco = 100,
    City = 200,
    Hut = 300,
    WorldWidgets = 400, // banners, counters, floating amounts
    OverlayFade = 500,
    Overlay = 600,
    Bars = 700, // top bar, belts, navigation, currencies
    Cinematic = 800,
    Space = 900,
    Intro = 1000,
    Dimmer = 1100,
    Obstruction = 1200,
    Popups = 1300, // three layers, 10 apart
    Guide = 1400,
    Hands = 1500,
    Alerts = 1600,
    Notice = 1650, // that the game is not being saved
    Loading = 1700,
    Consent = 1800,
    System = 1900, // the advert clip and the game-service screens
};
} // namespace Depth

// A camera and the layer that it sees.
struct Pass {
    Camera& camera;
    Layer layer;
};

// A canvas with its raycaster.
struct Sheet {
    Node& node;
    Canvas& canvas;
    Raycaster& raycaster;

    // Switches the canvas and the raycaster together.
    const Sheet& SetVisible(bool visible) const;
};

// What the screens are built on. Each feature's builder makes its nodes and components; whatever needs another
// feature's is left for Later.
class Stage {
public:
    explicit Stage(Scene& scene);

    Node& Root() const { return m_Scene.Root(); }

    // A component that needs no place on the screen, on a node of its own.
    template <class T, class... Args>
    T& Manager(std::string name, Args&&... args)
    {
        return m_Managers.AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }

    // A new enabled camera on a layer of its own. The camera's node goes under `rig` when it has to move with one.
    Pass NewPass(std::string name, int depth, Node* rig = nullptr);
    // A further layer, for canvases that a camera's mask lets in only at times.
    Layer NewLayer();
    // A screen-sized canvas in a pass.
    Sheet NewSheet(const Pass& pass, std::string name, int sortOrder = 0);

    // Runs `wire` once every feature is built, in the order of asking.
    void Later(std::function<void()> wire);
    void RunWiring();

    // The scene's one component of a class, and the node whose path ends in `path`. A miss stops the start.
    template <class T>
    T& One() const
    {
        T* found = m_Scene.Find<T>();
        if (!found)
            Missing(typeid(T).name());
        return *found;
    }
    Node& At(std::string_view path) const;

    // A feature publishes a struct of the parts that others build on or point at.
    template <class T>
    T& Publish(T parts)
    {
        return m_Published[typeid(T)].template emplace<T>(std::move(parts));
    }
    template <class T>
    T& Get()
    {
        const auto found = m_Published.find(typeid(T));
        if (found == m_Published.end())
            Missing(typeid(T).name());
        return *std::any_cast<T>(&found->second);
    }

private:
    [[noreturn]] static void Missing(std::string_view what);

    Scene& m_Scene;
    Node& m_Managers;
    Node& m_Cameras;
    Layer m_NextLayer = 63;
    std::vector<std::function<void()>> m_Wiring;
    std::map<std::type_index, std::any> m_Published;
};

} // namespace zanto::scene
