/*
 * Shows the chances of the equipment gachas level by level, and those of the pet gacha grade by
 * grade. SetData finds the highest level and opens the requested one, and the arrow buttons send
 * messages that lead back to ShowLevel. PetGachaRates fills itself once in Awake, using the grade
 * set in the layout.
 */
#include "screens/growth/gacha/UIPopup_GachaRate.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "rules/Data_Gacha.h"
#include "rules/GameFormula.h"
#include "screens/growth/equipment/EquipmentKinds.h"
#include "tables/Equipment.h"
#include "tables/Gacha.h"
#include "tables/Pet.h"
#include "ui/base/Screen.h"
#include "ui/common/UIItem.h"

namespace {

std::vector<const Table::Pet*> PetsOf(int grade) {
    return Table::Pet::FindEntities([grade](const auto& row) { return row.grade == grade; });
}

}  // namespace

// The bar takes a share from 0 to 1, so 25,000 millionths fill 0.025 of it.
void GachaRate::Set(const std::string& grade, Color color, int millionths) {
    _title->SetText(grade);
    _title->SetColor(color);
    _rateValue->SetText(GachaToPrecentString(millionths));
    _rateValue->SetColor(color);
    _share->SetValue(static_cast<float>(millionths) / 1'000'000);
    _share->SetColor(color);
}

void UIPopup_GachaRate::SetData(const std::any& data) {
    const auto& request = std::any_cast<const Msg_GachaRate&>(data);
    _gachaType = request.GachaType;
    Log::Info(Format("SetData:{0}", Data_Gacha::NameOf(_gachaType)));
    for (const auto& row : Table::Gacha::Entities()) {
        // The last matching row wins, so the rows of a kind must stand in rising level order.
        if (row.type == ToIndex(_gachaType)) _maxLevel = row.level;
    }
    ShowLevel(request.Level);
}

void UIPopup_GachaRate::AddMessageListener() {
    // The arrows may step past either end, because ShowLevel clamps the level.
    AddListener<MessageID::Event_GachaRate_LeftClick>([this] { ShowLevel(_level - 1); });
    AddListener<MessageID::Event_GachaRate_RightClick>([this] { ShowLevel(_level + 1); });
}

void UIPopup_GachaRate::ShowLevel(int level) {
    // With a maximum of 10, a request for 11 shows 10 and a request for 0 shows 1.
    _level = std::max(1, std::min(level, _maxLevel));
    const auto* row = Table::Gacha::FindEntity(
        [this](const auto& each) { return each.type == ToIndex(_gachaType) && each.level == _level; });
    if (!row) return;

    _levelText->SetText(Format("{0} {1}", TextManager::GetText(TextManager::Text_SummonLevel), _level));
    const auto lines = FindAll<GachaRate>(this);
    // The position of a rate is its grade number, so the lines must be laid out in grade order.
    // Surplus lines or rates are passed over.
    for (size_t i = 0; i < std::min(lines.size(), row->rate.size()); ++i) {
        const auto grade = static_cast<Type_EquipmentGrade>(i);
        lines[i]->Set(ToText(grade), ToGradeColor(grade), row->rate[i]);
    }

    const bool first = _level == 1;
    ::SetActive(_levelRewardText, !first);
    _levelReward->SetActive(!first);
    // The reward index is read only above level 1, where a reward is shown.
    if (!first) _levelReward->Set(Table::Equipment::GetEntity(row->reward_equipment_index));
    ::SetActive(_leftButton, !first);
    ::SetActive(_rightButton, first || _level < _maxLevel);
}

// Uses the same lookup as Awake, so the layout makes as many cells as there are pets to fill them.
int PetGachaRates::petCount(int grade) const { return static_cast<int>(PetsOf(grade).size()); }

void PetGachaRates::Awake() {
    const int tenThousandths = GameFormula::GetPetGachaRate(_grade);
    // One ten-thousandth is 100 millionths: a rate of 150 is passed on as 15,000.
    _rate->Set(ToGradeString(_grade), ToGradeColor(_grade), tenThousandths * 100);
    const auto pets = PetsOf(ToIndex(_grade));
    const auto cells = FindAll<UIItem>(this);
    for (size_t i = 0; i < std::min(pets.size(), cells.size()); ++i) {
        // The pets share the grade's rate equally and the remainder is dropped: 1000 over 3 pets
        // gives 333 each. A grade without pets never gets here, so the divisor isn't zero.
        cells[i]->Set(Type_Item::Pet, pets[i]->Index, 1, tenThousandths / static_cast<int>(pets.size()));
    }
}
