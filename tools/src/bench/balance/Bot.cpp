/*
 * Plays the game through the test driver as a diligent player would, and measures how fast it
 * progresses. Play runs day by day: PlayDay gives an hour of battle, in which ten seconds of
 * fighting alternate with a round of spending, and a sleep then moves the clock on by 23 hours.
 * Most actions are messages on the bus; their outcome is read from the user data, and listeners
 * set up in the constructor catch events in between. Milestones gather in _pace, where a negative
 * time or day means not reached yet.
 */
#include "bench/balance/Bot.h"

#include <algorithm>
#include <array>

#include "drive/TestWindow.h"
#include "drive/monkey/Survey.h"
#include "fixtures/FixtureSave.h"
#include "frame/bus/MessageListener.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Dungeon.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_Pet.h"
#include "rules/Data_PetSlot.h"
#include "rules/Data_Skill.h"
#include "rules/Data_Stage.h"
#include "rules/GameFormula.h"
#include "tables/GachaGroup.h"
#include "tables/GuideQuest.h"
#include "tables/Shop.h"
#include "tables/Stage.h"
#include "tables/StageDragonNest.h"
#include "ui/base/UIStage.h"

using enum MessageID;

namespace {

constexpr float FrameSeconds = 1.0f / 30;
// Together with the offline time this makes 24 hours.
constexpr double PlaySecondsPerDay = 3600;
constexpr double OfflineSecondsPerDay = 23 * 3600;
/// How often the player looks away from the battle to spend and claim.
constexpr double LookSeconds = 10;
/// How often it goes into a mode, when one has tickets.
constexpr double ModeSeconds = 120;
// The least played time between two grade trials.
constexpr double TrialSeconds = 1200;
/// How long a player who fell to the boss fights the stage's monsters, for gold and experience, before calling it
/// again.
constexpr double FarmSeconds = 60;
// A multiple of LookSeconds, as PlayDay tests for it with a remainder: at 10 seconds a look, every
// 30th look leaves a trace.
constexpr int TraceSeconds = 300;
/// The id of the stage that the game shows as "stage `shown`": ids count from 0 through every land.
constexpr int StageId(int shown) { return shown - 1; }
constexpr int Stage10 = StageId(10), Stage300 = StageId(300), Stage450 = StageId(450);
constexpr int RingLockStage = GameDefine::Lock_EquipmentRing_NeedStage;

// Rows are numbered from 0, so a table of 600 stages ends at id 599.
int LastStage() { return static_cast<int>(Table::Stage::Entities().size()) - 1; }

int DragonNestStage() { return Table::StageDragonNest::GetEntity(0).lock_stage_index; }

/// Whether a guide quest asks for what the player cannot reach yet.
bool IsLocked(const Table::GuideQuest& quest, int lastClear) {
    // Reaching the lock's own id is enough: with a lock at 20, a last clear of 19 is locked and 20
    // is open. Goto and End count as locked at any stage.
    switch (static_cast<Type_GuideQuestCheck>(quest.check_id)) {
        case Type_GuideQuestCheck::DragonNest: return lastClear < DragonNestStage();
        case Type_GuideQuestCheck::GachaRing: return lastClear < RingLockStage;
        case Type_GuideQuestCheck::Goto:
        case Type_GuideQuestCheck::End: return true;
        default: return false;
    }
}

/// A gold stat, and how much dearer than its price the player takes it to be: attack first.
struct Training {
    Type_Stat stat;
    // Multiplies the price in the comparison only. HP at 100 gold counts as 200 and so loses to an
    // attack level at 150.
    double weight;
    // The stat that must be at its cap before this one is considered.
    std::optional<Type_Stat> prerequisite;
};

constexpr std::array Trainings{
    Training{Type_Stat::Attack, 1, {}},
    Training{Type_Stat::HP, 2, {}},
    Training{Type_Stat::HPRecovery, 4, {}},
    Training{Type_Stat::CriticalRate, 1, {}},
    Training{Type_Stat::CriticalValue, 2, {}},
    Training{Type_Stat::SuperCriticalRate, 1, Type_Stat::CriticalRate},
    Training{Type_Stat::SuperCriticalValue, 2, Type_Stat::CriticalRate},
    Training{Type_Stat::HyperCriticalRate, 1, Type_Stat::SuperCriticalRate},
    Training{Type_Stat::HyperCriticalValue, 2, Type_Stat::SuperCriticalRate},
};

/// Where the points of each level go, in turn.
constexpr std::array PointStats{Type_Stat::Attack,  Type_Stat::Hit,           Type_Stat::HP,        Type_Stat::Avoid,
                                Type_Stat::AddGold, Type_Stat::CriticalValue, Type_Stat::HPRecovery};

bool AtCap(const Data_Ability& ability, Type_Stat stat) {
    return ability.GetStatLevel(stat) >= GameFormula::GetStatMaxLevel(stat);
}

}  // namespace

// The seed is set before the battle is entered, so that what the game draws on the way in follows
// it too. The listeners outlive single days and write to the same members that the daily loop
// reads.
Bot::Bot(uint64_t seed, bool trace) : _seed(seed), _trace(trace) {
    _driver.device.random.seeded = SeededRandom{seed};
    _driver.nickname = "Bot" + std::to_string(seed);
    _driver.EnterBattle();
    auto& watcher = _driver.Add<MessageListener>();
    watcher.AddListener<Event_Battle_StageClear>([this](const std::shared_ptr<Data_Stage>& stage) {
        // Time is counted after each look, so an event during a look is dated to the look's start,
        // to within ten seconds.
        if (stage->StageType() == Type_Stage::Normal && _pace.firstBossSeconds < 0) _pace.firstBossSeconds = _played;
    });
    watcher.AddListener<Event_Gacha_Play>([this] {
        if (_pace.firstDrawMinutes < 0) _pace.firstDrawMinutes = _played / 60;
    });
    // The battle switches the boss button off when the boss wins.
    watcher.AddListener<Event_Battle_BossAutoFight>([this](bool on) {
        // Spend holds back the next call until this moment.
        if (!on) _nextBossCall = _played + FarmSeconds;
    });
    watcher.AddListener<Event_Battle_Ready>([this](const std::shared_ptr<Data_Stage>& stage) {
        // EnterModes is held back until this is Normal again, so a running mode is not interrupted
        // by another.
        _mode = stage->StageType();
        if (_mode != Type_Stage::Normal) ++_modesEntered;
    });
}

// Plays the given number of days, or fewer if the last stage falls, and returns the milestones
// gathered so far.
Pace Bot::Play(int days) {
    for (_day = 1; _day <= days; ++_day) {
        PlayDay();
        // The last cleared id plus one is the number of stages cleared. With 600 stages the loop
        // ends at 600, which is greater than the last id, 599.
        const int stages = _driver.User().LastClearStageIndex() + 1;
        _pace.stagesByDay.push_back(stages);
        Report(stages);
        if (stages > LastStage()) break;
        SleepUntilTomorrow();
    }
    int stall = 0;
    for (size_t day = 1; day < _pace.stagesByDay.size(); ++day) {
        // Counts days in a row without a new stage. Totals of 40, 55, 55, 55 and 60 give 0, 1, 2
        // and 0, so the longest stall is 2.
        stall = _pace.stagesByDay[day] > _pace.stagesByDay[day - 1] ? 0 : stall + 1;
        _pace.longestStallDays = std::max(_pace.longestStallDays, stall);
    }
    return _pace;
}

void Bot::PlayDay() {
    Send<Call_Inbox_GetAll>();
    double nextMode = _played;
    // The end is relative to the time already played, which runs on over all days. An hour makes
    // 360 looks.
    for (const double end = _played + PlaySecondsPerDay; _played < end;) {
        _driver.Advance(LookSeconds, FrameSeconds);
        // Only the looks count as played time; what arena taps, an advert or waking up take is not
        // added.
        _played += LookSeconds;
        Spend();
        // A new player meets the first boss before going anywhere else.
        if (_played >= nextMode && _mode == Type_Stage::Normal && _pace.firstBossSeconds >= 0) {
            nextMode = _played + ModeSeconds;
            EnterModes();
        }
        Note();
        if (_trace && static_cast<int>(_played) % TraceSeconds == 0) Trace();
        // Comes after Trace, which lists what is on show.
        CloseWindows();
        // An error logged by the game ends the whole run, so that figures are not taken from a
        // broken game.
        for (const std::string& error : _driver.TakeErrors()) throw std::runtime_error(error);
    }
}

// Loses focus, steps one frame so that the game can notice, and moves the clock before focus
// returns. The hours thus pass while the player is away.
void Bot::SleepUntilTomorrow() {
    _driver.SetFocus(false);
    _driver.Step(FrameSeconds);
    _driver.device.clock.elapsedSeconds += OfflineSecondsPerDay;
    _driver.SetFocus(true);
    _driver.Advance(5, FrameSeconds);
    CloseWindows();
    _dungeonsRunToday = 0;
}

// The order matters: rewards are claimed before anything is bought, so they can be spent in the
// same look, and equipment, skills and pets come after the draws that may bring new ones.
void Bot::Spend() {
    if (!_driver.User().SkillAutoPlay()) Send<Call_BattleSkill_ChangeAuto>();
    // As the boss button does, but not straight after a lost boss fight: a hero that cannot beat the boss yet would
    // otherwise spend the hour on it and never earn the gold to grow.
    if (_played >= _nextBossCall) Send<Event_Battle_BossAutoFight>(true);
    Claim();
    LevelUp();
    TrainStats();
    Awaken();
    RollDice();
    Trade();
    BuyCostumes();
    FillExtraSlots();
    Draw();
    Equip();
    LearnSkills();
    KeepPets();
    LevelArtifacts();
    WatchGuideQuest();
}

void Bot::Claim() {
    Data_User& user = _driver.User();
    if (!user.IsAttendance()) Send<Call_User_Attendance>();
    Send<Call_Mission_AllComplete>();
    // Repeated because the next quest may already be fulfilled when it comes up.
    for (int quest = 0; quest < 3; ++quest) Send<Call_GuideQuest_Complete>();
    Send<Call_GamePass_RewardAll>();
    for (int type = 0; type < ToIndex(Type_Gacha::Max); ++type) {
        if (!user.GetGachaLevelReward(static_cast<Type_Gacha>(type)).empty()) {
            Send<Call_Gacha_LevelReward>(static_cast<Type_Gacha>(type));
        }
    }
    for (const Table::Shop& row : Table::Shop::Entities()) {
        if (row.price_type == ToIndex(Type_ShopPrice::Free) && user.IsFreeShopProductReady(row)) {
            Send<Call_Shop_PurchaseFreeItem>(&row);
        }
    }
}

void Bot::LevelUp() {
    // The limits of 200 here and below end the loop even if a message is refused and the condition
    // stays true.
    for (int step = 0; step < 200 && _driver.User().EnableLevelUp(); ++step) Send<Call_Battle_CharacterLevelUp>();
    Data_User& user = _driver.User();
    const Data_Ability& ability = *user.AbilityData();
    for (int point = 0; point < 200 && user.GetItemValue(Type_Item::LevelUpPoint) > 0; ++point) {
        const Type_Stat* open = nullptr;
        // Goes round the stats from where the last point left off, skipping those at their cap.
        // With _points at 8 the turn is 8 % 7 = 1, Hit; if Hit is full, HP gets the point.
        for (size_t tried = 0; tried < PointStats.size() && !open; ++tried) {
            const Type_Stat& stat = PointStats[(_points + tried) % PointStats.size()];
            if (ability.GetLevelStatLevel(stat) < GameFormula::GetLevelStatMaxLevel(stat)) open = &stat;
        }
        // All stats are full, so the remaining points are kept.
        if (!open) return;
        ++_points;
        MessageManager::SendMessage<Call_Battle_LevelUpLevelStat>({.Stat = *open, .Multiple = 1});
    }
}

// Buys the stat whose next level is cheapest by weighted price, then looks again, as each purchase
// changes both the gold and the prices.
void Bot::TrainStats() {
    Data_User& user = _driver.User();
    const Data_Ability& ability = *user.AbilityData();
    for (int purchase = 0; purchase < 300; ++purchase) {
        const BigInt gold = user.GetItemValue(Type_Item::Gold);
        const Training* best = nullptr;
        double bestPrice = 0;
        for (const Training& training : Trainings) {
            if (AtCap(ability, training.stat)) continue;
            if (training.prerequisite && !AtCap(ability, *training.prerequisite)) continue;
            const double price =
                GameFormula::GetStatUpgradeCostByLevel(training.stat, ability.GetStatLevel(training.stat) + 1, 1)
                    .ToDouble() *
                training.weight;
            // Strictly less, so at equal prices the earlier entry of Trainings wins.
            if (!best || price < bestPrice) best = &training, bestPrice = price;
        }
        if (!best) return;
        const int level = ability.GetStatLevel(best->stat);
        const int room = GameFormula::GetStatMaxLevel(best->stat) - level;
        bool bought = false;
        // Takes the largest step that fits below the cap and can be paid. With 37 levels of room,
        // 100 is skipped, then 10 is tried, then 1.
        for (const int multiple : {100, 10, 1}) {
            if (multiple > room && multiple > 1) continue;
            const BigInt cost = GameFormula::GetStatUpgradeCostByLevel(best->stat, level + 1, multiple);
            if (cost > gold) continue;
            MessageManager::SendMessage<Call_Battle_LevelUpStat>(
                {.Stat = best->stat, .Multiple = multiple, .Cost = cost});
            bought = true;
            break;
        }
        // Not even one level of the chosen stat can be paid. The gold is saved for it instead of
        // going to one ranked behind it.
        if (!bought) return;
    }
}

void Bot::Draw() {
    Data_User& user = _driver.User();
    const int cleared = user.LastClearStageIndex();
    std::vector<Type_Gacha> kinds{Type_Gacha::Sword, Type_Gacha::Shield, Type_Gacha::Skill, Type_Gacha::Artifact};
    if (cleared >= RingLockStage) kinds.push_back(Type_Gacha::Ring);
    if (cleared >= GameDefine::Lock_Pet_NeedStage) kinds.push_back(Type_Gacha::Pet);
    constexpr int Count = 10;
    for (int draw = 0; draw < 20; ++draw) {
        // Kinds take turns over the whole run, as _draws is kept between looks. Unlocking rings or
        // pets lengthens the cycle.
        const Type_Gacha kind = kinds[static_cast<size_t>(_draws) % kinds.size()];
        const auto* group = Table::GachaGroup::FindEntity(
            [&](const Table::GachaGroup& row) { return Contains(row.gacha_types, ToIndex(kind)); });
        const bool ticket = user.GetItemValue(static_cast<Type_Item>(group->gacha_itemtype)) >= Count;
        // Leaves the method rather than trying the next kind, so diamonds are saved until the kind
        // whose turn it is can be paid. Tickets count only if they cover all ten draws.
        if (!ticket && user.GetItemValue(Type_Item::Diamond) < BigInt(Count * group->cost_per_dia)) return;
        ++_draws;
        MessageManager::SendMessage<Call_Gacha_Play>({.GachaType = kind, .Count = Count});
    }
}

// For each kind, merges spare copies, puts on the best item owned, and then spends stones, anvils
// and copies on that item alone.
void Bot::Equip() {
    Data_User& user = _driver.User();
    for (const Type_Equipment kind : {Type_Equipment::Sword, Type_Equipment::Shield, Type_Equipment::Ring}) {
        // The merge is asked for once some item of the kind has five copies or more.
        if (std::ranges::any_of(user.Equipments(),
                                [&](const auto& item) { return item->Type() == kind && item->Amount() >= 5; })) {
            Send<Call_Inventory_AllSum>(kind);
        }
        std::shared_ptr<Data_Equipment> best;
        for (const auto& item : user.Equipments()) {
            // The highest id counts as the best. Level 0 marks an item not owned yet.
            if (item->Type() == kind && item->Level() > 0 && (!best || item->ID() > best->ID())) best = item;
        }
        if (!best) continue;
        if (!best->IsEquip()) Send<Call_Inventory_Equip>(best);
        if (!best->IsMaxLevel() || !best->IsMaxAddLevel()) {
            if (user.GetItemValue(Type_Item::UpgradeStone) >= best->UpgradeCost()) {
                Send<Call_Inventory_EquipmentUpgradeFull>(best);
            }
        }
        // Power, which raises the item's value and opens levels past the last.
        for (int step = 0; step < 20; ++step) {
            if (!best->IsMaxPower()) {
                if (user.GetItemValue(Type_Item::Anvil) < best->PowerUpCost()) break;
                Send<Call_EquipmentPowerUp_PowerUp>(best);
            } else if (!best->IsMaxPowerLevel() && best->Amount() >= best->PowerLevelUpCost()) {
                Send<Call_EquipmentPowerUp_PowerMaxLevelUp>(best);
            } else {
                break;
            }
        }
    }
}

void Bot::LearnSkills() {
    Data_User& user = _driver.User();
    const int group = user.CurrentSkillGroup();
    for (const auto& skill : user.Skills()) {
        if (skill->Level() == 0) continue;
        // The insertion succeeds once for each id, so a skill that was refused, for want of a free
        // slot say, is not asked for again at each look.
        if (!skill->IsEquip(group) && _triedSkills.insert(skill->ID()).second) {
            MessageManager::SendMessage<Call_Skill_Equip>({.GroupIndex = group, .SkillData = skill, .Equip = true});
        }
        // Copies go to levels first, then, together with skill books, to power levels. Once both
        // are at their end, the copies left over are exchanged.
        if (!skill->IsMaxLevel() && skill->Amount() >= skill->UpgradeCost_Amount()) {
            Send<Call_Skill_SkillUpgrade>(skill);
        } else if (skill->IsMaxLevel() && !skill->IsPowerMaxLevel() && skill->Amount() >= skill->UpgradeCost_Amount() &&
                   user.GetItemValue(Type_Item::SkillBook) >= skill->UpgradeCost_SkillBook()) {
            Send<Call_Skill_SkillPowerUpgrade>(skill);
        } else if (skill->IsPowerMaxLevel() && skill->Amount() > 0) {
            MessageManager::SendMessage<Call_Skill_ChangeBook>({.SkillData = skill, .ChangeAmount = skill->Amount()});
        }
        if (skill->IsEquip(group) && _pace.firstSkillMinutes < 0) _pace.firstSkillMinutes = _played / 60;
    }
}

void Bot::KeepPets() {
    Data_User& user = _driver.User();
    if (user.LastClearStageIndex() < GameDefine::Lock_Pet_NeedStage) return;
    const int group = user.CurrentSkillGroup();
    for (const auto& pet : user.Pets()) {
        if (pet->Level() == 0) continue;
        // As with skills, each pet is offered a place once. One already placed is not recorded,
        // because the set is not reached.
        if (!user.PetSlots()->IsPlace(group, pet->ID()) && _triedPets.insert(pet->ID()).second) {
            MessageManager::SendMessage<Call_Pet_SetPlace>({.GroupIndex = group, .PetData = pet, .Place = true});
        }
        if (!pet->IsMaxLevel() && user.GetItemValue(Type_Item::Meat) >= pet->FeeCost()) Send<Call_Pet_LevelUp>(pet);
        // Tested apart from the level-up above, so that a pet which has just reached its last
        // level can gain a star in the same look.
        if (pet->IsMaxLevel() && !pet->IsMaxStar() && pet->IsFull() &&
            user.GetItemValue(Type_Item::PetSoul) >= pet->SoulCost()) {
            Send<Call_Pet_StarUp>(pet);
        } else if (pet->IsMaxStar() && pet->Amount() > 0) {
            MessageManager::SendMessage<Call_Pet_ChangeSoul>({.PetData = pet, .ChangeAmount = pet->Amount()});
        }
    }
}

// Enters at most one mode a call, in a fixed order of preference: the dragon nest, the boss modes,
// the dungeons, a grade trial, the arena. Each entry returns at once, as the battle is then taken.
void Bot::EnterModes() {
    Data_User& user = _driver.User();
    if (user.LastClearStageIndex() >= DragonNestStage() && user.GetItemValue(Type_Item::Ticket_DungeonNest) > 0) {
        return Send<Call_Battle_EnterDragonNestCheck>();
    }
    if (EnterBossModes()) return;
    std::vector<Type_Dungeon> dungeons{Type_Dungeon::Gold, Type_Dungeon::UpgradeStone, Type_Dungeon::Dice};
    if (user.LastClearStageIndex() >= GameDefine::Lock_Pet_NeedStage) dungeons.push_back(Type_Dungeon::Meat);
    for (const Type_Dungeon type : dungeons) {
        const auto& dungeon = user.Dungeons().at(ToIndex(type));
        // Limited to 100 while still a BigInt, so that the conversion to int cannot overflow.
        const int tickets = std::min(user.GetItemValue(dungeon->NeedItem), BigInt(100)).ToInt();
        if (tickets < 1) continue;
        // One run a day at the next level, the other tickets swept at the best level so far.
        if (dungeon->BestValue() == 0 || (_dungeonsRunToday & (1 << ToIndex(type))) == 0) {
            _dungeonsRunToday |= 1 << ToIndex(type);
            // One level above the best, up to the highest there is.
            dungeon->SetLevel(std::min(dungeon->BestLevel() + 1, GameDefine::MaxDungeonLevel));
            return Send<Call_Battle_EnterCheckDungeonStage>(dungeon);
        }
        // A sweep does not take the hero out of the battle, so the loop goes on to the next
        // dungeon.
        MessageManager::SendMessage<Call_Battle_FastEnterDungeonStage>({type, dungeon->NeedItem, tickets});
    }
    // A grade trial now and then: the hero falls quickly to one that is too strong.
    if (user.Grade() < Type_Grade::GrandMaster && _played >= _nextTrial) {
        _nextTrial = _played + TrialSeconds;
        return Send<Call_Battle_EnterGradeStage>(static_cast<Type_Grade>(ToIndex(user.Grade()) + 1));
    }
    if (user.Level() >= GameDefine::Lock_PvP_NeedLevel && user.GetItemValue(Type_Item::Ticket_PvP) > 0) {
        CloseWindows();
        // The arena is entered by pressing its buttons in turn, with a second after each for the
        // next one to appear. A button that is hidden or covered is reported and ends the attempt,
        // but not the run.
        for (const char* path : {"PvPButton", "UIpopupPvP_OtherSlot[0]", "UIPopupPvPReady_BattleButton"}) {
            if (!_driver.IsShown(path) || _driver.IsCovered(path)) {
                fmt::print(stderr, "day {}: the arena was not entered, as {} could not be pressed\n", _day, path);
                return;
            }
            _driver.Tap(path);
            _driver.Advance(1, FrameSeconds);
        }
    }
}

void Bot::WatchGuideQuest() {
    Data_User& user = _driver.User();
    const int index = user.GuideQuestIndex();
    // A quest is looked at when its index first appears, so a locked one is counted once however
    // long the player is stuck on it.
    if (index == _shownQuest) return;
    _shownQuest = index;
    // Answers null when the index lies outside the table, as after the last quest.
    const auto* quest = Table::GuideQuest::TryGetEntity(index);
    if (!quest) return;
    if (IsLocked(*quest, user.LastClearStageIndex())) {
        ++_pace.lockedGuideQuests;
        fmt::print(stderr, "guide quest {} asks for what is locked at stage {}\n", index, user.LastClearStageIndex());
    }
    // The one quest that an advert answers: watch one, as a player would to move on.
    if (static_cast<Type_GuideQuestCheck>(quest->check_id) == Type_GuideQuestCheck::Ads) {
        Send<Call_AdBuff>(Type_ADBuff::Attack);
        // Gives the advert six seconds to run before the next action.
        _driver.Advance(6, FrameSeconds);
    }
}

// Writes down each milestone the first time it holds; the test for a negative value keeps later
// looks from overwriting it. The early one is in minutes played, the others in days counted from
// 1.
void Bot::Note() {
    Data_User& user = _driver.User();
    const int cleared = user.LastClearStageIndex();
    if (cleared >= Stage10 && _pace.stage10Minutes < 0) _pace.stage10Minutes = _played / 60;
    if (cleared >= DragonNestStage() && _pace.dragonNestDay < 0) _pace.dragonNestDay = _day;
    if (cleared >= GameDefine::Lock_Pet_NeedStage && _pace.petsDay < 0) _pace.petsDay = _day;
    if (user.Level() >= GameDefine::Lock_PvP_NeedLevel && _pace.pvpDay < 0) _pace.pvpDay = _day;
    if (cleared >= Stage300 && _pace.stage300Day < 0) _pace.stage300Day = _day;
    if (cleared >= Stage450 && _pace.stage450Day < 0) _pace.stage450Day = _day;
    if (cleared >= LastStage() && _pace.stage600Day < 0) _pace.stage600Day = _day;
}

void Bot::Report(int stages) {
    Data_User& user = _driver.User();
    const Data_Ability& ability = *user.AbilityData();
    int dice = 0, power = 0, costumes = 0, artifacts = 0;
    for (const auto& group : user.DicePowerData()->DicePowers()) dice += group.Count;
    // The highest power among the items worn; the others count as 0.
    for (const auto& item : user.Equipments()) power = std::max(power, item->IsEquip() ? item->Power() : 0);
    for (const auto& costume : user.Costumes()) costumes += costume->IsOwn() ? 1 : 0;
    for (const auto& artifact : user.Artifacts()) artifacts += artifact->Level();
    fmt::print(
        stderr,
        "seed {} day {}: stage {}, level {}, grade {}, arena points {}, modes entered {}, awakened attack {}, dice "
        "rolls "
        "{}, power {}, costumes {}, artifact levels {}, attack {:.2g}, hp {:.2g}, anvils {:.2g}, awakening stones "
        "{:.2g}\n",
        _seed, _day, stages, user.Level(), ToIndex(user.Grade()), user.PvPPoint(), _modesEntered,
        ability.GetAwakeningStatLevel(Type_Stat::AddAttack), dice, power, costumes, artifacts,
        ability.Attack().ToDouble(), ability.MaxHP().ToDouble(), user.GetItemValue(Type_Item::Anvil).ToDouble(),
        user.GetItemValue(Type_Item::AwakeningStone).ToDouble());
}

void Bot::Trace() {
    Data_User& user = _driver.User();
    const Data_Ability& ability = *user.AbilityData();
    fmt::print(stderr, "{:.0f} min: stage {} level {} gold {} dia {} stones {} atk {} hp {} crit {} quest {}\n",
               _played / 60, user.LastClearStageIndex() + 1, user.Level(),
               user.GetItemValue(Type_Item::Gold).ToDouble(), user.GetItemValue(Type_Item::Diamond).ToDouble(),
               user.GetItemValue(Type_Item::UpgradeStone).ToDouble(), ability.GetStatLevel(Type_Stat::Attack),
               ability.GetStatLevel(Type_Stat::HP), ability.GetStatLevel(Type_Stat::CriticalRate),
               user.GuideQuestIndex());
    fmt::print(stderr, "  in mode {}, showing", ToIndex(_mode));
    for (const std::string& place : Survey(TestWindow::Get().Stage()).places) fmt::print(stderr, " {}", place);
    fmt::print(stderr, "\n");
}

// Closes one window at a time and surveys the screen anew after each, since a press may uncover or
// open another. It gives up after 20 tries rather than hang on a window that will not close.
void Bot::CloseWindows() {
    for (int tries = 0; tries < 20; ++tries) {
        const Survey survey(TestWindow::Get().Stage());
        if (!survey.hasWindow) return;
        // Result windows go with their button, the others with the back key.
        std::string button = "UIPopupPvPResult_CloseButton";
        // The arena's result button is tried by its own name; an ok or close button found among
        // the surveyed places takes precedence over it.
        if (!_driver.IsShown(button) || _driver.IsCovered(button)) button.clear();
        for (const std::string& place : survey.places) {
            for (const std::string& path : {place + "/ok", place + "_CloseButton"}) {
                if (_driver.IsShown(path) && !_driver.IsCovered(path)) button = path;
            }
        }
        button.empty() ? _driver.Back() : _driver.Tap(button);
    }
}

// Plays a separate game from the capped save and tells whether its hero beats the last stage
// within 60 looks, ten minutes of battle.
bool CappedHeroClearsLastStage() {
    const int last = LastStage();
    Driver driver;
    driver.EnterBattle(FixtureSave(Fixture::Capped));
    bool cleared = false;
    auto& watcher = driver.Add<MessageListener>();
    watcher.AddListener<Event_Battle_StageClear>([&](const std::shared_ptr<Data_Stage>& stage) {
        // Both tests are needed, as stages of other modes report their clears through the same
        // event.
        if (stage->StageType() == Type_Stage::Normal && stage->StageID() == last) cleared = true;
    });
    Send<Call_Battle_StageMove>(last);
    for (int look = 0; look < 60 && !cleared; ++look) {
        // Called again at each look, because a lost boss fight switches it off.
        Send<Event_Battle_BossAutoFight>(true);
        driver.Advance(LookSeconds, FrameSeconds);
    }
    return cleared;
}
