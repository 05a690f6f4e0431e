/*
 * Lists the player's skills or pets for one line-up slot and sends the chosen one off to be
 * equipped. The opening data names the slot, and the matching list is shown with its first item
 * announced as selected. A click on a row announces its item by the same message, so the window,
 * the rows and the detail panels follow both cases alike. A separate check message then either
 * refuses an item that is already in the line-up or sends the equip call with slot and item
 * together.
 */
#include "screens/content/pvp/UIPopupPvPReadyItem.h"

#include "rules/Data_Pet.h"
#include "rules/Data_PetSlot.h"
#include "rules/Data_SkillSlot.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIPopupPvPReadyItem::SetData(const std::any& data) {
    const auto& slot = std::any_cast<const Msg_PvPBattleItem&>(data);
    // Building the message anew also drops the skill or pet left from an earlier opening.
    _msgData = {.ItemType = slot.ItemType, .Index = slot.Index};

    const bool pets = slot.ItemType == Type_PvPSlot::Pet;
    _title->SetTextId(pets ? TextManager::Text_ChoosePet : TextManager::Text_ChooseSkill);
    ::SetActive(_petSelection, pets);
    ::SetActive(_skillSelection, !pets);
    // Must follow the assignment above, because ListSkills reads the stored slot type to tell
    // passive slots from the others.
    pets ? ListPets() : ListSkills();
    _list->SetVerticalNormalizedPosition(1);
}

void UIPopupPvPReadyItem::MakeAhead() {
    // Enough rows for either list as the player's collection stands, so that the window opens without making any.
    if (!UserData()) return;
    // Both kinds of skill share one set of rows, since only one kind is listed at a time. With 12
    // active and 5 passive skills, 12 rows are enough.
    MakeRows(_skillRows, *_skillItemObj, std::max(Skills(false).size(), Skills(true).size()));
    MakeRows(_petRows, *_petItemObj, Pets().size());
    // Rows made here hold no item yet, so they stay hidden until ShowRows fills them.
    for (UIPopupPvPReadyItem_SkillButton* row : _skillRows) row->SetActive(false);
    for (UIPopupPvPReadyItem_PetButton* row : _petRows) row->SetActive(false);
}

void UIPopupPvPReadyItem::AddMessageListener() {
    // Choosing one kind clears the other, so at most one of the two pointers is set.
    // EquipSelection relies on this. A null skill, sent for an empty list, leaves both empty.
    AddListener<Event_PvPReadyUI_SelectionSkill>([this](const std::shared_ptr<Data_Skill>& skill) {
        _msgData.PetData = nullptr;
        _msgData.SkillData = skill;
    });
    AddListener<Event_PvPReadyUI_SelectionPet>([this](const std::shared_ptr<Data_Pet>& pet) {
        _msgData.SkillData = nullptr;
        _msgData.PetData = pet;
    });
    AddListener<Event_PvPReadyUI_EquipCheck>(&UIPopupPvPReadyItem::EquipSelection);
}

template <class Row>
void UIPopupPvPReadyItem::MakeRows(std::vector<Row*>& rows, QQmlComponent& rowTemplate, size_t count) {
    // The count is the total wanted, not the number to add: with 8 rows made, a call for 10 makes
    // two and a call for 5 makes none.
    while (rows.size() < count) {
        // The row gets its parent between the two halves of its creation, so it is already in the
        // list when its component completes. A template of another type makes the cast throw.
        auto& row = dynamic_cast<Row&>(*rowTemplate.beginCreate(rowTemplate.creationContext()));
        Place(&row, _list->Content());
        rowTemplate.completeCreate();
        rows.push_back(&row);
    }
}

template <class Row, class Item>
void UIPopupPvPReadyItem::ShowRows(std::vector<Row*>& rows, QQmlComponent& rowTemplate,
                                   const std::vector<std::shared_ptr<Item>>& items) {
    MakeRows(rows, rowTemplate, items.size());
    // With 8 rows and 5 items, rows 0 to 4 are filled and shown and rows 5 to 7 are hidden. An
    // empty list hides them all.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < items.size());
        if (i < items.size()) rows[i]->Set(items[i], IsInLineUp(*items[i]));
    }
}

std::vector<std::shared_ptr<Data_Skill>> UIPopupPvPReadyItem::Skills(bool passives) {
    auto skills = UserData()->Skills();
    // Works on a local copy, so the player's collection is untouched. Skills without a level and
    // those of pets are dropped, then the comparison drops the wrong kind: asked for passives, an
    // active skill gives false != true and is erased.
    std::erase_if(skills, [passives](const auto& skill) {
        return skill->Level() <= 0 || skill->Type() == Type_Skill::Pet ||
               (skill->Type() == Type_Skill::Passive) != passives;
    });
    return skills;
}

std::vector<std::shared_ptr<Data_Pet>> UIPopupPvPReadyItem::Pets() {
    auto pets = UserData()->Pets();
    std::erase_if(pets, [](const auto& pet) { return pet->Level() <= 0; });
    return pets;
}

void UIPopupPvPReadyItem::ListSkills() {
    const auto skills = Skills(_msgData.ItemType == Type_PvPSlot::PassiveSkill);
    // Pets and skills share the same list content, so the other kind's rows are hidden by showing
    // them an empty list.
    ShowRows(_petRows, *_petItemObj, std::vector<std::shared_ptr<Data_Pet>>());
    ShowRows(_skillRows, *_skillItemObj, skills);
    // Sent after the rows are filled, because each row compares the selection with the item it
    // holds. An empty list sends null, which clears the stored choice.
    SendMessage<Event_PvPReadyUI_SelectionSkill>(skills.empty() ? nullptr : skills.front());
}

void UIPopupPvPReadyItem::ListPets() {
    const auto pets = Pets();
    ShowRows(_skillRows, *_skillItemObj, std::vector<std::shared_ptr<Data_Skill>>());
    ShowRows(_petRows, *_petItemObj, pets);
    SendMessage<Event_PvPReadyUI_SelectionPet>(pets.empty() ? nullptr : pets.front());
}

bool UIPopupPvPReadyItem::IsInLineUp(const Data_Skill& skill) {
    // Looks only in the arena's group, so a skill equipped in another group is not marked here.
    return UserData()->SkillSlots()->IsEquip(GameDefine::PvP_SkillGroupIndex, skill.ID());
}

bool UIPopupPvPReadyItem::IsInLineUp(const Data_Pet& pet) {
    return UserData()->PetSlots()->IsPlace(GameDefine::PvP_SkillGroupIndex, pet.ID());
}

void UIPopupPvPReadyItem::EquipSelection() {
    if (!_msgData.SkillData && !_msgData.PetData) return;
    // The line-up is asked again at this moment rather than read from the row's mark. Since at
    // most one pointer is set, a missing skill means that a pet was chosen.
    if (_msgData.SkillData ? IsInLineUp(*_msgData.SkillData) : IsInLineUp(*_msgData.PetData)) {
        return ShowToast(TextManager::Text_Toast_AlreadyEquip);
    }
    SendMessage<Call_PvPReadyUI_EquipBattleItem>(_msgData);
}

void UIPopupPvPReadyItem_PetButton::Set(std::shared_ptr<Data_Pet> pet, bool inLineUp) {
    _petData = std::move(pet);
    _petItem->Set(_petData, true);
    ::SetActive(_equipMark, inLineUp);
}

void UIPopupPvPReadyItem_PetButton::AddMessageListener() {
    // Compares pointers, not IDs, so the message must carry the very object that the row was
    // given.
    AddListener<Event_PvPReadyUI_SelectionPet>(
        [this](const std::shared_ptr<Data_Pet>& pet) { ::SetActive(_selectionMark, pet == _petData); });
}

void UIPopupPvPReadyItem_SkillButton::Set(std::shared_ptr<Data_Skill> skill, bool inLineUp) {
    _skillData = std::move(skill);
    _skillItem->Set(_skillData, true);
    ::SetActive(_equipMark, inLineUp);
}

void UIPopupPvPReadyItem_SkillButton::AddMessageListener() {
    AddListener<Event_PvPReadyUI_SelectionSkill>(
        [this](const std::shared_ptr<Data_Skill>& skill) { ::SetActive(_selectionMark, skill == _skillData); });
}

void UIPopupPvPReadyItem_PetSelectionInfo::AddMessageListener() {
    AddListener<Event_PvPReadyUI_SelectionPet>([this](const std::shared_ptr<Data_Pet>& pet) {
        // With no pet to describe, the panel keeps its former content.
        if (!pet) return;
        _petItem->Set(pet, true);
        _petName->SetText(pet->Name());
        ResourceLoad::SetSprite(_iconImage, pet->PetSkill()->IconName());
        _description->SetText(pet->PetSkill()->Description());
    });
}

void UIPopupPvPReadyItem_SkillSelectionInfo::AddMessageListener() {
    AddListener<Event_PvPReadyUI_SelectionSkill>([this](const std::shared_ptr<Data_Skill>& skill) {
        if (!skill) return;
        _skillItem->Set(skill, true);
        _skillName->SetText(skill->Name());
        _skillExplain->SetText(skill->Explain());
    });
}
