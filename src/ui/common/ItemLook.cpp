/*
 * Looks up an item's picture by its kind: equipment, costumes and pets read the table row of their
 * id, while the other kinds take an icon from the kind alone.
 */
#include "ui/common/ItemLook.h"

#include "frame/format/Strings.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/Pet.h"

ItemLook ItemLook::Of(Type_Item type, int id) {
    if (type == Type_Item::Equipment) {
        const auto* row = Table::Equipment::TryGetEntity(id);
        if (!row) return {};
        return {row->icon_name, ToGradeColor(static_cast<Type_EquipmentGrade>(row->grade)),
                Format("{0}{1}", row->sub_grade, TextManager::GetText(TextManager::Text_SubGradeSuffix))};
    }
    if (type == Type_Item::Costume) {
        const auto* row = Table::Costume::TryGetEntity(id);
        // The unset gradeColor makes UIItem keep its plain background and UICostInfo hide its
        // equipment background.
        return row ? ItemLook{row->icon_name} : ItemLook{};
    }
    if (type == Type_Item::Pet) {
        const auto* row = Table::Pet::TryGetEntity(id);
        return row ? ItemLook{row->icon, ToGradeColor(static_cast<Type_BattlePetGrade>(row->grade))} : ItemLook{};
    }
    return {ToIconName(type)};
}
