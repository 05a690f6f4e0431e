// Ties each row class to its table and each of its fields to the column of the same name.

#include "tables/AccountLevel.h"
#include "tables/Artifact.h"
#include "tables/Attendance.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/EquipmentLevel.h"
#include "tables/EventTrade.h"
#include "tables/Gacha.h"
#include "tables/GachaGroup.h"
#include "tables/GamePass.h"
#include "tables/GradeOption.h"
#include "tables/GuideQuest.h"
#include "tables/InventoryInbox.h"
#include "tables/Mission.h"
#include "tables/Monster.h"
#include "tables/Pet.h"
#include "tables/PetSkill.h"
#include "tables/PvPTrade.h"
#include "tables/Shop.h"
#include "tables/Skill.h"
#include "tables/Stage.h"
#include "tables/StageDarkArmory.h"
#include "tables/StageDragonNest.h"
#include "tables/StageDungeon.h"
#include "tables/StageEvent.h"
#include "tables/StageGrade.h"
#include "tables/StagePvP.h"
#include "tables/StageWorldBoss.h"
#include "tables/Text.h"
#include "tables/World.h"
#include "tables/store/Store.h"

namespace Table {
namespace {

std::vector<Store*>& Registered() {
    static std::vector<Store*> stores;
    return stores;
}

template <class Type>
class RowStore final : public Store {
public:
    RowStore(std::string_view name, std::vector<Cell> (*cellsOf)(Type&)) : Store(name), _cellsOf(cellsOf) {
        Registered().push_back(this);
    }

    std::vector<Type>& Rows() {
        RequireLoaded();
        return _rows;
    }

private:
    int RowCount() const override { return static_cast<int>(_rows.size()); }
    std::vector<Cell> CellsOf(int row) override { return _cellsOf(_rows[row]); }
    void Clear() override { _rows.clear(); }
    void AddRow() override { _rows.push_back({{.Index = RowCount()}}); }

    std::vector<Cell> (*_cellsOf)(Type&);
    std::vector<Type> _rows;
};

}  // namespace

const std::vector<Store*>& Store::All() { return Registered(); }

#define CELL(column) \
    Cell { #column, &row.column }
#define TABLE(Type, ...)                                                                          \
    static RowStore<Type> Type##Store(#Type, [](Type& row) { return std::vector{__VA_ARGS__}; }); \
    template <>                                                                                   \
    std::vector<Type>& StoredRows<Type>() {                                                       \
        return Type##Store.Rows();                                                                \
    }                                                                                             \
    template <>                                                                                   \
    std::string_view NameOf<Type>() {                                                             \
        return #Type;                                                                             \
    }                                                                                             \
    static_assert(std::is_aggregate_v<Type>)

TABLE(Stage, CELL(number), CELL(monster_ids), CELL(loots), CELL(boss_id), CELL(boss_time), CELL(offline_reward),
      CELL(monster_count), CELL(stat_attack), CELL(stat_hp), CELL(stat_hit), CELL(stat_avoid), CELL(stat_attackspeed));
TABLE(Monster, CELL(attack_range), CELL(attack_boss_range), CELL(ani_attack_sec), CELL(ani_attack_end_sec),
      CELL(ani_attack_name), CELL(ani_move_name), CELL(resource_name), CELL(resource_color_name), CELL(move_speed),
      CELL(projectile), CELL(projectile_range), CELL(fx_pos_y), CELL(scale), CELL(scale_boss));
TABLE(Text, CELL(key), CELL(ko), CELL(en));
TABLE(StageGrade, CELL(grade), CELL(ground_resource), CELL(boss_id), CELL(resource_index), CELL(play_limit_second),
      CELL(multiple), CELL(reward), CELL(stat_attack), CELL(stat_hp), CELL(stat_hit), CELL(stat_avoid),
      CELL(stat_attackspeed));
TABLE(Equipment, CELL(type), CELL(grade), CELL(sub_grade), CELL(icon_name), CELL(resource_name), CELL(base_stat_value),
      CELL(base_stat2_value), CELL(base_upgrade_cost));
TABLE(Gacha, CELL(type), CELL(level), CELL(exp), CELL(reward_equipment_index), CELL(rate));
TABLE(GachaGroup, CELL(gacha_group), CELL(gacha_types), CELL(cost_per_dia), CELL(gacha_itemtype));
TABLE(Attendance, CELL(day), CELL(reward));
TABLE(Mission, CELL(type), CELL(check_id), CELL(name_key), CELL(reward_diamond), CELL(check_count));
TABLE(GuideQuest, CELL(type), CELL(check_id), CELL(check_count), CELL(reward));
TABLE(Skill, CELL(type), CELL(skill_prefab_name), CELL(action_prefab_name), CELL(duration), CELL(condition),
      CELL(applytime), CELL(trigger_rate), CELL(value), CELL(buff_value), CELL(attack_count), CELL(attack_delay),
      CELL(space), CELL(cooltime), CELL(unlock_level), CELL(levelup_value1), CELL(levelup_value2),
      CELL(levelup_value1_grade2), CELL(levelup_value2_grade2), CELL(explain_key), CELL(name_key), CELL(icon_name));
TABLE(Shop, CELL(product_type), CELL(price_type), CELL(item_namekey), CELL(price), CELL(price_item), CELL(product),
      CELL(mileage), CELL(product_id), CELL(icon_name), CELL(purchase_count), CELL(purchase_delay), CELL(a_amount),
      CELL(a_item_type), CELL(a_item_id), CELL(a_cart_type));
TABLE(Artifact, CELL(name_key), CELL(upgrade_value), CELL(icon_name));
TABLE(World, CELL(level), CELL(stages), CELL(name_key), CELL(ground_resource), CELL(icon_name));
TABLE(StageDungeon, CELL(type), CELL(level), CELL(ground_resource), CELL(monster_id), CELL(monster_count),
      CELL(reward_amount), CELL(play_limit_second), CELL(stat_attack), CELL(stat_hp), CELL(stat_hit), CELL(stat_avoid),
      CELL(stat_attackspeed));
TABLE(Costume, CELL(type), CELL(own_stat), CELL(purchase_info), CELL(icon_name), CELL(resource_name),
      CELL(sub_resource_name), CELL(hair_off), CELL(profile));
TABLE(GradeOption, CELL(stat), CELL(level1), CELL(level2), CELL(level3), CELL(level4), CELL(level5));
TABLE(EquipmentLevel, CELL(type), CELL(level), CELL(next_count), CELL(add_value));
TABLE(AccountLevel, CELL(exp));
TABLE(GamePass, CELL(pass_name), CELL(pass_description), CELL(goal_name), CELL(check_number), CELL(normal_reward),
      CELL(pass_reward), CELL(shop_id));
TABLE(StageDragonNest, CELL(loots), CELL(boss), CELL(play_limit_second), CELL(ticket_type), CELL(ground_resource),
      CELL(lock_stage_index), CELL(stat_attack), CELL(stat_hit), CELL(stat_avoid), CELL(stat_attackspeed));
TABLE(StageDarkArmory, CELL(loot), CELL(boss), CELL(play_limit_second), CELL(ticket_type), CELL(ground_resource),
      CELL(lock_stage_index), CELL(stat_attack), CELL(stat_hit), CELL(stat_avoid), CELL(stat_attackspeed));
TABLE(StageWorldBoss, CELL(loot), CELL(boss), CELL(monster), CELL(monster_summon_count), CELL(play_limit_second),
      CELL(ticket_type), CELL(ground_resource), CELL(lock_stage_index), CELL(stat_attack), CELL(stat_hp),
      CELL(stat_hit), CELL(stat_avoid), CELL(stat_attackspeed));
TABLE(Pet, CELL(grade), CELL(name_key), CELL(icon), CELL(resource_name), CELL(scale), CELL(body_range), CELL(attack),
      CELL(hp), CELL(attack_speed), CELL(move_speed), CELL(lv_attack), CELL(lv_hp), CELL(lv_attack_speed),
      CELL(lv_move_speed), CELL(attack_delay));
TABLE(PetSkill, CELL(icon), CELL(type), CELL(cooltime), CELL(levelup_cooltime), CELL(value), CELL(levelup_value),
      CELL(skill_id), CELL(description));
TABLE(EventTrade, CELL(item), CELL(limit_count), CELL(price));
TABLE(StageEvent, CELL(loot), CELL(monster_id), CELL(levelup_count), CELL(ground_resource), CELL(stat_attack),
      CELL(stat_hp), CELL(stat_hit), CELL(stat_avoid), CELL(play_limit_second));
TABLE(InventoryInbox, CELL(limit_level), CELL(unlock_diamond));
TABLE(StagePvP, CELL(ground_resource), CELL(play_limit_second));
TABLE(PvPTrade, CELL(item), CELL(price));

}  // namespace Table
