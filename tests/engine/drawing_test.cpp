#include "engine/application.h"
#include "engine/display/window.h"
#include "engine/engine.h"

#include <cairo.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace zanto {
namespace {

// Colours of the picture in a real (offscreen) window, read back from a screenshot.
class DrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.emplace(Window::Settings{.width = 180, .height = 320, .offscreen = true});
        app.emplace(Application::Settings{[this](Scene& scene) {
            scene.Root().Add<Camera>(0, MaskOf(0));
            Node& canvas = scene.Root().AddChild("canvas", FillParent).Add<Canvas>(0).GetNode();
            Image& world = canvas.AddChild("world", FillParent).Add<Image>(Sprite{}, Color{1, 0, 0, 1});
            world.solid = true;
            cover = &canvas.AddChild("cover", FillParent).Add<Image>(Sprite{}, Color{0, 0, 1, 1});
            cover->solid = true;
        }});
    }

    // The colour at a share of the screen's width and height, from its top left, as 0xRRGGBB.
    std::uint32_t Frame(Vec2 at = {0.5f, 0.5f})
    {
        app->RunFrame(1.0 / 60);
        window->SavePng(*app, shot.string());
        cairo_surface_t* picture = cairo_image_surface_create_from_png(shot.c_str());
        const int x = static_cast<int>(at.x * static_cast<float>(cairo_image_surface_get_width(picture)));
        const int y = static_cast<int>(at.y * static_cast<float>(cairo_image_surface_get_height(picture)));
        const auto* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
        cairo_surface_destroy(picture);
        return pixel;
    }

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "zanto-drawing-test.png";
    std::optional<Window> window;
    std::optional<Application> app;
    Image* cover = nullptr;
};

// What lies behind an opaque screen is not even recorded, so the frame in which that screen stops covering it must
// still show it at once.
TEST_F(DrawingTest, WhatACoverHidUntilNowShowsInTheFrameItStopsCovering)
{
    ASSERT_EQ(Frame(), 0x0000ffu);
    ASSERT_EQ(Frame(), 0x0000ffu);

    cover->color.a = 0.5f;
    EXPECT_EQ(Frame(), 0x7f0080u) << "a half-faded cover";
    cover->color.a = 1;
    ASSERT_EQ(Frame(), 0x0000ffu);
    ASSERT_EQ(Frame(), 0x0000ffu);

    cover->GetNode().SetPosition({0, 100});
    EXPECT_EQ(Frame({0.5f, 0.95f}), 0xff0000u) << "a cover that moved away";
    ASSERT_EQ(Frame({0.5f, 0.95f}), 0xff0000u);

    cover->SetEnabled(false);
    EXPECT_EQ(Frame({0.5f, 0.05f}), 0xff0000u) << "a cover that went";
}

} // namespace
} // namespace zanto
