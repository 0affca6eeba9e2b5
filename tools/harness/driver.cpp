/*
 * Plays the game by touch, one frame at a time, on a clock that moves only when the driver moves
 * it, and reads back what shows on the screen. A touch is handed to the game's touch router and a
 * frame is then run, so the game has answered by the time the call returns. Clock, platform, game
 * and window are each made when first needed. Restart and Crash drop the game and the platform but
 * keep the clock, the window and the data folder, so the next start finds what was saved and how
 * long it was away. What shows is found by walking the scene in drawing order, where later things
 * lie over earlier ones.
 */
#include "harness/driver.h"

#include "app/game.h"
#include "engine/display/window.h"
#include "engine/draw/art_library.h"
#include "engine/draw/passes.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/prefs.h"
#include "platform/virtual_clock.h"

#include <charconv>
#include <map>

namespace zanto::harness {
namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60;
constexpr float FaintestSeen = 0.05f;

// Rounds to the nearest frame: 0.25 s is 15 frames, while anything under half a frame is none.
int FramesIn(double seconds)
{
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

// Callers count from the top left with y downwards, the scene from the middle with y upwards. On a
// screen of 320 by 568, (160, 250) becomes (0, 34).
Vec2 ToCentred(Vec2 at)
{
    return {at.x - Screen::Size().x / 2, Screen::Size().y / 2 - at.y};
}

Vec2 FromCentred(Vec2 point)
{
    return {point.x + Screen::Size().x / 2, Screen::Size().y / 2 - point.y};
}

// The touch router counts in pixels from the bottom left: at 1.5 pixels a unit on that same
// screen, (160, 250) becomes (240, 477).
Vec2 ToTouch(Vec2 at)
{
    return Vec2{at.x, Screen::Size().y - at.y} * Screen::PixelsPerUnit;
}

template <class T>
T ParseValue(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" is refused, and so is "1.5" as an int, where reading
    // stops at the point.
    if (error != std::errc{} || end != text.data() + text.size())
        throw DriverError(fmt::format("'{}' is not a number of that kind", text));
    return value;
}

std::string ToText(const platform::PrefValue& value)
{
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// The middle of what shows of each button that a touch there would press.
std::vector<std::pair<const Node*, Vec2>> ReachableButtons(std::string_view name)
{
    std::vector<Sighting> sightings;
    WalkPasses(Scene::Current(), [&](const Sighting& sighting) {
        const Node::Roles& roles = sighting.node.roles;
        // Everything that takes touches is kept, not just buttons, because any of it can lie over
        // a button.
        if (sighting.touchable && (roles.control || roles.graphic->takesTouches) && sighting.IsOnScreen())
            sightings.push_back(sighting);
    });

    std::vector<std::pair<const Node*, Vec2>> buttons;
    for (const Sighting& sighting : sightings) {
        const Control* control = sighting.node.roles.control;
        if (!dynamic_cast<const Button*>(control) || (!name.empty() && !sighting.node.PathEndsWith(name)))
            continue;
        const Vec2 centre = sighting.toScreen(sighting.rect.Centre());
        // The point tried is the centre of the whole rectangle, so a button scrolled past its
        // middle is left out although a part still shows.
        if (!sighting.clip.Contains(centre))
            continue;
        // Searched from the end, because what is drawn last lies on top and gets the touch first.
        const auto top = std::find_if(sightings.rbegin(), sightings.rend(),
                                      [&](const Sighting& other) { return TakesTouch(other, centre); });
        // Controls are compared and not nodes, so a picture that belongs to the button itself does
        // not count as being in its way.
        if (top != sightings.rend() && ControlOf(&top->node) == control)
            buttons.emplace_back(&sighting.node, FromCentred(centre));
    }
    return buttons;
}

Rect VisiblePart(const Sighting& sighting)
{
    return sighting.toScreen.Bounds(sighting.rect).Intersection(sighting.clip);
}

// A screen or a sheet: as wide as the window, not see-through, and keeping touches from what lies below.
bool IsCover(const Sighting& sighting)
{
    // Only the width is asked for, so a low sheet counts as well. The one unit of slack allows for
    // rounding.
    const Graphic* graphic = sighting.node.roles.graphic;
    return graphic && graphic->IsEnabled() && graphic->takesTouches && sighting.alpha * graphic->color.a >= 1
        && VisiblePart(sighting).Width() >= Screen::Size().x - 1;
}

// Where a point of a picture's rectangle lies in its drawing, along one axis: a nine-sliced one keeps its borders at
// their own size, shrunk alike when the rectangle is too small for them, and stretches its middle.
float InDrawing(float at, float min, float max, float low, float high, float size, float fit)
{
    // Without borders the whole picture stretches evenly.
    if (low + high <= 0)
        return (at - min) / (max - min) * size;
    // With a rectangle from 0 to 100, borders of 10, a drawing of 40 and a fit of 1, 5 stays 5, 95
    // becomes 35 and 50 becomes 20. Where the borders are shrunk until they meet, the two tests
    // below take every point, so the empty middle is never divided by.
    const float middleMin = min + low * fit;
    const float middleMax = max - high * fit;
    if (at <= middleMin)
        return (at - min) / fit;
    if (at >= middleMax)
        return size - (max - at) / fit;
    return low + (at - middleMin) / (middleMax - middleMin) * (size - low - high);
}

// Whether a picture drawn over `area`, a rectangle of the screen, shows nothing of what lies below it there: an
// opaque panel that a label lies under, say. Only upright pictures drawn as a whole are looked at.
bool Hides(const Sighting& sighting, const Rect& area)
{
    const auto* image = dynamic_cast<const Image*>(sighting.node.roles.graphic);
    // Whatever cannot be judged simply is answered with no, which leaves the label counted as
    // showing. The last test wants the whole area covered, not just a part.
    if (!image || !image->IsEnabled() || sighting.alpha * image->color.a < 1 || image->ink != Ink::Plain
        || image->material || image->fillAmount < 1 || image->flipX || image->flipY || sighting.toScreen.xAxis.y != 0
        || sighting.toScreen.yAxis.x != 0 || !(sighting.toScreen.Determinant() > 0)
        || VisiblePart(sighting).Intersection(area) != area)
        return false;
    const Rect& rect = sighting.rect;
    // Brought back into the picture's own units, in which its rectangle and borders are measured.
    const Rect local = sighting.toScreen.Inverse().Bounds(area);
    if (local.Intersection(rect) != local)
        return false;
    if (!image->sprite)
        return image->solid;
    const Drawing& drawing = *image->sprite.GetDrawing();
    // Such a picture may leave part of its rectangle empty, so the mapping below would not hold
    // for it.
    if (image->keepAspect && !drawing.IsSliced())
        return false;

    // Each drawing is looked at once, at a pixel a unit.
    static std::map<const Drawing*, Bitmap> pictures;
    // Keyed by the drawing's address, so the bitmap is reused for as long as the process runs.
    auto [known, isNew] = pictures.try_emplace(&drawing);
    if (isNew)
        known->second = Rasterise(drawing, 1);
    const Bitmap& picture = known->second;

    const Vec2 low = drawing.sliceMin;
    const Vec2 high = drawing.sliceMax;
    // An axis without borders sets no limit, and is not divided by zero.
    const auto room = [](float length, float borders) { return borders > 0 ? length / borders : 1; };
    // One fit serves both axes: a rectangle of 30 by 10 whose borders add up to 20 each way gives
    // the least of 1, 1.5 and 0.5, so all borders are halved.
    const float fit = std::min({1.0f, room(rect.Width(), low.x + high.x), room(rect.Height(), low.y + high.y)});
    const auto column = [&](float x) {
        return InDrawing(x, rect.min.x, rect.max.x, low.x, high.x, drawing.size.x, fit) / drawing.size.x
            * static_cast<float>(picture.width);
    };
    // Rows are counted from the top.
    const auto row = [&](float y) {
        return (1 - InDrawing(y, rect.min.y, rect.max.y, low.y, high.y, drawing.size.y, fit) / drawing.size.y)
            * static_cast<float>(picture.height);
    };
    // Rounded outwards, so that pixels touched only in part are tested too: columns 3.2 to 7.1
    // mean 3 to 7. The limits keep the loops inside the bitmap.
    const int left = std::max(0, static_cast<int>(std::floor(column(local.min.x))));
    const int right = std::min(picture.width, static_cast<int>(std::ceil(column(local.max.x))));
    const int top = std::max(0, static_cast<int>(std::floor(row(local.max.y))));
    const int bottom = std::min(picture.height, static_cast<int>(std::ceil(row(local.min.y))));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // The top byte is the alpha; a single pixel that is not fully opaque is enough for a
            // no.
            if (picture.pixels[static_cast<std::size_t>(y) * picture.width + x] >> 24 != 0xff)
                return false;
        }
    }
    return true;
}

// The label is borrowed from the scene, so a sighting is to be used before another frame runs.
struct LabelSeen {
    const Label* label;
    Vec2 centre;
    Rect ink;            // the visible part of its glyphs, on the screen
    bool hidden = false; // under an opaque picture drawn after it
    // Set in a box, and not at a point as the amounts that fly to their counters are, which pass over what lies on
    // their way.
    bool IsLaidOut() const { return label->GetNode().Size() != Vec2{}; }
};

std::vector<LabelSeen> LabelSightings()
{
    std::vector<LabelSeen> seen;
    WalkPasses(Scene::Current(), [&](const Sighting& sighting) {
        // Labels already seen lie below this sighting. Under a cover they are dropped altogether;
        // under a smaller opaque picture they are only marked, so Texts still lists them while
        // Overflows passes over them.
        if (IsCover(sighting))
            std::erase_if(seen, [&](const auto& below) { return VisiblePart(sighting).Contains(below.centre); });
        for (LabelSeen& below : seen)
            below.hidden = below.hidden || (below.ink.Width() > 0 && Hides(sighting, below.ink));
        const auto* label = dynamic_cast<const Label*>(sighting.node.roles.graphic);
        // A determinant of 0 means that the label is squashed to nothing.
        if (label && label->IsEnabled() && !label->Text().empty() && sighting.alpha * label->color.a > FaintestSeen
            && sighting.toScreen.Determinant() != 0 && sighting.IsOnScreen())
            seen.push_back({label, VisiblePart(sighting).Centre(),
                            sighting.toScreen.Bounds(label->InkIn(sighting.rect)).Intersection(sighting.clip)});
    });
    return seen;
}

std::vector<const Label*> LabelsOnScreen()
{
    std::vector<const Label*> labels;
    for (const LabelSeen& seen : LabelSightings())
        labels.push_back(seen.label);
    return labels;
}

} // namespace

struct Driver::State {
    // The order matters: the game runs on the platform, and both must be closed before the folder
    // they use is deleted. The scratch folder is set only when the driver made it, so a folder
    // given by the caller is left alone.
    ~State()
    {
        game.reset();
        platform.reset();
        std::error_code ignored;
        if (!scratchFolder.empty())
            fs::remove_all(scratchFolder, ignored);
    }

    platform::VirtualClock& Clock()
    {
        // The date in the options is read once. The clock then lives through restarts, so changing
        // the date later has no effect.
        if (!clock) {
            const auto start = platform::DateTime::Parse(options.now);
            if (!start)
                throw DriverError(fmt::format("'{}' is not a date", options.now));
            clock.emplace(*start);
        }
        return *clock;
    }

    fs::path DataFolder()
    {
        if (options.dataDir.empty()) {
            // mkdtemp writes the real name over the X's. Keeping it in the options makes the next
            // platform open the same folder, and lets callers read the path.
            std::string name = fs::temp_directory_path() / "zanto-taco-XXXXXX";
            if (!mkdtemp(name.data()))
                throw DriverError("cannot make a temporary folder");
            options.dataDir = scratchFolder = name;
        }
        return options.dataDir;
    }

    platform::Platform& Platform()
    {
        if (!platform)
            platform.emplace(platform::Config{DataFolder(), options.cloudDir, options.launchLink},
                             platform::Simulation{Clock(), options.locale});
        return *platform;
    }

    platform::PreferenceStore& Prefs()
    {
        // Called for its effect: the platform must be open before its preferences are asked for.
        // The game is not started by this.
        Platform();
        return platform::Prefs();
    }

    void Pass(double seconds)
    {
        Clock().Advance(seconds);
        elapsed += seconds;
    }

    // The game must be running, so callers go through Start first.
    TouchRouter& Touches() { return game->GetApplication().Touches(); }

    DriverOptions options;
    fs::path scratchFolder;
    std::optional<platform::VirtualClock> clock;
    std::optional<platform::Platform> platform;
    std::optional<Game> game;
    std::optional<Window> window;
    std::function<void()> beforeFrame = [] {};
    std::function<void()> afterFrame = [] {};
    unsigned starts = 0;
    double elapsed = 0;
    // Where the finger last was, in touch pixels. Release takes no position and lifts it there.
    Vec2 finger;
};

Driver::Driver(DriverOptions options) : m_State(std::make_unique<State>())
{
    m_State->options = std::move(options);
    // The log is shared by the whole process, so Errors tells only of what came after the newest
    // driver was made.
    Log::ForgetErrors();
}

Driver::~Driver() = default;

DriverOptions& Driver::Options()
{
    return m_State->options;
}

void Driver::Start()
{
    State& state = *m_State;
    if (state.game)
        return;
    // The platform may have been opened for `set` before the options were final.
    state.platform.reset();
    const DriverOptions& options = state.options;
    // With a seed of 5 the first start gets 5 and the second 7924, so starts differ from each
    // other but a whole run can be repeated. The aspect is worked out from the options whenever it
    // is asked for, through a reference that stays good because the state keeps its address.
    state.game.emplace(state.Platform(),
                       Application::Settings{.windowAspect =
                                                 [&options] {
                                                     return static_cast<float>(options.height)
                                                         / static_cast<float>(options.width);
                                                 },
                                             .seed = options.seed + 7919 * state.starts++,
                                             .debug = options.debug});
}

bool Driver::IsRunning() const
{
    return m_State->game.has_value();
}

void Driver::Frame()
{
    Start();
    // The clock moves first, so the frame already sees its new time. The observers enclose the
    // game's own work and nothing else.
    m_State->Pass(FrameSeconds);
    m_State->beforeFrame();
    m_State->game->RunFrame(FrameSeconds);
    m_State->afterFrame();
}

void Driver::ObserveFrames(std::function<void()> before, std::function<void()> after)
{
    m_State->beforeFrame = std::move(before);
    m_State->afterFrame = std::move(after);
}

// A wait of 0 starts the game but runs no frame, which Tap relies on.
void Driver::Wait(double seconds)
{
    Start();
    for (int frames = FramesIn(seconds); frames > 0; --frames)
        Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limit)
{
    Start();
    // The condition is tested before the first frame and after each one, so a limit of 5 s allows
    // 300 frames and 301 tests. If it already holds, no time passes.
    for (int frames = FramesIn(limit); !condition(); Frame()) {
        if (frames-- <= 0)
            return false;
    }
    return true;
}

void Driver::Background(double seconds)
{
    Start();
    m_State->game->GoToBackground();
    // The absence passes in one step without frames. The platform is polled once at its end, while
    // the game is still in the background.
    m_State->Pass(seconds);
    m_State->Platform().PollInBackground();
    m_State->game->Return();
    Frame();
}

void Driver::Sleep(double seconds)
{
    Start();
    // The game is not told that it goes away, unlike in Background. This does not go through Pass,
    // so the elapsed time is added by hand.
    m_State->Clock().Sleep(seconds);
    m_State->elapsed += seconds;
    Frame();
}

void Driver::Restart(double seconds)
{
    // Closing lets the game end in its own way, which is all that sets this apart from a crash.
    // Neither starts it again; the next call that needs the game does.
    if (m_State->game)
        m_State->game->Close();
    Crash(seconds);
}

void Driver::Crash(double seconds)
{
    // The game goes before the platform it was built on. The time away is added to the clock that
    // the next start will use.
    m_State->game.reset();
    m_State->platform.reset();
    m_State->Pass(seconds);
}

double Driver::Elapsed() const
{
    return m_State->elapsed;
}

platform::Platform& Driver::GetPlatform()
{
    return m_State->Platform();
}

void Driver::Press(Vec2 at)
{
    Start();
    m_State->Touches().Down(m_State->finger = ToTouch(at));
    Frame();
}

void Driver::MoveTo(Vec2 at)
{
    Start();
    m_State->Touches().Move(m_State->finger = ToTouch(at));
    Frame();
}

void Driver::Release()
{
    Start();
    m_State->Touches().Up(m_State->finger);
    Frame();
}

// Takes two frames: one with the finger down and one after it is lifted.
void Driver::Tap(Vec2 at)
{
    Hold(at, 0);
}

void Driver::Tap(std::string_view name)
{
    const auto at = FindButton(name);
    if (!at)
        throw DriverError(fmt::format("no touch would reach a button named {}", name));
    Tap(*at);
}

void Driver::Swipe(Vec2 from, Vec2 to, double seconds)
{
    Press(from);
    // At least one move is made, so even a swipe of 0 s arrives at `to`. One of 0.25 s takes 15
    // moves and, with press and release, 17 frames.
    const int steps = std::max(1, FramesIn(seconds));
    for (int step = 1; step <= steps; ++step)
        MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Release();
}

void Driver::Hold(Vec2 at, double seconds)
{
    Press(at);
    Wait(seconds);
    Release();
}

void Driver::Wheel(Vec2 at, float notches)
{
    Start();
    m_State->Touches().Wheel(ToTouch(at), notches);
    Frame();
}

void Driver::Key(char key)
{
    Start();
    m_State->Touches().Key(key);
    Frame();
}

void Driver::Set(std::string_view key, char kind, std::string_view value)
{
    platform::PreferenceStore& prefs = m_State->Prefs();
    switch (kind) {
    case 'S': prefs.SetString(key, value); break;
    // A value that does not parse throws here, before anything has been written.
    case 'I': prefs.SetInt(key, ParseValue<int>(value)); break;
    case 'F': prefs.SetFloat(key, ParseValue<float>(value)); break;
    default: throw DriverError("the kind must be S, I or F");
    }
    prefs.Commit();
}

void Driver::Unset(std::string_view key)
{
    m_State->Prefs().DeleteKey(key);
    m_State->Prefs().Commit();
}

std::optional<std::string> Driver::Get(std::string_view key)
{
    const platform::PrefTable& all = m_State->Prefs().All();
    const auto found = all.find(key);
    return found == all.end() ? std::nullopt : std::optional(ToText(found->second));
}

std::string Driver::Dump()
{
    std::string lines;
    // The letter is picked by the place of the held type in the variant, so "IFS" must keep to the
    // order int, float, string. The lines have the form of `set` commands.
    for (const auto& [key, value] : m_State->Prefs().All())
        lines += fmt::format("set {} {} {}\n", key, "IFS"[value.index()], ToText(value));
    return lines;
}

std::vector<ButtonSpot> Driver::Buttons()
{
    Start();
    std::vector<ButtonSpot> spots;
    for (const auto& [node, at] : ReachableButtons({}))
        spots.push_back({node->Path(), at});
    return spots;
}

std::optional<Vec2> Driver::FindButton(std::string_view name)
{
    Start();
    const auto buttons = ReachableButtons(name);
    // When several match, the last one drawn is taken, which lies on top.
    return buttons.empty() ? std::nullopt : std::optional(buttons.back().second);
}

const Node* Driver::NodeAt(Vec2 at)
{
    Start();
    return HitTest(Scene::Current(), ToCentred(at)).node;
}

std::vector<std::string> Driver::Texts()
{
    Start();
    std::vector<std::string> texts;
    for (const Label* label : LabelsOnScreen()) {
        std::string text = PlainText(label->Text());
        // Line breaks become spaces, so Shows can find words that the screen breaks over two
        // lines.
        std::ranges::replace(text, '\n', ' ');
        if (!text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

bool Driver::Shows(std::string_view partOfText)
{
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(partOfText) != text.npos; });
}

std::vector<std::string> Driver::Overflows()
{
    Start();
    std::vector<std::string> found;
    const std::vector<LabelSeen> labels = LabelSightings();
    for (const LabelSeen& seen : labels) {
        const Label& label = *seen.label;
        if (label.Overflows())
            found.push_back(fmt::format("{}: {}", label.GetNode().Path(), PlainText(label.Text())));
        // Glyphs that run onto another label's of the same screen by more than a sliver, where both show.
        const std::string path = label.GetNode().Path();
        // Compares glyphs and not boxes. Both labels lie in one vector, so comparing their
        // addresses takes each pair once and never a label with itself. The first part of the path
        // stands for the screen: "a/b/c" and "a/d" are compared, "a/b" and "e/b" are not.
        for (const LabelSeen& other : labels) {
            const Rect both = seen.ink.Intersection(other.ink);
            const std::string otherPath = other.label->GetNode().Path();
            if (&other < &seen && !other.hidden && !seen.hidden && seen.IsLaidOut() && other.IsLaidOut()
                && both.Width() > 1 && both.Height() > 1
                && path.substr(0, path.find('/')) == otherPath.substr(0, otherPath.find('/')))
                found.push_back(fmt::format("{}: {} runs onto {}: {}", label.GetNode().Path(), PlainText(label.Text()),
                                            other.label->GetNode().Path(), PlainText(other.label->Text())));
        }
    }
    return found;
}

std::optional<Vec2> Driver::Locate(const Node& node)
{
    // A node with nothing to draw is seen wherever something below it is.
    std::optional<Vec2> found;
    WalkPasses(Scene::Current(), [&](const Sighting& sighting) {
        const Node* above = &sighting.node;
        // Climbs from what is drawn towards the root, and ends at null when `node` is not on the
        // way.
        while (above && above != &node)
            above = above->Parent();
        const Graphic* graphic = sighting.node.roles.graphic;
        // Always the centre of `node` itself, whichever part below it was seen, and it may lie off
        // the screen. If several cameras show it, the last one counts.
        if (above && (!graphic || graphic->IsEnabled()))
            found = FromCentred(sighting.camera.View()(node.WorldRect().Centre()));
    });
    return found;
}

Vec2 Driver::ScreenSize()
{
    Start();
    return Screen::Size();
}

std::vector<std::string> Driver::Errors() const
{
    return Log::Errors();
}

Window& Driver::GetWindow()
{
    // Does not start the game, so the window can serve other applications first. Its size is taken
    // from the options on the first call and stays, also after a restart.
    const DriverOptions& options = m_State->options;
    if (!m_State->window)
        m_State->window.emplace(Window::Settings{.width = options.width, .height = options.height, .offscreen = true});
    return *m_State->window;
}

void Driver::Draw()
{
    Start();
    Window& window = GetWindow();
    window.Draw(m_State->game->GetApplication());
    window.Present();
}

void Driver::Shot(const fs::path& file)
{
    Start();
    GetWindow().SavePng(m_State->game->GetApplication(), file);
}

} // namespace zanto::harness
