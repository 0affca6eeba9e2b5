/*
 * Follows texts from a LanguageDictionary to the label: the lookup by key and language, the
 * fallback, the form that a count calls for, and the font. Two separate objects serve them,
 * LanguageData for keys made of a prefix and a suffix, and LanguageSystem for labels with a
 * UILanguageTextSubscriptor. Tests with texts of their own point m_Dictionary at a static table,
 * which therefore outlives the object that reads it. The last two tests cover a doubled singleton
 * and the lookup of tuning values.
 */
#include "core/shared/signal_manager.h"
#include "core/shared/tuning_data.h"
#include "core/text/count_forms.h"
#include "core/text/language_data.h"
#include "core/text/language_font_collection.h"
#include "core/text/text_translator.h"
#include "core/text/ui_language_text_subscriptor.h"
#include "support/game_test.h"

namespace zanto {
namespace {

using TextTest = GameTest;

TEST_F(TextTest, LookupPicksTheLanguageAndFallsBackToEnglish)
{
    // The row lacks languages in two ways: the third text is an explicit nullopt, and those after
    // the fourth are simply not there. The second Tip3 must never be reached, because the first
    // row with the key counts.
    static const LanguageDictionary texts{{
        {"Tip3", {"tip", "consejo", std::nullopt, "dica"}},
        {"Tip3", {"a later copy"}},
    }};
    game.Frame();
    // The old instance is destroyed and given a frame to go, so that the next call to Instance()
    // has to make a new one for the test's dictionary.
    LanguageData::Instance()->GetNode().Destroy();
    game.Frame();
    ASSERT_FALSE(LanguageData::IsAlive());
    LanguageData& language = *LanguageData::Instance();
    language.m_Dictionary = &texts;

    // Saved numbers 3 and 4 both read the fourth text, so a saved number is not simply a position
    // in the row. 2 meets the nullopt, 10 and 11 have no text, and -1 is no language; these four
    // give English.
    const std::pair<int, const char*> cases[] = {{0, "tip"},  {1, "consejo"}, {2, "tip"},  {3, "dica"},
                                                 {4, "dica"}, {10, "tip"},    {11, "tip"}, {-1, "tip"}};
    for (const auto& [saved, text] : cases) {
        language.SetLanguage(saved);
        EXPECT_EQ(LanguageData::GetLanguage("Tip", 3), text) << saved;
    }

    ExpectError("Missing key Tip4");
    // A missing key gives a fixed marker text and not an empty one, so it shows up on the screen
    // as well as in the log.
    EXPECT_EQ(LanguageData::GetLanguage("Tip", 4), "LANG_KEY_ERROR");
}

TEST_F(TextTest, AFixedLabelMadeBeforeTheLanguageIsAppliedGetsItWithinASecond)
{
    static const LanguageDictionary texts{{{"Tip3", {"tip", "consejo"}}}};
    game.Frame();
    LanguageData::Instance()->GetNode().Destroy();
    game.Frame();
    LanguageData& language = *LanguageData::Instance();
    language.m_Dictionary = &texts;
    Node& node = Scene::Current().Root().AddChild("subject");
    auto& label = node.Add<Label>("");
    auto& translator = node.Add<TextTranslator>();
    translator.Bind(label, "Tip", "3");
    game.Frame();
    EXPECT_EQ(label.Text(), "tip");

    // The label already has its English text when the language changes. The translator has to
    // notice the change by itself, and it switches itself off once the text is applied.
    language.SetLanguage(Index(GameLanguages::ES));
    game.Wait(1);
    EXPECT_EQ(label.Text(), "consejo");
    EXPECT_FALSE(translator.IsEnabled());
}

TEST(CountFormsTest, EachLanguageNamesACountInItsOwnForm)
{
    using enum eImplementedLanguages;
    struct Case {
        eImplementedLanguages language;
        double count;
        const char* shown;
    };
    // The rows sit where the rules part. English takes the singular for -1 but not for 1.5. French
    // takes it for 0, 1 and 1.5 and turns to the plural at 2. German 21 makes sure that the last
    // digit does not decide. Japanese, Korean and simplified Chinese take the second form even for
    // 1.
    const Case cases[] = {
        {EN, 1, "slot"},     {EN, 0, "slots"},    {EN, 2, "slots"}, {EN, 1.5, "slots"}, {EN, -1, "slot"},
        {DE, 1, "slot"},     {DE, 21, "slots"},   {ES, 1, "slot"},  {ES, 0, "slots"},   {IT, 1, "slot"},
        {IT, 1000, "slots"}, {FR, 0, "slot"},     {FR, 1, "slot"},  {FR, 1.5, "slot"},  {FR, 2, "slots"},
        {PT, 0, "slot"},     {PT, 1, "slot"},     {PT, 2, "slots"}, {JA, 1, "slots"},   {KO, 1, "slots"},
        {ZH_CN, 1, "slots"}, {ZH_TW, 0, "slots"},
    };
    for (const auto& [language, count, shown] : cases)
        EXPECT_EQ(ForCount("slot|slots", language, count), shown) << EnumName(language) << " " << count;

    // A text without a bar has a single form and comes back unchanged, whatever the count.
    EXPECT_EQ(ForCount("CHILI COIN", EN, 2), "CHILI COIN");
    EXPECT_EQ(ForCount("枠", JA, 1), "枠");
}

TEST(CountFormsTest, ANumberBindsToACounterAndOnlySpacedScriptsPartTheirWords)
{
    using enum eImplementedLanguages;
    struct Case {
        eImplementedLanguages language;
        const char* text;
        const char* counted;
        bool spaced;
    };
    // Korean shows that these are two rules and not one: the number joins its counter without a
    // space, as in Japanese, yet the words after it are parted by spaces, as in English.
    const Case cases[] = {
        {EN, "slots bought", "3 slots bought", true}, {DE, "Fächer gekauft", "3 Fächer gekauft", true},
        {JA, "個のスロット", "3個のスロット", false}, {KO, "개의 슬롯", "3개의 슬롯", true},
        {ZH_CN, "个已购槽位", "3个已购槽位", false},  {ZH_TW, "個已購欄位", "3個已購欄位", false},
    };
    for (const auto& [language, text, counted, spaced] : cases) {
        EXPECT_EQ(WithCount("3", text, language), counted) << EnumName(language);
        EXPECT_EQ(SpacesWords(language), spaced) << EnumName(language);
    }
}

TEST_F(TextTest, ACountedTextComesInTheFormOfItsCount)
{
    // The empty braces leave Spanish without a text, while French has a pair of its own.
    static const LanguageDictionary texts{
        {{"Labelslots", {"slot bought|slots bought", {}, "case achetée|cases achetées"}}}};
    game.Frame();
    LanguageData::Instance()->GetNode().Destroy();
    game.Frame();
    LanguageData& language = *LanguageData::Instance();
    language.m_Dictionary = &texts;

    language.SetLanguage(GameLanguages::EN);
    EXPECT_EQ(LanguageData::GetCounted("Label", "slots", 1), "slot bought");
    EXPECT_EQ(LanguageData::GetCounted("Label", "slots", 0), "slots bought");
    language.SetLanguage(GameLanguages::FR);
    EXPECT_EQ(LanguageData::GetCounted("Label", "slots", 0), "case achetée");
    // Spanish falls back to the whole English pair, and the count then picks from it: 0 gives the
    // second form, "slots bought".
    language.SetLanguage(GameLanguages::ES);
    EXPECT_EQ(LanguageData::GetCounted("Label", "slots", 0), "slots bought");
}

TEST_F(TextTest, EveryLabelGetsTheFontOfTheSavedLanguageAndEachLanguageNameItsOwn)
{
    // Keyed by the node's name under /languages/. These four names keep the font of their own
    // language, whichever language is in force.
    const std::map<std::string, Font> fonts{{"ja", {"Dosis,Noto Sans CJK JP", "ja"}},
                                            {"ko", {"Dosis,Noto Sans CJK KR", "ko"}},
                                            {"zh-cn", {"Dosis,Noto Sans CJK SC", "zh-cn"}},
                                            {"zh-tw", {"Dosis,Noto Sans CJK TC", "zh-tw"}}};
    LoadSave("unlocked");
    // The language is saved before Boot, so the labels are built in Korean and "ko" is the font
    // expected of the ordinary ones below.
    game.Set("V2_Language", Index(GameLanguages::KO));
    Boot();
    const auto labels = Scene::Current().FindAll<Label>();
    ASSERT_FALSE(labels.empty());
    int names = 0;
    for (const Label* label : labels) {
        const std::string path = label->GetNode().Path();
        const auto name = std::ranges::find_if(
            fonts, [&](const auto& font) { return path.find("/languages/" + font.first + "/") != path.npos; });
        // Counted before the skip below. If one of the four nodes were renamed, its label would
        // pass through that skip unchecked, and only the total of 4 would tell.
        names += name != fonts.end();
        // The Latin names are set in Dosis whichever font they take.
        if (name == fonts.end() && path.find("/languages/") != path.npos)
            continue;
        ASSERT_EQ(label->style.font, (name != fonts.end() ? name : fonts.find("ko"))->second) << path;
    }
    EXPECT_EQ(names, 4);
}

// A language or a style that the scene gives no font of its own is a fault of the scene: the label takes the default,
// and the game says so.
TEST_F(TextTest, ALabelWithoutAFontOfItsLanguageTakesTheDefaultAndItIsReported)
{
    Boot("unlocked");
    const LanguageFontCollection& fonts = *LanguageFontCollection::Instance;
    // The list of errors is empty first, so the single one counted at the end belongs to this
    // lookup.
    EXPECT_TRUE(game.Errors().empty());
    ExpectError("Returning default");
    EXPECT_EQ(fonts.GetFontAsset(eSupportedLanguage::MAX, eFontType::SmallFont), fonts.m_Default);
    EXPECT_EQ(game.Errors().size(), 1);
}

TEST_F(TextTest, AFollowingLabelKeepsItsDigitsThroughTheCarousel)
{
    static const LanguageDictionary texts{{{"level", {"level", "nivel", "niveau", "livello", "مستوى", "stand"}}}};
    game.Options().locale = "it";
    game.Frame();
    Node& node = Scene::Current().Root().AddChild("subject");
    auto& system = node.Add<LanguageSystem>();
    system.m_Dictionary = &texts;
    // The subscriptor keeps only the digits of the old text and puts them after the new word, so
    // "1 of 2" becomes "livello 12".
    const auto& label = node.Add<Label>("1 of 2");
    node.Add<UILanguageTextSubscriptor>().m_LangResource = {"level"};
    game.Frame();
    EXPECT_EQ(label.Text(), "livello 12");

    // One step on from Italian is the fifth text, the Arabic one, which turns the label right to
    // left. The next step leaves it again, and the digits 12 come back as 21.
    system.CarousselLanguage(true);
    EXPECT_TRUE(label.style.rightToLeft);
    system.CarousselLanguage(true);
    EXPECT_EQ(label.Text(), "stand 21");

    system.ForceLanguage();
    // One step back from the language that ForceLanguage sets lands on 13, while the row has texts
    // only for 0 to 5. Unlike LanguageData, GetText does not fall back to English here but gives a
    // marker.
    system.CarousselLanguage(false);
    EXPECT_EQ(game.Get("Lang"), "13");
    EXPECT_EQ(system.GetText("level"), "INVALID KEY");
}

// The labels' language system carries on through a scene load: the new scene's copy keeps the language, font and texts
// that were chosen, and its labels follow the next change.
TEST_F(TextTest, TheLabelsLanguageOutlivesASceneLoad)
{
    static const LanguageDictionary texts{
        {{"level", {"level", "nivel", "niveau", "livello", "مستوى", "stand", "Stufe"}}}};
    // A single text that fits nowhere else: if it appeared on a label, the new scene's dictionary
    // would have replaced the one carried over.
    static const LanguageDictionary later{{{"level", {"a later copy"}}}};
    const auto place = [](const LanguageDictionary& dictionary, eSupportedLanguage fallback) {
        Node& node = Scene::Current().Root().AddChild("subject");
        auto& system = node.Add<LanguageSystem>();
        system.m_Dictionary = &dictionary;
        system.m_Default = fallback;
        node.Add<Label>("");
        node.Add<UILanguageTextSubscriptor>().m_LangResource = {"level"};
    };
    game.Frame();
    place(texts, eSupportedLanguage::EN);
    game.Frame();
    LanguageSystem::Instance()->SetLanguage(eSupportedLanguage::DE);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the scene that holds the font goes
    const Font german = LanguageFontCollection::Instance->GetFontAsset(eSupportedLanguage::DE);
    // The stored number is changed behind the system's back. If the language were read from
    // storage after the load, it would be the fourth one and not German.
    game.Set("Lang", 3);

    Scene::Reload();
    game.Frame();
    // This copy comes with another dictionary and another default, and neither may win over what
    // the first scene chose.
    place(later, eSupportedLanguage::JA);
    game.Frame();
    const Label& label = *Scene::Current().Root().Find("subject")->Get<Label>();
    LanguageSystem& system = *LanguageSystem::Instance();
    EXPECT_EQ(system.CurrentLang(), eSupportedLanguage::DE);
    EXPECT_EQ(system.FontAsset(), german);
    // The word is followed by a space and then by the label's digits. This label had none, so the
    // text ends in the space.
    EXPECT_EQ(label.Text(), "Stufe ");
    EXPECT_EQ(label.style.font, german);

    system.CarousselLanguage(false);
    EXPECT_EQ(label.Text(), "stand ");
    system.ForceLanguage();
    EXPECT_EQ(label.Text(), "level ") << "the default is the first scene's";
}

using SharedTest = GameTest;

TEST_F(SharedTest, TwoCopiesOfASingletonGiveWayToAFreshOne)
{
    game.Frame();
    // Both pointers are only compared later and never followed, since their objects give way to
    // the fresh one.
    const SignalManager* first = SignalManager::Instance();
    const SignalManager* second = &Scene::Current().Root().AddChild("copy").Add<SignalManager>();

    ExpectError("You have more than one SignalManager");
    const SignalManager* fresh = SignalManager::Instance();
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
    // After a frame for the old copies to go, Instance() must find the fresh one alone and not
    // make yet another.
    game.Frame();
    EXPECT_EQ(SignalManager::Instance(), fresh);
}

TEST_F(SharedTest, TuningValuesComeFromTheFirstGroupOfTheirName)
{
    game.Frame();
    auto& tuning = Scene::Current().Root().AddChild("tuning").Add<TuningData>();
    // The number is looked up as text, so 2 finds "2" in the first group. The search ends with the
    // first group of the name: 3 stands only in the second, so it gives 0 and not 9. An unknown
    // group gives 0 too.
    tuning.m_Groups = {{"speed", {{"2", 1.5f}}}, {"speed", {{"3", 9}}}};
    EXPECT_EQ(TuningData::GetTunning("speed", 2), 1.5f);
    EXPECT_EQ(TuningData::GetTunning("speed", 3), 0);
    EXPECT_EQ(TuningData::GetTunning("size", 2), 0);
}

} // namespace
} // namespace zanto
