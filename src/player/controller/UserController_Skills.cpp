/*
 * Answers the requests to equip skills, switch their group or auto mode, upgrade them and turn
 * copies into books. The two upgrades split a skill's life: levels first, then power once the
 * level is at its maximum. Both go through HasSkillCopies before the user data is changed.
 */
#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "player/UserController.h"
#include "rules/Data_Skill.h"
#include "rules/Item.h"

using enum MessageID;

void UserController::AddSkillListeners() {
    AddListener<Call_Skill_Equip>(&UserController::EquipSkill);
    // Only counts the use for the guide quest.
    AddListener<Call_BattleSkill_Action>([this] { AddGuideQuestCheckCount(Type_GuideQuestCheck::SkillUse, 1); });
    AddListener<Call_BattleSkill_ChangeGroup>(
        [this] { SendMessage<Event_BattleSkill_ChangeGroup>(_userData->ChangeSkillGroup()); });
    AddListener<Call_BattleSkill_ChangeAuto>(
        [this] { SendMessage<Event_BattleSkill_ChangeAuto>(_userData->ChangeSkillAuto()); });
    AddPointerListener<Call_Skill_SkillUpgrade>(&UserController::LevelUpSkill);
    AddPointerListener<Call_Skill_SkillPowerUpgrade>(&UserController::PowerUpSkill);
    AddListener<Call_Skill_ChangeBook>(&UserController::ChangeSkillToBooks);
}

void UserController::EquipSkill(const Msg_SkillEquipInfo& request) {
    if (!request.SkillData) return;
    // When no slot takes the skill a toast is shown, and the equipped event is sent all the same.
    if (!_userData->SetSkillEquip(request.SkillData->ID(), request.GroupIndex, request.Equip)) {
        ShowToast(TextManager::Text_Toast_NoEmptySkillSlot);
    }
    SendMessage<Event_Skill_Equipped>();
}

// Only compares and shows the toast; no copies are taken off here.
bool UserController::HasSkillCopies(const Data_Skill& skill) {
    if (skill.Amount() >= skill.UpgradeCost_Amount()) return true;
    ShowLackToast(TextManager::GetText(TextManager::Text_Skill));
    return false;
}

void UserController::LevelUpSkill(Data_Skill& skill) {
    if (!RequireStep(!skill.IsMaxLevel()) || !HasSkillCopies(skill)) return;
    _userData->SkillLevelUp(skill);
    SendMessage<Event_Skill_SkillInfoUpdate>();
}

void UserController::PowerUpSkill(Data_Skill& skill) {
    if (!RequireStep(skill.IsMaxLevel() && !skill.IsPowerMaxLevel()) || !HasSkillCopies(skill)) return;
    // Paid last, after the level and copy checks, so that a refused upgrade does not cost books.
    if (!TryPay(Type_Item::SkillBook, skill.UpgradeCost_SkillBook())) return;
    _userData->SkillPowerUp(skill);
    SendMessage<Event_Skill_SkillInfoUpdate>();
}

void UserController::ChangeSkillToBooks(const Msg_SkillBookChange& request) {
    if (!request.SkillData || !_userData->SetSkillBookChangeSoul(*request.SkillData, request.ChangeAmount)) return;
    // One book for each copy given up: exchanging 5 copies yields 5 books.
    AddItem_RewardPopup(Item(Type_Item::SkillBook, 0, request.ChangeAmount));
    SendMessage<Event_Skill_ChangeBook>();
}
