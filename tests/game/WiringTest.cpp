#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <string_view>

#include "engine/ShippedFiles.h"
#include "frame/bus/MessageManager.h"
#include "game/WiredGameTest.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* MessageNames[] = {
#define MESSAGE(id, payload) #id,
#include "frame/bus/MessageList.inc"
#undef MESSAGE
};

/// What the game's code holds, without comments and without the list of identifiers.
std::string GameCode() {
    const std::regex comment("//[^\n]*");
    std::string code;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TIRELESS_SOURCE_DIR) / "src")) {
        const fs::path& path = entry.path();
        if (path.filename() == "MessageList.inc" || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
        code += std::regex_replace(ReadFile(path).value(), comment, "") + "\n";
    }
    return code;
}

bool Names(const std::string& code, std::string_view name) {
    for (size_t at = code.find(name); at != code.npos; at = code.find(name, at + 1)) {
        const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        const size_t end = at + name.size();
        if ((at == 0 || !word(code[at - 1])) && (end == code.size() || !word(code[end]))) return true;
    }
    return false;
}

/// The requests and queries that some code names, but that nobody answers at the moment.
std::set<std::string> Unanswered(const std::string& code) {
    std::set<std::string> unanswered;
    for (int id = 0; id < MessageIDCount; ++id) {
        const std::string_view name = MessageNames[id];
        if (!name.starts_with("Call_") && !name.starts_with("Get_")) continue;
        if (Names(code, name) && MessageManager::Instance().ListenerCount(static_cast<MessageID>(id)) == 0)
            unanswered.emplace(name);
    }
    return unanswered;
}

using WiringTest = WiredGameTest;

// A request that nobody handles does nothing and says nothing, so a handler left out shows only as a dead button.
TEST_F(WiringTest, EveryRequestAndQueryThatTheCodeNamesIsAnsweredInTheTitleOrTheBattle) {
    const std::string code = GameCode();
    ASSERT_TRUE(Names(code, "Call_Popup_Open"));
    EnterBattle();
    const std::set<std::string> battle = Unanswered(code);
    Play("launch\n until 30 shown UIMain_StartButton");
    std::set<std::string> neither;
    std::ranges::set_intersection(battle, Unanswered(code), std::inserter(neither, neither.end()));
    // Each of these goes from a window to itself, or from a pet slot to the pet that it shows.
    const std::set<std::string> withinOne = {"Call_Battle_PetSkill", "Call_Gacha_ContinuouslyPlayStop",
                                             "Call_Inbox_Get", "Call_Inbox_GetAll"};
    EXPECT_EQ(neither, withinOne);
}

}  // namespace
