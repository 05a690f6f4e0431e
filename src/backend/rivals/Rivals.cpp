/*
 * Builds one rival per name. A name's index sets a progress value, a save is generated from it,
 * and the profile, the stored data and the stage score are all read from that one save, so they
 * agree. The arena's entrance is measured first, because the other progress values are placed
 * below or above it.
 */
#include "backend/rivals/Rivals.h"

#include <fmt/ranges.h>

#include "engine/BigInt.h"
#include "engine/Numbers.h"
#include "frame/define/GameDefine.h"
#include "frame/format/Extension_Methods.h"
#include "player/GeneratedSave.h"
#include "rules/Data_OpenUserData.h"
#include "tables/StageWorldBoss.h"

namespace backend {
namespace {

/// The weakest first, in each language.
constexpr std::array KoreanNames = {"새싹용사", "감자기사", "졸린마법사", "Pebble",   "호박파이", "느긋한곰",
                                    "Mochi",    "달빛산책", "고등어검",   "Biscuit",  "푸른매",   "야근전사",
                                    "솜방망이", "Juniper",  "은빛여우",   "돌격토끼", "Nimbus",   "새벽별",
                                    "무쇠방패", "바람칼날", "Ember",      "검은장미", "폭풍수염", "서리늑대",
                                    "Onyx",     "붉은혜성", "천둥망치",   "별을베다", "불멸의검", "새벽의왕"};
constexpr std::array EnglishNames = {
    "Sprout",   "SirSpud",  "Drowsy",  "Pebble",  "Pumpkin", "LazyBear", "Mochi",   "Moonlit",  "Mackerel", "Biscuit",
    "BlueHawk", "NightOwl", "Fluffy",  "Juniper", "Foxglow", "RushHare", "Nimbus",  "DawnStar", "IronWall", "GaleEdge",
    "Ember",    "NoirRose", "Tempest", "IceWolf", "Onyx",    "RedComet", "Thunder", "Starfall", "Undying",  "DawnKing"};
// ProgressOf measures by the Korean list whichever language is asked for, so a longer English list
// would run past BestProgress.
static_assert(KoreanNames.size() == EnglishNames.size());
/// Those who have not reached the arena yet.
constexpr int Beginners = 7;
/// Leaves the first place to be won.
constexpr double BestProgress = 0.95;

// Generates a save at each step of 0.01 until one has the level that the arena asks for. Where
// none does, the search ends once progress reaches BestProgress.
double ProgressAtArena() {
    constexpr double Step = 0.01;
    double progress = Step;
    while (progress < BestProgress && GenerateSave(progress, 0)->Level < GameDefine::Lock_PvP_NeedLevel)
        progress += Step;
    return progress;
}

/// A newcomer to the arena is offered the lowest on its board, so the rivals crowd just above its entrance.
double ProgressOf(int index, double arena) {
    // Indexes 0 to 6 land on 1/8 to 7/8 of the entrance, so no beginner reaches it.
    if (index < Beginners) return arena * (index + 1) / (Beginners + 1);
    // Runs from 0 at index 7 to 1 at index 29. Cubing it does the crowding: index 18 is halfway,
    // yet stands only 0.125 of the way up.
    const double share = static_cast<double>(index - Beginners) / (KoreanNames.size() - 1 - Beginners);
    return arena + (BestProgress - arena) * share * share * share;
}

Data_OpenUserData ProfileOf(const std::string& name, const Data_Save& save) {
    Data_OpenUserData profile{.Name = name, .Level = save.Level, .Grade = save.Grade};
    std::ranges::copy_if(save.CostumeEquips, std::back_inserter(profile.CostumeEquips),
                         [](int id) { return id != Data_Save::None; });
    // The photo string then depends on which costumes are worn and not on their slots: 30 and 10
    // give "10#30".
    std::ranges::sort(profile.CostumeEquips);
    profile.ProfilePhotoString = fmt::format("{}", fmt::join(profile.CostumeEquips, "#"));
    for (const auto& item : save.Equipments) {
        // The save lists items that are not worn too, and the profile shows only the worn ones.
        if (std::ranges::count(save.EquipmentEquips, item.ID) == 0) continue;
        profile.EquipmentEquips.push_back({item.ID, item.Level + item.AddLevel, item.Power});
    }
    return profile;
}

/// A made-up result that grows by the same factor with every step of progress.
int RankCode(double progress, double lowestExponent, double highestExponent) {
    // Interpolates the exponent, not the score: from 2 to 3.5, a progress of 0.5 gives 10^2.75,
    // about 562.
    const double score = std::pow(10, std::lerp(lowestExponent, highestExponent, progress));
    // The highest scores pass what 64 bits hold, so they reach BigInt as decimal text.
    return ToRankInt(BigInt::Parse(fmt::format("{:.0f}", score)));
}

std::vector<Statistic> ScoresOf(int index, double progress, const Data_Save& save) {
    std::vector<Statistic> scores{{Board::Stage, save.LastClearStageIndex + 1},
                                  {Board::Event, RankCode(progress, 2, 3.5)}};
    if (save.LastClearStageIndex >= Table::StageWorldBoss::GetEntity(0).lock_stage_index) {
        scores.push_back({Board::WorldBoss, RankCode(progress, 6, 20)});
    }
    // Beginners get 0 or less and so no PvP score. Index 9 has a veterancy of 3, which makes 6
    // wins and 3 losses.
    if (const int veterancy = index - Beginners + 1; veterancy > 0) {
        const int wins = veterancy * (veterancy + 1) / 2;
        scores.push_back(
            {Board::PvP, wins * GameDefine::PvP_BattleWinPoint + veterancy * GameDefine::PvP_BattleLosePoint});
    }
    return scores;
}

}  // namespace

std::vector<Rival> MakeRivals(TextManager::Language language) {
    const auto& names = language == TextManager::Language::EN ? EnglishNames : KoreanNames;
    const double arena = ProgressAtArena();
    std::vector<Rival> rivals;
    for (int index = 0; index < std::ssize(names); ++index) {
        const double progress = ProgressOf(index, arena);
        // Depends on the index alone, so another language changes the names and nothing else.
        const auto save = GenerateSave(progress, index + 1);
        const Data_OpenUserData profile = ProfileOf(names[index], *save);
        rivals.push_back({profile.Name,
                          profile.ProfilePhotoString,
                          {{DataKey::OpenData, profile.ToJson()}, {DataKey::PvPData, save->ToJson()}},
                          ScoresOf(index, progress, *save)});
    }
    return rivals;
}

}  // namespace backend
