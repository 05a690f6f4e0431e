/*
 * Makes each file in two folders a test of its own that reads the script and plays it, so a new
 * script needs no code.
 */
#include "engine/ShippedFiles.h"
#include "game/GameTest.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ScriptsIn(const fs::path& folder) {
    std::vector<fs::path> scripts(fs::directory_iterator(TIRELESS_SOURCE_DIR / folder), {});
    // A directory is listed in no fixed order; sorting keeps the test order stable.
    std::ranges::sort(scripts);
    return scripts;
}

// File stems become test names, so within a folder they must differ and hold nothing but letters,
// digits and underscores.
std::string NameOf(const testing::TestParamInfo<fs::path>& script) { return script.param.stem(); }

class ScriptTest : public GameTest, public testing::WithParamInterface<fs::path> {};

TEST_P(ScriptTest, Plays) { Play(ReadFile(GetParam()).value()); }

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, testing::ValuesIn(ScriptsIn("tests/game/scripts")), NameOf);
INSTANTIATE_TEST_SUITE_P(Tours, ScriptTest, testing::ValuesIn(ScriptsIn("tools/tours")), NameOf);

}  // namespace
