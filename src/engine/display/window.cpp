#include "engine/display/window.h"

#include "engine/application.h"
#include "engine/display/renderer.h"
#include "engine/draw/canvas_2d.h"
#include "engine/text/text_block.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <link.h>

#include <string>
#include <vector>
#endif

namespace zanto {
namespace {

constexpr float DesktopShare = 0.88f;
constexpr int TallestWindow = 1420;
constexpr int IconPixels = 128;

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Bitmaps and textures of a few hundred kilobytes come and go all the time. Each time such a block is freed the C
// library raises the size above which it maps blocks apart; after that they are carved from the heap and leave it
// ragged, which cost about 25 MB more after an hour. With the size held, each block goes back as it is freed. Set with
// the first window, as the textures are what need it.
void HoldLargeBlocksApart()
{
#if defined(__GLIBC__)
    constexpr int LargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

// The GL driver is unloaded with the video, after which the leak checker cannot follow what the driver still held and
// takes it for lost. Kept loaded, it can.
void KeepLibrariesLoaded()
{
#ifdef __SANITIZE_ADDRESS__
    // Gathered first: the loader is locked while it lists its libraries.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* gathered) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(gathered)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

void StartVideo(bool offscreen)
{
    HoldLargeBlocksApart();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // the program decides what a signal means
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself SDL would fall back to drawing where nobody can see it.
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("no display");
}

SDL_Point SuitableSize()
{
    SDL_Rect desktop{0, 0, 1280, 968};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 screen = Screen::ReferenceSize;
    const float height = std::min(static_cast<float>(desktop.h) * DesktopShare, static_cast<float>(TallestWindow));
    // In steps that keep the proportions exact.
    const float scale = std::max(0.5f, std::floor(height / screen.y * 8) / 8);
    return {static_cast<int>(screen.x * scale), static_cast<int>(screen.y * scale)};
}

std::function<void()> DisplayLost;

// Xlib calls it when the connection to the server breaks, and ends the process if it returns. It can come again from
// inside `DisplayLost`, should that touch the display.
int OnBrokenDisplay(void* /*display*/)
{
    static bool once = false;
    if (!std::exchange(once, true) && DisplayLost)
        DisplayLost();
    std::_Exit(1);
}

// SDL loads the X library itself, so its handler is set through the library that SDL has loaded.
void CatchBrokenDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    using Handler = int (*)(void*);
    if (auto* setHandler =
            library ? reinterpret_cast<Handler (*)(Handler)>(dlsym(library, "XSetIOErrorHandler")) : nullptr)
        setHandler(OnBrokenDisplay);
    if (library)
        dlclose(library);
}

} // namespace

struct Window::State {
    ~State()
    {
        renderer.reset();
        if (device)
            SDL_DestroyRenderer(device);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Point Pixels() const
    {
        SDL_Point size{};
        SDL_GetRendererOutputSize(device, &size.x, &size.y);
        return size;
    }

    Viewport View() const { return {Screen::Size(), Pixels().x, Pixels().y}; }

    // From the window's coordinates, which on a dense display are not pixels, to a touch's.
    Vec2 ToTouch(int x, int y) const
    {
        int width = 1;
        SDL_GetWindowSize(window, &width, nullptr);
        const Vec2 pixel = Vec2{static_cast<float>(x), static_cast<float>(y)}
            * (static_cast<float>(Pixels().x) / static_cast<float>(width));
        return (View().ToPixels().Inverse()(pixel) + Screen::Size() / 2) * Screen::PixelsPerUnit;
    }

    void Handle(const SDL_Event& event, TouchRouter& touches)
    {
        switch (event.type) {
        case SDL_QUIT: closing = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.Down(ToTouch(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.Up(ToTouch(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: touches.Move(ToTouch(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: {
            SDL_Point mouse{};
            SDL_GetMouseState(&mouse.x, &mouse.y);
            touches.Wheel(ToTouch(mouse.x, mouse.y), event.wheel.preciseY);
            break;
        }
        case SDL_KEYDOWN:
            if (!event.key.repeat && event.key.keysym.sym < 128)
                touches.Key(char(event.key.keysym.sym));
            break;
        default: break;
        }
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* device = nullptr;
    std::optional<Renderer> renderer;
    bool closing = false;
    int preparedLoad = 0;
};

Window::Window(const Settings& settings)
{
    StartVideo(settings.offscreen);
    m_State = std::make_unique<State>();
    const SDL_Point size = settings.width > 0 ? SDL_Point{settings.width, settings.height} : SuitableSize();
    m_State->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_State->window)
        Fail("cannot open a window");
    m_State->device = SDL_CreateRenderer(m_State->window, -1, 0);
    if (!m_State->device)
        Fail("cannot draw");
    KeepLibrariesLoaded();
    m_State->renderer.emplace(m_State->device);
    SDL_SetWindowMinimumSize(m_State->window, 160, 284);
    SDL_ShowWindow(m_State->window);
    WarmUpText();
}

Window::~Window() = default;

void Window::SetTitle(const std::string& title)
{
    if (title != SDL_GetWindowTitle(m_State->window))
        SDL_SetWindowTitle(m_State->window, title.c_str());
}

void Window::SetIcon(Sprite icon)
{
    Bitmap bitmap = Rasterise(*icon.GetDrawing(), IconPixels / icon.Size().x);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_State->window, surface);
    SDL_FreeSurface(surface);
}

float Window::Aspect() const
{
    const SDL_Point size = m_State->Pixels();
    return static_cast<float>(size.y) / static_cast<float>(std::max(size.x, 1));
}

void Window::Poll(Application& application, double seconds)
{
    SDL_Event event;
    for (bool any = SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000)); any; any = SDL_PollEvent(&event))
        m_State->Handle(event, application.Touches());
}

bool Window::IsMinimised() const
{
    return SDL_GetWindowFlags(m_State->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool Window::IsClosing() const
{
    return m_State->closing;
}

void Window::OnDisplayLost(std::function<void()> last)
{
    DisplayLost = std::move(last);
    CatchBrokenDisplay();
}

void Window::Draw(const Application& application)
{
    Renderer& renderer = *m_State->renderer;
    const bool newScene = std::exchange(m_State->preparedLoad, application.Loads()) != application.Loads();
    renderer.Draw(application.GetScene(), m_State->View(), false);
    if (newScene || renderer.DensityChanged())
        renderer.Prepare();
}

void Window::Present()
{
    SDL_RenderPresent(m_State->device);
}

void Window::Finish()
{
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(m_State->device, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Window::SavePng(const Application& application, const std::string& path)
{
    m_State->renderer->Draw(application.GetScene(), m_State->View(), true);
    Bitmap bitmap{m_State->Pixels().x, m_State->Pixels().y};
    const Canvas2D canvas(bitmap);
    if (SDL_RenderReadPixels(m_State->device, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4)
        != 0)
        Fail("cannot read the picture back");
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xff000000;
    cairo_surface_mark_dirty(canvas.surface);
    if (cairo_surface_write_to_png(canvas.surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

} // namespace zanto
