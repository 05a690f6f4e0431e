#include <numeric>

#include "battle/rig/BattleRig.h"
#include "bench/Figure.h"
#include "tables/Stage.h"
#include "tables/TableFixture.h"

namespace {

constexpr int FramesPerMinute = 3600;

/// The seconds that each frame takes while a veteran with three pets and five skills fights waves of that size.
std::vector<double> TimeFrames(int monsters, int frames) {
    const auto save = FixtureSave(Fixture::MidGame);
    save->SkillAutoPlay = true;
    TableFixture<Table::Stage> stages;
    Table::Stage& stage = stages[save->LastPlayedStageIndex];
    stage.monster_count = monsters;
    // The hero must last, or the run would measure loading screens.
    stage.stat_attack = "1";

    Sandbox sandbox;
    BattleRig rig(sandbox);
    rig.Launch(save);
    rig.Autoplay(0);
    std::vector<double> seconds(frames);
    for (double& frame : seconds) frame = SecondsOf([&] { sandbox.Step(); });

    const bool fought = BattleRig::Drawn("Pet_").size() == 3 && rig.Sent(MessageID::Event_Battle_MonsterDead) > 0 &&
                        rig.Sent(MessageID::Call_Battle_MonsterSkillDamageText) > 0;
    if (!fought) throw std::runtime_error("the measured fight lacked its pets, kills or skills");
    return seconds;
}

}  // namespace

int main() {
    const auto usual = TimeFrames(10, 20 * FramesPerMinute);
    const double played = static_cast<double>(usual.size()) * Sandbox::Frame;
    PrintFigure("battle_realtime_x", played / std::accumulate(usual.begin(), usual.end(), 0.0), "x");
    PrintFigure("battle_step_p99_ms", 1000 * Percentile(TimeFrames(100, 5 * FramesPerMinute), 0.99), "ms");
}
