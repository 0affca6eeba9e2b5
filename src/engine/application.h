#pragma once

#include "engine/scene.h"
#include "engine/touch_router.h"
#include "engine/world.h"

#include <random>
#include <unordered_map>

namespace zanto {

// One run of a game: its scene and everything that outlives a reload. While it lives it is what Time, Random, Screen,
// Input and Lasting answer from.
class Application {
public:
    struct Settings {
        std::function<void(Scene&)> buildScene;
        // Height over width of the window, asked whenever the scene loads.
        std::function<float()> windowAspect;
        unsigned seed = 1;
        bool debug = false;
    };

    // Builds the scene; throws AssetError when that fails.
    explicit Application(Settings settings);
    ~Application();

    static Application& Current();

    // The first frame is nominal, and a stall counts as a short frame.
    void RunFrame(double seconds);
    void Pause(bool paused);
    void Quit();
    void RequestReload() { m_ReloadRequested = true; }

    Scene& GetScene() const { return *m_Scene; }
    TouchRouter& Touches() { return m_Touches; }
    // Changes with every load of a scene, by any application.
    int Loads() const { return m_Loads; }

    // What engine/world.h reads
    struct World {
        double now = 0;
        float delta = 1.0f / 60;
        long long frame = 0;
        int targetFrameRate = 60;
        Vec2 screenSize = Screen::ReferenceSize;
        float displayRatio = Screen::ReferenceSize.x / Screen::ReferenceSize.y;
        float masterVolume = 1;
        bool debug = false;
        std::mt19937 random;
        std::unordered_map<std::type_index, std::shared_ptr<void>> lasting;
    } world;

private:
    void LoadScene();

    Settings m_Settings;
    TouchRouter m_Touches;
    bool m_ReloadRequested = false;
    int m_Loads = 0;
    std::unique_ptr<Scene> m_Scene;
};

} // namespace zanto
