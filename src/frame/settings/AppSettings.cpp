/*
 * Builds the settings from layers of name=value text. Shipped reads the file that comes with the
 * game; Load puts the data folder's file and then the options on top, so the last assignment of a
 * name wins. Each layer goes through Set, which finds the member by name and converts the value.
 * Anything unusable ends in a std::runtime_error, to which ApplyFile adds the file and line.
 */
#include "frame/settings/AppSettings.h"

#include <map>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/ShippedFiles.h"
#include "frame/format/Strings.h"

namespace {

constexpr const char* FileName = "settings.conf";

// A text setting needs only a row here; Set writes the value through the member pointer. Settings
// of other types have their own branch in Set.
const std::map<std::string_view, std::string AppSettings::*> TextSettings{
    {"support_address", &AppSettings::SupportAddress},
    {"store_url_ios", &AppSettings::StoreUrlIOS},
    {"store_url_android_prefix", &AppSettings::StoreUrlAndroidPrefix},
    {"application_id", &AppSettings::ApplicationId},
    {"title_id", &AppSettings::TitleId},
    {"game_services_client_id", &AppSettings::GameServicesClientId},
    {"chat_app_id", &AppSettings::ChatAppId},
    {"patch_public_key", &AppSettings::PatchPublicKey},
    {"ad_app_id", &AppSettings::AdAppId},
    {"ad_unit_buff", &AppSettings::AdUnitBuff},
    {"ad_unit_dia", &AppSettings::AdUnitDia},
    {"ad_unit_gacha", &AppSettings::AdUnitGacha},
};

// The carriage return counts as blank so that files with CRLF line ends work after the split into
// lines. For " ab " first is 1 and the last letter is at 2, so 2 - 1 + 1 = 2 characters remain.
// The result views the caller's text.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

DateTime ReadTime(std::string_view value) {
    if (const auto time = DateTime::TryParse(value)) return *time;
    throw std::runtime_error(fmt::format(R"("{}" is not a time of the form "yyyy/MM/dd HH:mm:ss")", value));
}

AppSettings::StoreUpdateAnswer ReadStoreUpdate(std::string_view value) {
    if (value == "none") return AppSettings::StoreUpdateAnswer::None;
    if (value == "available") return AppSettings::StoreUpdateAnswer::Available;
    if (value == "failed") return AppSettings::StoreUpdateAnswer::Failed;
    throw std::runtime_error(fmt::format(R"(store_update is none, available or failed, not "{}")", value));
}

void ApplyFile(AppSettings& settings, const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    int number = 0;
    for (const std::string& line : Split(*text, '\n')) {
        // Counted before blank lines and comments are skipped, so the number matches the one an
        // editor shows.
        ++number;
        const std::string_view content = Trim(line);
        if (content.empty() || content.starts_with('#')) continue;
        try {
            settings.Set(content);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
        }
    }
}

AppSettings Shipped() {
    AppSettings settings;
    ApplyFile(settings, ShippedFile(FileName));
    return settings;
}

}  // namespace

std::string AppSettings::Version() { return TIRELESS_VERSION; }

AppSettings& AppSettings::Current() {
    struct InForce {
        // The file is read when InForce is constructed, so an unusable one throws out of Current.
        AppSettings settings = Shipped();
    };
    return Engine::Service<InForce>().settings;
}

AppSettings AppSettings::Load(const std::filesystem::path& dataFolder, std::span<const std::string> options) {
    AppSettings settings = Shipped();
    // This file may be absent, while ApplyFile throws for a missing shipped one.
    if (std::filesystem::exists(dataFolder / FileName)) ApplyFile(settings, dataFolder / FileName);
    for (const std::string& option : options) settings.Set(option);
    return settings;
}

void AppSettings::Set(std::string_view assignment) {
    // Only the first '=' separates: "a=b=c" names a and gives it "b=c".
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw std::runtime_error(fmt::format(R"("{}" is not of the form name=value)", assignment));
    }
    const std::string_view name = Trim(assignment.substr(0, equals));
    const std::string_view value = Trim(assignment.substr(equals + 1));

    if (name == "event_end") {
        EventEndTime = ReadTime(value);
    } else if (name == "event_shop_end") {
        EventShopEndTime = ReadTime(value);
    } else if (name == "store_update") {
        StoreUpdate = ReadStoreUpdate(value);
    } else if (const auto text = TextSettings.find(name); text != TextSettings.end()) {
        this->*text->second = value;
    } else {
        throw std::runtime_error(fmt::format(R"(there is no setting "{}")", name));
    }
}
