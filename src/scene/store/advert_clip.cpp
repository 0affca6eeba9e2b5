// The built-in advert: a sleepy taco, a drop of salsa, and a dance. The platform keeps its countdown.
#include "platform/adverts.h"
#include "scene/store/store.h"

namespace zanto::scene {
namespace {

using platform::Adverts;

// The three shots, each a third of the clip
enum class Shot { Asleep, Drop, Dance };
constexpr int ShotCount = 3;

constexpr Vec2 TacoHome{0, -50};
constexpr Vec2 BottleOffStage{260, 200};
constexpr Vec2 BottlePouring{58, 116};
constexpr Vec2 BottleMouth{6, 72};
constexpr float PouringAngle = 130;

// Plays the film for as long as the platform has a clip to show.
class AdvertClip : public Component {
public:
    Node* screen = nullptr;
    std::array<Node*, ShotCount> shots{};
    Node* sleeper = nullptr;
    Node* bottle = nullptr;
    Node* drop = nullptr;
    ParticleSystem* confetti = nullptr;

    Node* countdown = nullptr;
    Label* secondsLeft = nullptr;
    Image* progress = nullptr;
    Node* collect = nullptr;

protected:
    void OnFrame(float dt) override
    {
        Adverts().AdvanceClip(dt);
        const auto& clip = Adverts().Playing();
        screen->SetActive(clip.has_value());
        if (!clip)
            return;

        const float played = 1 - clip->secondsLeft / clip->seconds;
        const bool pays = clip->unit == platform::AdUnit::RewardedVideo;
        progress->fillAmount = played;
        secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(clip->secondsLeft))));
        countdown->SetActive(clip->secondsLeft > 0);
        collect->SetActive(clip->secondsLeft <= 0 && pays);
        ShowFilmAt(played * ShotCount);
    }

private:
    void ShowFilmAt(float time)
    {
        const int index = std::min(static_cast<int>(time), ShotCount - 1);
        const auto shot = static_cast<Shot>(index);
        if (shot == Shot::Dance && !shots[index]->IsActive())
            confetti->Play();
        for (int i = 0; i < ShotCount; ++i)
            shots[i]->SetActive(i == index);
        sleeper->SetActive(shot != Shot::Dance);
        if (shot == Shot::Drop)
            Pour(time - static_cast<float>(index));
    }

    // The bottle swings in during the shot's first half, and the drop falls during its second.
    void Pour(float time)
    {
        const float arrival = Eased(Ease::Back, std::min(time * 2.5f, 1.0f));
        bottle->SetPosition(BottleOffStage + (BottlePouring - BottleOffStage) * arrival);
        bottle->SetRotation(PouringAngle * arrival);

        const float fall = std::max(time * 2 - 1, 0.0f);
        drop->SetScale(std::min(fall * 4, 1.0f));
        drop->SetPosition(BottleMouth + (TacoHome + Vec2{0, 60} - BottleMouth) * Eased(Ease::In, fall * fall));
    }
};

Node& MakeShot(Node& film, int index)
{
    Node& shot = film.AddChild(fmt::format("shot-{}", index), FillParent);
    shot.SetActive(false);
    return shot;
}

void MakeLine(Node& shot, int index)
{
    MakeTitle(shot, "line", {"Advert", fmt::format("line{}", index)}, {{0, -152}, {290, 44}}, 25);
}

void BuildSleepingShots(Node& film, AdvertClip& clip)
{
    MakeWall(film, "bedroom", Palette::TileBlue);
    clip.sleeper = &MakePicture(film, "taco", "services/taco-asleep", {.at = TacoHome}).GetNode();
    Pulse(*clip.sleeper, 0.03f, 2);

    Node& asleep = MakeShot(film, Index(Shot::Asleep));
    Bob(MakePicture(asleep, "snore", "icons/sleep", {{74, 50}, {56, 56}}).GetNode(), 8);
    MakeLine(asleep, Index(Shot::Asleep));

    Node& pouring = MakeShot(film, Index(Shot::Drop));
    clip.drop = &MakePicture(pouring, "drop", "services/drop").GetNode();
    clip.bottle = &MakePicture(pouring, "bottle", "services/bottle").GetNode();
    MakeLine(pouring, Index(Shot::Drop));
    clip.shots = {&asleep, &pouring};
}

void BuildDance(Node& film, AdvertClip& clip)
{
    Node& dance = MakeShot(film, Index(Shot::Dance));
    clip.shots[Index(Shot::Dance)] = &dance;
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

    Node& hop = dance.AddChild("hop", {.at = TacoHome});
    Bob(hop, 9, 0.4f);
    Sway(MakePicture(hop, "taco", "services/taco-awake").GetNode(), 12, 0.8f);
    Sway(MakePicture(dance, "bottle", "services/bottle", {{-112, 140}, {48, 104}}).GetNode(), 8, 0.8f);
    Pulse(MakeTitle(dance, "brand", {"Advert", "brand"}, {{30, 148}, {220, 52}}, 38).GetNode(), 0.05f, 0.8f);
    MakeStrong(dance, "small-print", {"Advert", "small_print"}, {{30, 112}, {210, 20}}, 13);
    MakeLine(dance, Index(Shot::Dance));
    clip.confetti = &MakeParticles(dance, "confetti", ConfettiBurst(60), TacoHome);
}

void BuildControls(Node& screen, AdvertClip& clip)
{
    const auto close = [] { Adverts().CloseClip(); };
    Node& top = MakeSolid(screen, "top", Palette::Night, {{0, -26}, {0, 52}, Anchor::TopEdge}).GetNode();
    MakeStrong(top, "mark", {"Advert", "mark"}, {{74, 0}, {120, 22}, Anchor::Left}, 15, Palette::Masa, Align::Left);
    MakeCloseButton(top, {-28, 0}, Anchor::Right).OnClick(close);

    Node& bottom = MakeSolid(screen, "bottom", Palette::Night, {{0, 36}, {0, 72}, Anchor::BottomEdge}).GetNode();
    clip.countdown = &bottom.AddChild("countdown", FillParent);
    MakeStrong(*clip.countdown, "hint", {"Advert", "hint"}, {{0, 16}, {290, 20}}, 14, Palette::Masa);
    clip.progress = &MakeBar(*clip.countdown, "progress", {{-18, -12}, {236, 20}}, Palette::Maize).fill;
    clip.secondsLeft = &MakeTitle(*clip.countdown, "seconds", {}, {{122, -12}, {32, 30}}, 24);

    const ButtonOptions collect{.size = {180, 46}, .icon = "icons/gift", .label = {"Advert", "collect"}};
    clip.collect = &MakeButton(bottom, "collect", collect).OnClick(close).node;
    Pulse(*clip.collect);
}

} // namespace

void BuildAdvertClip(Stage& stage)
{
    const Sheet sheet = stage.NewSheet(stage.NewPass("advert", Depth::System + 1), "advert");
    auto& clip = sheet.node.Add<AdvertClip>();
    clip.screen = &sheet.node.AddChild("screen", FillParent);
    clip.screen->SetActive(false);

    Node& film = MakeBlocker(*clip.screen, "film").GetNode();
    Button& anywhere = MakeTappable(film, SFXGroups::None).OnClick([] { Adverts().ClickClip(); });
    anywhere.sinks = false;
    BuildSleepingShots(film, clip);
    BuildDance(film, clip);
    BuildControls(*clip.screen, clip);
}

} // namespace zanto::scene
