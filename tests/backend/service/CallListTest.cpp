/*
 * Keeps the table of calls in docs/server.md and the array AllCalls in step, by reducing both to
 * sets of names that must be equal. A second pair of sets does the same for the calls that need no
 * token. The last test covers the lookup of a call by its name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "backend/service/calls/CallTraits.h"

namespace backend {
namespace {

struct Documented {
    std::set<std::string> calls;
    std::set<std::string> withoutToken;
};

/// The calls that the first column of docs/server.md's table of calls names. Within a cell, a name after a script's
/// is a script too: "`Script/Coupon`; `ServerTime`".
Documented DocumentedCalls() {
    std::ifstream docs(TIRELESS_SOURCE_DIR "/docs/server.md");
    Documented documented;
    bool inTable = false;
    for (std::string line; std::getline(docs, line);) {
        if (line.starts_with("| call |")) {
            inTable = true;
            continue;
        }
        // Everything above the table's header is skipped, and the first line after it that is not
        // a row ends the reading.
        if (!inTable || line.starts_with("|---")) continue;
        if (!line.starts_with("|")) break;
        // The text between the first two bars: "| `A` | x" has its second bar at 6, so five
        // characters from index 1 are taken.
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        // Starts empty on each row, so a script in one cell does not turn the next row's names
        // into scripts.
        std::string prefix;
        const std::regex quoted("`([^`]+)`");
        for (std::sregex_iterator name(cell.begin(), cell.end(), quoted), end; name != end; ++name) {
            std::string call = (*name)[1];
            if (call.starts_with(Call::ScriptPrefix)) prefix = Call::ScriptPrefix;
            if (!call.starts_with(prefix)) call = prefix + call;
            documented.calls.insert(call);
            // The mark counts for every name in its cell.
            if (cell.find("(no token)") != std::string::npos) documented.withoutToken.insert(call);
        }
    }
    return documented;
}

TEST(CallListTest, EveryCallIsInTheDocsAndNoOther) {
    const Documented documented = DocumentedCalls();
    std::set<std::string> declared, open;
    for (const CallTraits& call : AllCalls) {
        declared.emplace(call.name);
        if (call.kind == CallKind::Open) open.emplace(call.name);
        // Holds both ways: a script without the prefix fails, and so does another kind of call
        // with it.
        EXPECT_EQ(call.name.starts_with(Call::ScriptPrefix), call.kind == CallKind::Script) << call.name;
    }
    EXPECT_EQ(documented.calls, declared);
    EXPECT_EQ(documented.withoutToken, open);
}

TEST(CallListTest, TraitsAreFoundByTheNameOnTheWire) {
    EXPECT_EQ(TraitsOf("Script/ServerTime")->kind, CallKind::Script);
    EXPECT_EQ(TraitsOf(Call::GetLeaderboard)->access, CallAccess::Reads);
    // A script is found by its full name only; without the prefix the lookup returns null.
    EXPECT_EQ(TraitsOf("ServerTime"), nullptr);
    EXPECT_EQ(TraitsOf(""), nullptr);
}

}  // namespace
}  // namespace backend
