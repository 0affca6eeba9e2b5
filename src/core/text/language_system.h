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
class LanguageSystem : public SingletonAsComponent<LanguageSystem> {
public:
    static constexpr const char* KEY_LANGUAGE = "Lang";
    static constexpr const char* KEY_ERROR = "INVALID KEY";

    // Each of these saves the choice and tells the labels.
    void SetLanguage(eSupportedLanguage lang);
    void ForceLanguage() { SetLanguage(m_Default); }
    void CarousselLanguage(bool forward);

    std::string GetText(std::string_view key) const;
    // The device's language, or m_Default when the game does not speak it.
    eSupportedLanguage GetDefaultLanguage() const;
    eSupportedLanguage CurrentLang() const { return m_Current; }
    // Null in a scene without fonts.
    static const LanguageFontCollection* Collection();
    const std::optional<Font>& FontAsset() const { return m_FontAsset; }

    Event<eSupportedLanguage> OnLanguageChanged;
    eSupportedLanguage m_Default = eSupportedLanguage::EN;
    const LanguageDictionary* m_Dictionary = nullptr; // its texts go by eSupportedLanguage
    std::optional<Font> m_FontAsset;

protected:
    void OnFirstFrame() override;

private:
    eSupportedLanguage m_Current = eSupportedLanguage::EN;
    std::unordered_map<std::string_view, const LanguageEntry*> m_RuntimeDictionary;
};

} // namespace zanto
