// The built-in adverts: three little films, shown in turn. The platform keeps their countdown.
#include "platform/adverts.h"
#include "scene/store/store.h"

namespace zanto::scene {
namespace {

using platform::Adverts;

// Each film has three shots, each a third of the clip: a trouble, a remedy, and the joy of it.
enum class Shot { Trouble, Remedy, Joy };
// Must match the number of Shot values: it sizes the shot array and divides the clip into equal
// parts.
constexpr int ShotCount = 3;

// Builders and animations share these poses, so that a moving part ends where the next shot draws
// it.
constexpr Vec2 TacoHome{0, -50};
constexpr Vec2 BottleOffStage{260, 200};
constexpr Vec2 BottlePouring{58, 116};
constexpr Vec2 BottleMouth{6, 72};
constexpr float PouringAngle = 130;

constexpr Vec2 RopeTop{0, 300};
constexpr Vec2 PinataHome{0, 90};
constexpr Vec2 CactusHome{-20, -128};
constexpr Vec2 CloudOffStage{-270, 150};
constexpr Vec2 CloudOverhead{-16, 52};

// One film's handles. The nodes belong to the scene, and these pointers only refer to them.
// `cheer` and `animate` may stay empty, and playback checks both before use.
struct Film {
    Node* reel = nullptr;
    std::array<Node*, ShotCount> shots{};
    ParticleSystem* cheer = nullptr; // bursts as the joy begins
    // What moves within a shot, from 0 at its start to 1 at its end.
    std::function<void(Shot, float)> animate;
};

// Plays a film for as long as the platform has a clip to show; each clip is the next film.
class AdvertClip : public Component {
public:
    // A child of the node that carries this component, so hiding it between clips does not stop
    // OnFrame from watching for the next one.
    Node* screen = nullptr;
    std::vector<Film> films;

    Node* countdown = nullptr;
    Label* secondsLeft = nullptr;
    Image* progress = nullptr;
    Node* collect = nullptr;

protected:
    void OnFrame(float dt) override
    {
        // The clip is advanced before it is read, so everything below shows the state after this
        // frame's step.
        Adverts().AdvanceClip(dt);
        const auto& clip = Adverts().Playing();
        // The exchange runs only when there is a clip and answers whether one was already showing,
        // so a film is rolled on a clip's first frame alone. From -1 the order is 0, 1, 2 and then
        // 0 again. At least one film must exist, or the remainder would divide by zero.
        if (clip && !std::exchange(m_Showing, true))
            Roll((m_Film + 1) % static_cast<int>(films.size()));
        m_Showing = clip.has_value();
        screen->SetActive(m_Showing);
        if (!clip)
            return;

        // The share of the clip that has passed: with 15 of 30 seconds left it is 0.5, which
        // becomes 1.5 in shots, the middle of the remedy.
        const float played = 1 - clip->secondsLeft / clip->seconds;
        const bool pays = clip->unit == platform::AdUnit::RewardedVideo;
        progress->fillAmount = played;
        // Rounded up, so 4.2 seconds read as 5 and a 0 appears only when the time is over.
        secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(clip->secondsLeft))));
        countdown->SetActive(clip->secondsLeft > 0);
        // Countdown and collect button never show together. When the time is up, a rewarded video
        // offers the button, and any other unit shows neither.
        collect->SetActive(clip->secondsLeft <= 0 && pays);
        ShowFilmAt(played * ShotCount);
    }

private:
    // Shows one reel and hides the rest. Switching off all shots matters as well: ShowFilmAt takes
    // an inactive joy shot as the sign that its confetti is still due.
    void Roll(int film)
    {
        m_Film = film;
        for (int i = 0; i < std::ssize(films); ++i) {
            films[i].reel->SetActive(i == film);
            for (Node* shot : films[i].shots)
                shot->SetActive(false);
        }
    }

    void ShowFilmAt(float time)
    {
        const Film& film = films[m_Film];
        // The whole part of the time picks the shot. At the very end the time is 3, which would be
        // one past the last shot, so it is held at 2.
        const int index = std::min(static_cast<int>(time), ShotCount - 1);
        const auto shot = static_cast<Shot>(index);
        // Must come before the loop below, which activates the shot. On later frames the shot is
        // already active, so the burst plays once per showing.
        if (shot == Shot::Joy && film.cheer && !film.shots[index]->IsActive())
            film.cheer->Play();
        for (int i = 0; i < ShotCount; ++i)
            film.shots[i]->SetActive(i == index);
        // The animation gets the time within the shot: 1.5 becomes 0.5 of the remedy. At the end
        // of the clip it is 1, so the last pose holds.
        if (film.animate)
            film.animate(shot, std::min(time - static_cast<float>(index), 1.0f));
    }

    // No film yet; the first roll adds one and starts with film 0.
    int m_Film = -1;
    bool m_Showing = false;
};

Film& MakeFilm(Node& parent, AdvertClip& clip, const std::string& name)
{
    // The reference points into the vector and may dangle once another film is added, so each
    // builder finishes its film before the next one starts. Animations therefore capture nodes,
    // not the Film.
    Film& film = clip.films.emplace_back();
    film.reel = &parent.AddChild(name, FillParent);
    film.reel->SetActive(false);
    return film;
}

// Makes a hidden, screen-filling shot and records it under its index. Playback uses all three
// entries without a null check, so every film needs all three shots.
Node& MakeShot(Film& film, int index)
{
    Node& shot = film.reel->AddChild(fmt::format("shot-{}", index), FillParent);
    shot.SetActive(false);
    film.shots[index] = &shot;
    return shot;
}

void MakeLine(Node& shot, const std::string& film, int index)
{
    // The text key joins prefix and number: "candy_" with shot 0 looks up "candy_line0".
    MakeTitle(shot, "line", {"Advert", fmt::format("{}line{}", film, index)}, {{0, -152}, {290, 44}}, 25);
}

void MakeBrand(Node& shot, const std::string& film)
{
    // Brand and small print use the same prefix, as in "candy_brand" and "candy_small_print".
    Pulse(MakeTitle(shot, "brand", {"Advert", film + "brand"}, {{30, 148}, {220, 52}}, 38).GetNode(), 0.05f, 0.8f);
    MakeStrong(shot, "small-print", {"Advert", film + "small_print"}, {{30, 112}, {210, 20}}, 13);
}

// A sleepy taco, a drop of salsa, and a dance.
void BuildSalsa(Node& parent, AdvertClip& clip)
{
    Film& film = MakeFilm(parent, clip, "salsa");
    MakeWall(*film.reel, "bedroom", Palette::TileBlue);
    // Hangs on the reel and not on a shot, because it stays in view through both the trouble and
    // the remedy. The animation hides it for the joy.
    Node& sleeper = MakePicture(*film.reel, "taco", "services/taco-asleep", {.at = TacoHome}).GetNode();
    Pulse(sleeper, 0.03f, 2);

    Node& asleep = MakeShot(film, Index(Shot::Trouble));
    Bob(MakePicture(asleep, "snore", "icons/sleep", {{74, 50}, {56, 56}}).GetNode(), 8);
    MakeLine(asleep, "", Index(Shot::Trouble));

    Node& pouring = MakeShot(film, Index(Shot::Remedy));
    Node& drop = MakePicture(pouring, "drop", "services/drop").GetNode();
    Node& bottle = MakePicture(pouring, "bottle", "services/bottle").GetNode();
    MakeLine(pouring, "", Index(Shot::Remedy));

    Node& dance = MakeShot(film, Index(Shot::Joy));
    // Fills the shot, so the bedroom wall on the reel does not show behind the dance.
    MakeSolid(dance, "sky", Palette::Orange);
    MakeRays(dance, "rays", Palette::Maize, {TacoHome, {720, 720}});
    MakeParticles(dance, "flames",
                  {.sprites = {Sprite("services/flame")},
                   .rate = 16,
                   .life = {0.6f, 0.9f},
                   .size = {26, 44},
                   .speed = {70, 120},
                   .direction = {70, 110},
                   .area = {110, 10},
                   .endScale = 0.4f,
                   .playsOnCreate = true},
                  TacoHome + Vec2{0, 30});
    // The outer node bobs and the picture inside it sways, so the two movements add up without
    // driving the same node.
    Node& hop = dance.AddChild("hop", {.at = TacoHome});
    Bob(hop, 9, 0.4f);
    Sway(MakePicture(hop, "taco", "services/taco-awake").GetNode(), 12, 0.8f);
    Sway(MakePicture(dance, "bottle", "services/bottle", {{-112, 140}, {48, 104}}).GetNode(), 8, 0.8f);
    MakeBrand(dance, "");
    MakeLine(dance, "", Index(Shot::Joy));
    film.cheer = &MakeParticles(dance, "confetti", ConfettiBurst(60), TacoHome);

    // The bottle swings in during the remedy's first half, and the drop falls during its second.
    film.animate = [&sleeper, &bottle, &drop](Shot shot, float time) {
        // Set on every call, before the early return, so the sleeper is back when the film is
        // shown again.
        sleeper.SetActive(shot != Shot::Joy);
        if (shot != Shot::Remedy)
            return;
        // The swing is over at 0.4 of the shot, since 0.4 * 2.5 = 1. Position and angle share this
        // value and so arrive together.
        const float arrival = Eased(Ease::Back, std::min(time * 2.5f, 1.0f));
        bottle.SetPosition(BottleOffStage + (BottlePouring - BottleOffStage) * arrival);
        bottle.SetRotation(PouringAngle * arrival);
        // Stays 0 for the first half of the shot, which also keeps the drop at scale 0 and out of
        // sight. At 0.625 it is 0.25 and the drop has its full size.
        const float fall = std::max(time * 2 - 1, 0.0f);
        drop.SetScale(std::min(fall * 4, 1.0f));
        // Squaring on top of the easing makes the drop start slowly and speed up. It goes from the
        // bottle's mouth at (6, 72) to (0, 10), just above the taco's centre.
        drop.SetPosition(BottleMouth + (TacoHome + Vec2{0, 60} - BottleMouth) * Eased(Ease::In, fall * fall));
    };
}

// A party without a piñata, a swing, and a rain of sweets.
void BuildCandy(Node& parent, AdvertClip& clip)
{
    Film& film = MakeFilm(parent, clip, "candy");
    MakeWall(*film.reel, "party", Palette::Rosa);
    // The node sits at the top of the rope, so turning it swings rope and piñata together about
    // that point.
    Node& swing = film.reel->AddChild("swing", {.at = RopeTop});
    MakePicture(swing, "rope", "pinatas/rope", {.pivot = {0.5f, 1}});
    // Positions here are relative to the swing, so the rope's top is subtracted: the piñata hangs
    // at (0, -210).
    Node& pinata = swing.AddChild("pinata", {.at = PinataHome - RopeTop});
    pinata.SetScale(1.3f);
    Image& whole = MakePicture(pinata, "whole", "pinatas/burro-0");

    Node& party = MakeShot(film, Index(Shot::Trouble));
    MakeLine(party, "candy_", Index(Shot::Trouble));
    Node& hit = MakeShot(film, Index(Shot::Remedy));
    MakeLine(hit, "candy_", Index(Shot::Remedy));

    Node& rain = MakeShot(film, Index(Shot::Joy));
    MakeSolid(rain, "sky", Palette::Maize);
    MakeRays(rain, "rays", Palette::Orange, {PinataHome, {720, 720}});
    MakeParticles(rain, "sweets",
                  {.sprites = Sprites("pinatas/sweet", 3),
                   .rate = 26,
                   .life = {2.4f, 3},
                   .size = {20, 28},
                   .speed = {110, 170},
                   .direction = {262, 278},
                   .spin = {-180, 180},
                   .area = {320, 10},
                   .fadeOut = 0.1f,
                   .playsOnCreate = true,
                   .inAnyOrder = true},
                  {0, 300});
    // Same place and scale as the whole piñata, so the halves take over from it without a jump.
    Node& halves = rain.AddChild("halves", {.at = PinataHome});
    halves.SetScale(1.3f);
    Node& left = MakePicture(halves, "left", "pinatas/burro-left").GetNode();
    Node& right = MakePicture(halves, "right", "pinatas/burro-right").GetNode();
    MakeBrand(rain, "candy_");
    MakeLine(rain, "candy_", Index(Shot::Joy));
    film.cheer = &MakeParticles(rain, "confetti", ConfettiBurst(60), PinataHome);

    // The piñata sways, shakes and cracks under the blows, and bursts into halves that fly apart.
    const std::array looks{Sprite("pinatas/burro-0"), Sprite("pinatas/burro-2"), Sprite("pinatas/burro-4")};
    film.animate = [&swing, &pinata, &whole, &left, &right, looks](Shot shot, float time) {
        const bool hanging = shot != Shot::Joy;
        swing.SetActive(hanging);
        if (hanging) {
            const bool struck = shot == Shot::Remedy;
            // Two full swings in the trouble and six in the remedy. Both are whole numbers, so the
            // sine is back at 0 when a shot ends and the next one starts without a jerk.
            const float beat = time * (struck ? 6 : 2) * 2 * std::numbers::pi_v<float>;
            swing.SetRotation((struck ? 14.0f : 5.0f) * std::sin(beat));
            // Sprite 1 for the first half of the blows and 2 after it. The factor is just under 2
            // so that time 1 still gives 2 and not an index past the end.
            whole.sprite = looks[struck ? 1 + static_cast<int>(time * 1.99f) : 0];
            // The absolute value makes it swell at both ends of each swing, by up to 5 percent:
            // 1.3 becomes 1.365.
            pinata.SetScale(1.3f * (struck ? 1 + 0.05f * std::abs(std::sin(beat)) : 1));
            return;
        }
        // The halves finish flying at the middle of the joy and then rest 120 to the side and 160
        // lower.
        const float flight = std::min(time * 2, 1.0f);
        left.SetPosition(Vec2{-120, -160} * Eased(Ease::In, flight));
        left.SetRotation(-70 * flight);
        right.SetPosition(Vec2{120, -160} * Eased(Ease::In, flight));
        right.SetRotation(70 * flight);
    };
}

// A cactus wilting in the sun, a cloud, and a cactus in bloom.
void BuildWater(Node& parent, AdvertClip& clip)
{
    Film& film = MakeFilm(parent, clip, "water");
    MakeWall(*film.reel, "desert", Palette::Orange);
    // Sun, cloud and cactus belong to the reel because each is seen in more than one shot; the
    // animation moves or hides them.
    Node& sun = MakePicture(*film.reel, "sun", "services/sun", {{90, 170}, {120, 120}}).GetNode();
    Spin(sun, 12);
    Node& cloud = MakePicture(*film.reel, "cloud", "services/cloud", {CloudOffStage, {132, 96}}).GetNode();
    // The pivot is at the foot, so the cactus leans from the ground instead of turning about its
    // middle.
    Image& cactus = MakePicture(*film.reel, "cactus", "services/cactus-0", {.at = CactusHome, .pivot = {0.5f, 0}});

    Node& heat = MakeShot(film, Index(Shot::Trouble));
    MakeLine(heat, "water_", Index(Shot::Trouble));
    Node& shade = MakeShot(film, Index(Shot::Remedy));
    MakeLine(shade, "water_", Index(Shot::Remedy));

    Node& bloom = MakeShot(film, Index(Shot::Joy));
    // The drops start 30 below the cloud's resting place and fall nearly straight down, so they
    // appear to come from it.
    MakeParticles(bloom, "rain",
                  {.sprites = {Sprite("services/raindrop")},
                   .rate = 30,
                   .life = {0.9f, 1.1f},
                   .size = {12, 16},
                   .speed = {160, 200},
                   .direction = {268, 272},
                   .area = {120, 6},
                   .fadeOut = 0.2f,
                   .playsOnCreate = true,
                   .inAnyOrder = true},
                  CloudOverhead - Vec2{0, 30});
    // Offsets from the cactus's foot. The x value also goes into the node's name, so it should
    // differ for each flower.
    for (const auto& [x, y] : {std::pair{-46.0f, 36.0f}, {18, 58}, {26, 14}})
        Bob(MakePicture(bloom, fmt::format("bloom-{}", x), "services/bloom", {CactusHome + Vec2{x, y}, {22, 22}})
                .GetNode(),
            2, 1.2f);
    MakeBrand(bloom, "water_");
    MakeLine(bloom, "water_", Index(Shot::Joy));
    film.cheer = &MakeParticles(bloom, "confetti", ConfettiBurst(40), CactusHome + Vec2{0, 80});

    // The cactus droops in the heat and stands up again under the cloud, which drifts in during the remedy.
    const std::array faces{Sprite("services/cactus-0"), Sprite("services/cactus-2")};
    film.animate = [&sun, &cloud, &cactus, faces](Shot shot, float time) {
        // How far the cloud has come: 0 through the trouble, 1 through the joy, and in between it
        // eases in over the first half of the remedy. Giving a value for all three shots also
        // resets the scene when the film runs again.
        const float arrival = shot == Shot::Trouble ? 0
            : shot == Shot::Joy                     ? 1
                                                    : Eased(Ease::Out, std::min(time * 2, 1.0f));
        cloud.SetPosition(CloudOffStage + (CloudOverhead - CloudOffStage) * arrival);
        sun.SetActive(shot != Shot::Joy);
        // The same value rights the cactus: it leans by 14 while the cloud is away and stands
        // straight once it has arrived.
        cactus.GetNode().SetRotation(-14 * (1 - arrival));
        cactus.sprite = faces[shot == Shot::Joy ? 1 : 0];
    };
}

void BuildControls(Node& screen, AdvertClip& clip)
{
    // The close button and the collect button do the same thing; what follows from closing is left
    // to the platform.
    const auto close = [] { Adverts().CloseClip(); };
    Node& top = MakeSolid(screen, "top", Palette::Night, {{0, -26}, {0, 52}, Anchor::TopEdge}).GetNode();
    MakeStrong(top, "mark", {"Advert", "mark"}, {{74, 0}, {120, 22}, Anchor::Left}, 15, Palette::Masa, Align::Left);
    MakeCloseButton(top, {-28, 0}, Anchor::Right).OnClick(close);

    Node& bottom = MakeSolid(screen, "bottom", Palette::Night, {{0, 36}, {0, 72}, Anchor::BottomEdge}).GetNode();
    // Hint, bar and seconds share this parent, so OnFrame hides them with a single switch when the
    // time is up.
    clip.countdown = &bottom.AddChild("countdown", FillParent);
    MakeStrong(*clip.countdown, "hint", {"Advert", "hint"}, {{0, 16}, {290, 20}}, 14, Palette::Masa);
    clip.progress = &MakeBar(*clip.countdown, "progress", {{-18, -12}, {236, 20}}, Palette::Maize).fill;
    clip.secondsLeft = &MakeTitle(*clip.countdown, "seconds", {}, {{122, -12}, {32, 30}}, 24);

    const ButtonOptions collect{.size = {180, 46}, .icon = "icons/gift", .label = {"Advert", "collect"}};
    // OnFrame decides when this shows. It shares the bottom bar with the countdown, which is gone
    // by then.
    clip.collect = &MakeButton(bottom, "collect", collect).OnClick(close).node;
    Pulse(*clip.collect);
}

} // namespace

void BuildAdvertClip(Stage& stage)
{
    // One above Depth::System, so the advert is drawn over passes placed at that depth.
    const Sheet sheet = stage.NewSheet(stage.NewPass("advert", Depth::System + 1), "advert");
    auto& clip = sheet.node.Add<AdvertClip>();
    clip.screen = &sheet.node.AddChild("screen", FillParent);
    // Hidden until OnFrame finds a clip playing.
    clip.screen->SetActive(false);

    Node& film = MakeBlocker(*clip.screen, "film").GetNode();
    // A tap anywhere on the film counts as a click on the advert. It is silent, and the blocker
    // under it keeps touches from reaching what lies behind.
    Button& anywhere = MakeTappable(film, SFXGroups::None).OnClick([] { Adverts().ClickClip(); });
    anywhere.sinks = false;
    // The order of these three calls is the order in which the films take turns.
    BuildSalsa(film, clip);
    BuildCandy(film, clip);
    BuildWater(film, clip);
    // The controls are added to the screen after the film and beside it, so their buttons lie
    // above the film's own tap area.
    BuildControls(*clip.screen, clip);
}

} // namespace zanto::scene
