#pragma once

#include "core/base/singleton_as_component.h"
#include "core/text/language_dictionary.h"
#include "core/text/languages.h"
#include "engine/text/text_style.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zanto {

class LanguageFontCollection;

// Names the text that a label of this system shows.
struct UILanguageResource {
    std::string m_LocalizationKey;
    Vec2 m_CustomScale{1, 1}; // for the screen that places the label
};

// A second, self-contained text service for labels that may have to run right to left. It has its own language,
// preference and dictionary, and switches without a scene reload. The game's own texts go through LanguageData instead.
// Once started it outlives scene loads: a later scene's copy carries on with the language, font, texts and followers
// of the first, and what that scene gave its copy is not read.
class LanguageSystem : public SingletonAsComponent<LanguageSystem> {
public:
    static constexpr const char* KEY_LANGUAGE = "Lang";
    static constexpr const char* KEY_ERROR = "INVALID KEY";

    // Each of these saves the choice and tells the labels.
    void SetLanguage(eSupportedLanguage lang);
    void ForceLanguage();
    void CarousselLanguage(bool forward);

    std::string GetText(std::string_view key) const;
    // The device's language, or m_Default when the game does not speak it.
    eSupportedLanguage GetDefaultLanguage() const;
    eSupportedLanguage CurrentLang() const { return State().m_Current; }
    // Null in a scene without fonts.
    static const LanguageFontCollection* Collection();
    const std::optional<Font>& FontAsset() const;

    // The scene's values, read when the system starts.
    eSupportedLanguage m_Default = eSupportedLanguage::EN;
    const LanguageDictionary* m_Dictionary = nullptr; // its texts go by eSupportedLanguage
    std::optional<Font> m_FontAsset;

private:
    struct Running {
        bool m_Started = false;
        eSupportedLanguage m_Current = eSupportedLanguage::EN;
        eSupportedLanguage m_Default = eSupportedLanguage::EN;
        std::optional<Font> m_FontAsset;
        std::unordered_map<std::string, LanguageEntry> m_RuntimeDictionary;
        Event<eSupportedLanguage> m_OnLanguageChanged;
    };
    static Running& State();

public:
    Event<eSupportedLanguage>& OnLanguageChanged = State().m_OnLanguageChanged;

protected:
    void OnFirstFrame() override;
};

} // namespace zanto
