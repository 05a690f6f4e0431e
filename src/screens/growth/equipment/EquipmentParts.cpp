/*
 * Holds what the equipment screens share: the mapping between sub tabs and kinds, item texts, the
 * stat line and the level-up step. A level-up press checks for an item, its cap and the stones, in
 * that order, before it sends the upgrade request.
 */
#include "screens/growth/equipment/EquipmentParts.h"

#include "engine/Numbers.h"
#include "rules/Data_Equipment.h"
#include "rules/GameUtil_StatText.h"
#include "tables/Equipment.h"
#include "ui/base/Screen.h"
#include "ui/common/ItemLook.h"

Type_Equipment EquipmentTypeOf(Type_SubTap tap, Type_Equipment otherwise) {
    // Both ends are included, and the cast below relies on the two enums running in the same
    // order.
    if (tap < Type_SubTap::Inventory_Sword || tap > Type_SubTap::Inventory_Ring) return otherwise;
    return static_cast<Type_Equipment>(ToIndex(tap) - ToIndex(Type_SubTap::Inventory_Sword));
}

int LargestEquipmentKind() {
    std::map<int, int> counts;
    int largest = 0;
    // Raises the row's count and compares it in one go: types 0, 0, 1 give counts 1, 2, 1, so the
    // result is 2. An empty table gives 0.
    for (const auto& row : Table::Equipment::Entities()) largest = std::max(largest, ++counts[row.type]);
    return largest;
}

std::string BonusText(Type_Stat stat, int64_t value) { return "+" + GameUtil::ToStatValueString(stat, value); }

std::string ToText(Type_EquipmentGrade grade) {
    constexpr int Text_FirstGrade = 800;
    return TextManager::GetText(Text_FirstGrade + ToIndex(grade));
}

std::string EquipmentName(const Data_Equipment& item) {
    const auto tap = static_cast<Type_SubTap>(ToIndex(Type_SubTap::Inventory_Sword) + ToIndex(item.Type()));
    return Format("{0} {1} {2}", ToText(item.Grade()), ToText(tap), ItemLook::Of(Type_Item::Equipment, item.ID()).subGrade);
}

void EquipmentStat::Set(Type_Stat stat, int64_t value, std::optional<int64_t> next) {
    _statName->SetText(ToText(stat));
    _statValue->SetText(BonusText(stat, value));
    // Blanks the label when there is no next value, as the line may have shown one before.
    _nextValue->SetText(next ? BonusText(stat, *next) : "");
    ::SetActive(_arrow, next.has_value());
}

void EquipmentStat::Clear() {
    for (Label* label : {_statName, _statValue, _nextValue}) label->SetText("");
    ::SetActive(_arrow, false);
}

void EquipmentLevelUpButton::AwakeImpl() {
    UIBaseConsecutivelyButton::AwakeImpl();
    _costInfo->Set_Type(Type_Item::UpgradeStone, UserData()->GetItemValue(Type_Item::UpgradeStone));
}

void EquipmentLevelUpButton::ActiveConsecutively() {
    if (!_equipmentData) return;
    if (IsAtCap(*_equipmentData)) {
        // Ends the repeat of a held button, which would otherwise show the toast again at each
        // step.
        StopConsecutively();
        return ShowToast(TextManager::Text_Toast_MaxLevel);
    }
    if (_costInfo->IsLack()) {
        StopConsecutively();
        return ShowLackToast(Type_Item::UpgradeStone);
    }
    PlaySound("SFX_LevelUp");
    PlayFx("Fx_UI_LevelUp2", _fxTarget);
    SendMessage<MessageID::Call_Inventory_EquipmentUpgrade>(_equipmentData);
}
