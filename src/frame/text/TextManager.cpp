/*
 * Holds the text table as one map per language and looks texts up by id. Init loads it through
 * ChangeLanguage, and GetText reads the map of the current language. An id of 0, an unknown id or
 * a language without a map gives an empty string.
 */
#include "frame/text/TextManager.h"

#include <map>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "tables/Text.h"

namespace {

struct Library {
    std::map<TextManager::Language, TextManager::Texts> texts;
    TextManager::Language language = TextManager::DefaultLanguage;
    bool initialised = false;
};

Library& State() { return Engine::Service<Library>(); }

}  // namespace

void TextManager::Init() {
    if (std::exchange(State().initialised, true)) return;
    // Forced, because the language already equals the stored one and the call would otherwise
    // return before loading.
    ChangeLanguage(State().language, true);
}

void TextManager::ChangeLanguage(Language language, bool force) {
    if (language == State().language && !force) return;
    State().language = language;
    if (language != Language::None) UpdateTable();
}

void TextManager::UpdateTable() {
    auto& texts = State().texts;
    texts.clear();
    // Both maps exist before a row is read, and references into a std::map survive later
    // insertions. A failure midway keeps the rows read so far.
    Texts& korean = texts[Language::KO];
    Texts& english = texts[Language::EN];
    try {
        for (const Table::Text& row : Table::Text::Entities()) {
            if (!korean.emplace(row.key, row.ko).second) {
                Log::Error(fmt::format("Text {} occurs twice; the texts after it are missing", row.key));
                return;
            }
            english.emplace(row.key, row.en);
        }
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("The texts cannot be read: {}", failure.what()));
    }
}

TextManager::Language TextManager::CurrentLanguage() {
    return Engine::IsRunning() ? State().language : DefaultLanguage;
}

std::string TextManager::GetText(int id) {
    const Texts* texts = id == 0 ? nullptr : GetUITexts(CurrentLanguage());
    if (!texts) return {};
    const auto found = texts->find(id);
    return found == texts->end() ? std::string() : found->second;
}

const TextManager::Texts* TextManager::GetUITexts(Language language) {
    // Uses find, since operator[] would add an empty map for an unknown language.
    const auto found = State().texts.find(language);
    return found == State().texts.end() ? nullptr : &found->second;
}
