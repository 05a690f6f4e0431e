#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "drive/Driver.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/BattleTypes.h"

/// When a new player reached each milestone. Minutes and seconds are of play, days count from 1; a milestone that
/// was not reached holds -1.
struct Pace {
    double firstBossSeconds = -1;
    double stage10Minutes = -1;
    double firstDrawMinutes = -1;
    double firstSkillMinutes = -1;
    int dragonNestDay = -1;
    int petsDay = -1;
    int pvpDay = -1;
    int stage300Day = -1;
    int stage450Day = -1;
    /// The day on which the last stage is cleared.
    int stage600Day = -1;
    /// The most days in a row without a new stage, up to the last.
    int longestStallDays = 0;
    /// Guide quests that asked, when first shown, for something that was still locked.
    int lockedGuideQuests = 0;
    /// The stages cleared at the end of each day's play.
    std::vector<int> stagesByDay;
};

/// A request, as a screen sends it.
template <MessageID ID, class... Payload>
void Send(Payload&&... payload) {
    MessageManager::SendMessage<ID>(std::forward<Payload>(payload)...);
}

/// A simple player: from a new account, an hour a day on the real game, then a day's offline reward, spending what it
/// earns through the same requests as the screens and buying nothing for cash.
class Bot {
public:
    /// With `trace`, it logs where the player stands every five minutes of play.
    Bot(uint64_t seed, bool trace);

    Pace Play(int days);

private:
    void PlayDay();
    void SleepUntilTomorrow();
    /// Everything the player does between two looks at the battle.
    void Spend();
    void Claim();
    void TrainStats();
    void LevelUp();
    void Draw();
    void Equip();
    void LearnSkills();
    void KeepPets();
    /// The growth that the late game opens: awakening, dice power, costumes, artifacts, extra equipment slots and
    /// the event and arena shops.
    void Awaken();
    void RollDice();
    void BuyCostumes();
    void LevelArtifacts();
    void FillExtraSlots();
    void Trade();
    void EnterModes();
    bool EnterBossModes();
    void WatchGuideQuest();
    void Note();
    void CloseWindows();
    /// The day's line: where the player stands in each kind of growth.
    void Report(int stages);
    void Trace();

    const uint64_t _seed;
    const bool _trace;
    Driver _driver;
    Pace _pace;
    double _played = 0;
    int _day = 1;
    int _shownQuest = -1;
    Type_Stage _mode = Type_Stage::Normal;
    int _draws = 0;
    int _modesEntered = 0;
    int _points = 0;
    /// Skills and pets that were put into a slot once; a full slot is not asked again.
    std::set<int> _triedSkills, _triedPets;
    double _nextTrial = 0;
    /// When the player calls the boss again after falling to it.
    double _nextBossCall = 0;
    /// A bit for each resource dungeon played today.
    int _dungeonsRunToday = 0;
};

/// Whether a hero with everything at its cap clears the last stage.
bool CappedHeroClearsLastStage();
