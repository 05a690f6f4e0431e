#pragma once

#include <string>
#include <unordered_map>

#include "frame/text/TextIds.h"

/// Looks up the texts of the text table in the current language.
class TextManager : public TextIds {
public:
    /// Only KO and EN have texts.
    enum class Language { None, KO, EN, JA, CHS, Max };
    using Texts = std::unordered_map<int, std::string>;

    static constexpr Language DefaultLanguage = Language::KO;

    /// Reads the text table; later calls do nothing.
    static void Init();
    /// Without `force`, changing to the current language does nothing.
    static void ChangeLanguage(Language language, bool force = false);
    /// Reads the text table again.
    static void UpdateTable();
    /// The default language while no game runs.
    static Language CurrentLanguage();

    /// Empty for id 0, for an unknown id, and while the current language has no texts.
    static std::string GetText(int id);
    /// Null for a language without texts. Valid until the table is read again.
    static const Texts* GetUITexts(Language language);
};
