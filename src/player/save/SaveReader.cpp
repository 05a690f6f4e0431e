/*
 * Turns the JSON text of a save into a Data_Save. FromJson parses the text and hands the root
 * object to Reader, which walks it recursively: VisitMembers pairs each member with its key, and
 * the member's type picks the overload that fills it. A missing key leaves the member's default,
 * so only text that is not a JSON object fails the whole read.
 */
#include <nlohmann/json.hpp>

#include "engine/Numbers.h"
#include "player/Data_Save.h"
#include "player/save/SaveKeys.h"

namespace {

using Json = nlohmann::json;

// Each overload leaves its target alone when the JSON value is of another type.
struct Reader {
    static void Read(const Json& json, int& value) {
        if (json.is_number()) value = TruncToInt(json.get<double>());
    }

    static void Read(const Json& json, bool& value) {
        if (json.is_boolean()) value = json.get<bool>();
        if (json.is_number()) value = json != 0;
    }

    static void Read(const Json& json, std::string& text) {
        if (json.is_string()) text = json.get<std::string>();
        // An amount written without quotes is accepted too: 1000 becomes "1000".
        if (json.is_number_integer()) text = json.dump();
    }

    static void Read(const Json& json, std::optional<std::string>& text) {
        if (json.is_string()) text = json.get<std::string>();
    }

    /// Positions carry meaning, so an ill-typed element keeps its place.
    template <class Element>
    static void Read(const Json& json, std::vector<Element>& list) {
        if (!json.is_array()) return;
        for (const Json& element : json) Read(element, list.emplace_back());
    }

    template <class Record>
    static void Read(const Json& json, Record& record) {
        VisitMembers(record, [&](const char* key, auto& member) {
            // On a value that is not an object, find returns end(), so such a list element stays a
            // default record.
            if (const auto found = json.find(key); found != json.end()) Read(*found, member);
        });
    }
};

}  // namespace

std::shared_ptr<Data_Save> Data_Save::FromJson(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object either
    // and so ends in the same null.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return nullptr;
    auto save = std::make_shared<Data_Save>();
    Reader::Read(json, *save);
    return save;
}
