#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ShippedFiles.h"

/// One of the battle's shipped data files. Throws when it is missing or damaged.
inline nlohmann::json ReadCatalogueFile(const std::string& name) {
    const auto text = ReadFile(ShippedFile("battle") / name);
    if (!text) throw std::runtime_error("the battle's " + name + " cannot be read");
    return nlohmann::json::parse(*text, nullptr, true, true);
}

/// The meaning of a word in such a file. Throws for an unknown word.
template <class T>
T Meaning(const std::string& word, std::initializer_list<std::pair<const char*, T>> meanings) {
    for (const auto& [known, meaning] : meanings) {
        if (word == known) return meaning;
    }
    throw std::runtime_error("the battle's data uses the unknown word " + word);
}
