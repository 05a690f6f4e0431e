/*
 * Builds the player's live objects from a Data_Save. Tables decide which equipment, skills, pets,
 * artifacts and costumes exist, and saved entries supply their state. Load runs the loaders in a
 * fixed order because later ones use earlier results: inbox slots look up equipment, and the
 * ability data takes in equipment, costumes, dice powers and artifacts. The loaders append to
 * their lists and clear none, so Load expects a Data_User that is still empty.
 */
#include "frame/GameUtil.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "player/save/FreeProducts.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Dungeon.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_EquipmentInfo.h"
#include "rules/Data_Gacha.h"
#include "rules/Data_GamePass.h"
#include "rules/Data_GradeStat.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/Data_Pet.h"
#include "rules/Data_PetSlot.h"
#include "rules/Data_Skill.h"
#include "rules/Data_SkillSlot.h"
#include "rules/Item.h"
#include "tables/Artifact.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/GamePass.h"
#include "tables/InventoryInbox.h"
#include "tables/Pet.h"
#include "tables/Skill.h"

namespace {

/// These rows were once the hero's and now belong to pets; copies that a save still holds turn into skill books.
bool IsRetiredSkill(int id) { return id >= 25 && id <= 27; }

/// The entries of the list that have a meaning; a save from a later version may hold more.
template <class Element>
std::vector<Element> Known(const std::vector<Element>& list, auto count) {
    // Cuts but never pads: with a count of 10, a list of 12 gives its first 10 entries and a list
    // of 7 gives all 7.
    return {list.begin(), list.begin() + std::min<ptrdiff_t>(std::ssize(list), ToIndex(count))};
}

/// The saved entry of a row; all zeros for a row that the player has never had.
template <class Entry>
Entry EntryOrEmpty(std::vector<Entry>& entries, int id) {
    const Entry* entry = FindEntry(entries, id);
    return entry ? *entry : Entry{};
}

std::optional<DateTime> ParseTime(const std::optional<std::string>& text) {
    // Missing text and text that does not parse look the same to the callers, which choose their
    // own fallback.
    return text ? DateTime::TryParse(*text) : std::nullopt;
}

/// Time spent with the game closed counts towards the wait.
RemaningTimeChecker ResumeWait(int seconds, const std::optional<std::string>& startText) {
    const DateTime now = GameUtil::ServerTime();
    const DateTime start = ParseTime(startText).value_or(now);
    // A wait of 600 seconds that began 200 seconds ago goes on from its original start; one that
    // began 700 seconds ago is over. Without a readable start the wait counts as begun now, so its
    // full length remains.
    const bool running = seconds > 0 && seconds > now.SecondsSince(start);
    return running ? RemaningTimeChecker(seconds, start) : RemaningTimeChecker(0);
}

}  // namespace

void Data_User::Load(std::shared_ptr<Data_Save> saveData) {
    _saveData = saveData ? std::move(saveData) : Data_Save::Load();
    // Must come before the loaders, since several of them index the saved lists without checking
    // their length.
    _saveData->UpdateRange();
    // First, because every store copies them back.
    _skillSlots->Set(_saveData->SkillSlots);
    _petSlots->Set(_saveData->PetSlots);

    LoadGradeOptions();
    LoadItems();
    LoadEquipments();
    LoadInboxEquipments();
    LoadSkills();
    LoadCollections();
    LoadProgress();
    LoadFreeClaims();
    LoadAbility();
    LoadPets();
    // Needs the items loaded, because it looks at how many tickets the player holds.
    GrantFirstPlayTickets();
    // Stores what loading itself changed, such as padded lists, retired skills turned into books
    // and granted tickets.
    Save();
}

void Data_User::LoadGradeOptions() {
    for (int page = 0; page < GradeOptionPageCount; ++page) {
        // The live page has one option for each saved line, in the same order, which
        // MirrorGradeOption relies on.
        for (const auto& saved : Known(*_saveData->GradeOptionPage(page), Type_Grade::Max)) {
            auto option = std::make_shared<Data_GradeStat>();
            option->Set(static_cast<Type_Stat>(saved.Stat), saved.Level, saved.Value, saved.Lock);
            _gradeOptions[page].push_back(std::move(option));
        }
    }
}

void Data_User::LoadItems() {
    for (int type = 0; type < ToIndex(Type_Item::Max); ++type) {
        // Amounts are saved as text because a BigInt can exceed what a JSON number holds exactly.
        const BigInt amount = BigInt::Parse(_saveData->Items[type]);
        _itemValues.push_back(std::make_shared<Item>(static_cast<Type_Item>(type), 0, amount));
    }
}

void Data_User::LoadEquipments() {
    for (const auto& row : Table::Equipment::Entities()) {
        auto item = std::make_shared<Data_Equipment>(row);
        // A row without a saved entry still gets its object, in its initial state. Such a piece is
        // not marked as worn, even if EquipmentEquips names it.
        if (const auto* saved = FindEntry(_saveData->Equipments, row.Index)) {
            item->SetLevel(saved->Level);
            item->SetAmount(saved->Amount);
            item->SetMaxOver(saved->OverPower);
            item->SetPower(saved->Power);
            item->SetAddLevel(saved->AddLevel);
            item->SetEquip(Contains(_saveData->EquipmentEquips, row.Index));
        }
        _equipments.push_back(std::move(item));
    }
    // Runs after the loop because each group info is built from the full list of pieces.
    for (const auto type : {Type_Equipment::Shield, Type_Equipment::Sword, Type_Equipment::Ring}) {
        _equipmentGroupInfos[type] = std::make_shared<Data_EquipmentInfo>(type, _equipments);
    }
}

void Data_User::LoadInboxEquipments() {
    for (int index = 0; index < Table::InventoryInbox::CountEntities(); ++index) {
        const auto& saved = _saveData->InboxEquipmentEquips[index];
        auto item = FindByID(_equipments, saved.ID);
        // A slot can name a piece of level 0. It then loads empty, while the save entry keeps its
        // ID.
        if (item && item->Level() < 1) item = nullptr;
        _inboxEquipments.push_back(std::make_shared<Data_InventoryInbox>(index, std::move(item), saved.Lock));
    }
}

void Data_User::LoadSkills() {
    for (const auto& row : Table::Skill::Entities()) {
        // Held as a copy, so that saved.Amount can still be read after the entry is erased below.
        const auto saved = EntryOrEmpty(_saveData->Skills, row.Index);
        // Tests the saved ID and not the row's. A row that the player never had gives ID 0, which
        // is outside 25 to 27, so it goes on to become a skill of level 0.
        if (IsRetiredSkill(saved.ID)) {
            std::erase_if(_saveData->Skills, [&](const auto& entry) { return entry.ID == row.Index; });
            // Relies on LoadItems having run, so that there is an item to add the books to.
            AddItem(Type_Item::SkillBook, saved.Amount);
            continue;
        }
        auto skill = std::make_shared<Data_Skill>();
        skill->Set(row, saved.Level, saved.Amount, _skillSlots);
        _skills.push_back(std::move(skill));
    }
    // Only what unlocks during play shows as new.
    CheckSkillUnlock();
    for (const auto& skill : _skills) skill->SetCheck();
}

void Data_User::LoadPets() {
    for (const auto& row : Table::Pet::Entities()) {
        // A pet without an entry gets level, star and amount 0.
        const auto saved = EntryOrEmpty(_saveData->Pets, row.Index);
        auto pet = std::make_shared<Data_Pet>(row, _abilityData);
        pet->SetLevel(saved.Level);
        pet->SetStar(saved.Star);
        pet->SetAmount(saved.Amount);
        _pets.push_back(std::move(pet));
    }
}

void Data_User::LoadCollections() {
    for (const auto& row : Table::Artifact::Entities()) {
        const auto saved = EntryOrEmpty(_saveData->Artifacts, row.Index);
        _artifacts.push_back(std::make_shared<Data_Artifact>(row.Index, saved.Level, saved.Amount));
    }
    for (const auto& row : Table::Costume::Entities()) {
        _costumes.push_back(std::make_shared<Data_Costume>(row, Contains(_saveData->CostumeOwns, row.Index),
                                                           Contains(_saveData->CostumeEquips, row.Index)));
    }
    // The type comes from the entry itself and not from its place in the list.
    for (const auto& saved : Known(_saveData->GachaInfos, Type_Gacha::Max)) {
        const auto type = static_cast<Type_Gacha>(saved.Type);
        _gachaDatas.push_back(std::make_shared<Data_Gacha>(type, saved.Exp, saved.LastRewardLevel));
    }
    for (int group = 0; group < GameDefine::MaxDicePowerSlot; ++group) {
        // UpdateRange has padded DicePowers to MaxDicePowerSlot, which makes this index valid.
        const auto& saved = _saveData->DicePowers[group];
        _dicePowerData->Set(group, saved.Count, Known(saved.Stats, Type_DicePowerStat::Max));
    }
}

void Data_User::LoadProgress() {
    constexpr double SecondsPerDay = 24 * 60 * 60;
    // Text that yields no time counts as 24 hours ago, 86400 seconds, so that an unrecorded day
    // does not pass for today.
    _checkAttendanceDay =
        ParseTime(_saveData->AttendanceDay).value_or(GameUtil::ServerTime().AddSeconds(-SecondsPerDay));
    SetGuideQuestIndex(GuideQuestIndex(), false);

    for (int type = 0; type < ToIndex(Type_Dungeon::Max); ++type) {
        _dungeons.push_back(std::make_shared<Data_Dungeon>(
            static_cast<Type_Dungeon>(type), _saveData->BestLevelByDungeon[type], _saveData->LastLevelByDungeon[type],
            BigInt::Parse(_saveData->Dungeons[type])));
    }
    _darkArmoryBestValue = BigInt::Parse(_saveData->DarkArmoryBestValue);

    // Here the place in the list is the pass type, and type++ counts it along with the entries.
    for (int type = 0; const auto& saved : Known(_saveData->GamePassInfos, Table::GamePass::CountEntities())) {
        _gamePassInfos.push_back(std::make_shared<Data_GamePass>(*this, type++, saved.Normal, saved.Pass));
    }
}

void Data_User::LoadFreeClaims() {
    // Count and wait are appended together, so one index fits both lists as well as the save
    // entry. IsClaimReady depends on that.
    for (const auto& saved : Known(_saveData->FreeGachaInfos, Type_Gacha::Max)) {
        _freeGachaCount.push_back(saved.Count);
        _freeGachaDelaySeconds.push_back(ResumeWait(saved.LeftSecond, saved.SaveLocalTime));
    }
    for (const auto& saved : Known(_saveData->FreePurchaseInfos, FreeProducts::Count)) {
        _freePurchaseCount.push_back(saved.Count);
        _freePurchaseDelaySeconds.push_back(ResumeWait(saved.LeftSecond, saved.SaveLocalTime));
    }
}

void Data_User::LoadAbility() {
    // The saved levels and grade go in first, and the calls below then add what the player wears,
    // owns and has chosen.
    _abilityData->Load(Known(_saveData->StatLevel, Type_Stat::Max), Known(_saveData->LevelStatLevel, Type_Stat::Max),
                       Known(_saveData->AwakeningStatLevel, Type_Stat::Max), _saveData->Grade);
    UpdateStat();
    UpdateSelectGradeOptions();
    for (const auto& [type, info] : _equipmentGroupInfos) UpdateEquipmentCollection(type);
    _abilityData->SetAdBuff(AdBuffSeconds());
    _abilityData->SetCostume(_costumes);
    _abilityData->SetDicePowerStat(*_dicePowerData);
    // Also passes the cooldown value to the skills, so LoadSkills and LoadCollections must come
    // earlier.
    UpdateArtifactStat();
    // Comes after SetAdBuff, so that the saved seconds do not replace the unlimited buffs of an
    // ad-free player.
    CheckUnlimitedAdBuff();
}

/// Gives players whose save is older than a mode the tickets to try it.
void Data_User::GrantFirstPlayTickets() {
    constexpr int Tickets = 2;
    // Each mode's flag is set on the first load, whether or not tickets are given. A player with
    // none gets the amount, and one who holds 5 gets nothing. In both cases later loads grant
    // nothing, so using up the tickets does not bring new ones.
    const auto grant = [this](int& done, Type_Item ticket, int amount) {
        if (done != 0) return;
        done = 1;
        if (GetItemValue(ticket) == 0) AddItem(ticket, amount);
    };
    grant(_saveData->FirstPlay_DragonNest, Type_Item::Ticket_DungeonNest, Tickets);
    grant(_saveData->FirstPlay_DarkArmory, Type_Item::Ticket_DarkArmory, Tickets);
    grant(_saveData->FirstPlay_WorldBoss, Type_Item::Ticket_WorldBoss, Tickets);
    grant(_saveData->FirstPlay_Meat, Type_Item::Ticket_Meat, Tickets);
    grant(_saveData->FirstPlay_Event, Type_Item::Ticket_Event, Tickets);
    // PvP gives as many tickets as one day's plays, instead of the fixed 2.
    grant(_saveData->FirstPlay_PvP, Type_Item::Ticket_PvP, GameDefine::PvP_DayPlayCount);
}
