"""The columns of every table. The row classes in src/tables say what they mean."""

from .kinds import (ASSET, BIG, BOOL, FLOAT, INT, ITEM, LOOT, NAME, POSITIVE, RANGE, STAT, STRING, TEXT, WORDS,
                    absent_or, blank_or, enum, list_of, row_of, whole)

_MONSTER = row_of("Monster")
_ANY_ASSET = blank_or(ASSET, "")
_ANY_INT = blank_or(INT, 0)
_ANY_FLOAT = blank_or(FLOAT, 0.0)
_PER_MILLE = blank_or(whole(0, 1000), 0)

_AIM = dict(stat_hit=INT, stat_avoid=INT)
_BIG_STATS = dict(stat_attack=BIG, stat_hp=BIG, **_AIM)
_ARENA = dict(ground_resource=ASSET, play_limit_second=POSITIVE)
_BOSS_MODE = dict(boss=_MONSTER, ticket_type=enum("Type_Item"), lock_stage_index=INT, stat_attack=INT, **_AIM,
                  stat_attackspeed=FLOAT, **_ARENA)

SCHEMA = {
    "Stage": dict(number=POSITIVE, monster_ids=list_of(_MONSTER), loots=list_of(LOOT), boss_id=_MONSTER,
                  boss_time=POSITIVE, offline_reward=list_of(INT), monster_count=POSITIVE, **_BIG_STATS,
                  stat_attackspeed=FLOAT),
    "Monster": dict(attack_range=FLOAT, attack_boss_range=FLOAT, ani_attack_sec=INT, ani_attack_end_sec=INT,
                    ani_attack_name=WORDS, ani_move_name=STRING, resource_name=NAME, resource_color_name=list_of(NAME),
                    move_speed=FLOAT, projectile=_ANY_ASSET, projectile_range=_ANY_FLOAT, fx_pos_y=FLOAT, scale=FLOAT,
                    scale_boss=FLOAT),
    "Text": dict(key=POSITIVE, ko=WORDS, en=WORDS),
    "StageGrade": dict(grade=enum("Type_Grade"), boss_id=_MONSTER, resource_index=INT, multiple=POSITIVE, reward=ITEM,
                       **_ARENA, **_BIG_STATS, stat_attackspeed=FLOAT),
    "Equipment": dict(type=enum("Type_Equipment"), grade=enum("Type_EquipmentGrade"), sub_grade=POSITIVE,
                      icon_name=ASSET, resource_name=ASSET, base_stat_value=POSITIVE, base_stat2_value=INT,
                      base_upgrade_cost=POSITIVE),
    "Gacha": dict(type=enum("Type_Gacha"), level=POSITIVE, exp=INT, reward_equipment_index=row_of("Equipment"),
                  rate=list_of(INT)),
    "GachaGroup": dict(gacha_group=INT, gacha_types=list_of(enum("Type_Gacha")), cost_per_dia=POSITIVE,
                       gacha_itemtype=enum("Type_Item")),
    "Attendance": dict(day=POSITIVE, reward=POSITIVE),
    "Mission": dict(type=enum("Type_Mission"), check_id=enum("Type_MissionCheck"), name_key=TEXT,
                    reward_diamond=POSITIVE, check_count=POSITIVE),
    "GuideQuest": dict(type=enum("Type_GuideQuest"), check_id=enum("Type_GuideQuestCheck"), check_count=INT,
                       reward=ITEM),
    "Skill": dict(type=enum("Type_Skill"), skill_prefab_name=_ANY_ASSET, action_prefab_name=_ANY_ASSET,
                  duration=_ANY_INT, condition=_ANY_INT, applytime=_ANY_INT, trigger_rate=_PER_MILLE, value=_ANY_INT,
                  buff_value=blank_or(whole(0, 999), 0), attack_count=_ANY_INT, attack_delay=_ANY_INT, space=_ANY_INT,
                  cooltime=_ANY_INT, unlock_level=POSITIVE, levelup_value1=_ANY_INT, levelup_value2=_ANY_INT,
                  levelup_value1_grade2=_ANY_INT, levelup_value2_grade2=_ANY_INT, explain_key=blank_or(TEXT, 0),
                  name_key=TEXT, icon_name=ASSET),
    "Shop": dict(product_type=enum("Type_ShopProduct"), price_type=enum("Type_ShopPrice"), item_namekey=TEXT,
                 price=STRING, price_item=blank_or(ITEM, (0, 0, 0)), product=list_of(ITEM), mileage=_ANY_INT,
                 product_id=NAME, icon_name=ASSET, purchase_count=_ANY_INT, purchase_delay=_ANY_INT, a_amount=_ANY_INT,
                 a_item_type=STRING, a_item_id=STRING, a_cart_type=STRING),
    "Artifact": dict(name_key=TEXT, upgrade_value=POSITIVE, icon_name=ASSET),
    "World": dict(level=enum("Type_WorldLevel"), stages=list_of(INT), name_key=TEXT, ground_resource=ASSET,
                  icon_name=ASSET),
    # A kill pays three times reward_amount, as a 32-bit number.
    "StageDungeon": dict(type=enum("Type_Dungeon"), level=POSITIVE, monster_id=_MONSTER, monster_count=POSITIVE,
                         reward_amount=whole(1, 2**31 // 3), **_ARENA, **_BIG_STATS, stat_attackspeed=FLOAT),
    "Costume": dict(type=enum("Type_Costume"), own_stat=list_of(STAT, 0), purchase_info=absent_or(list_of(ITEM, 0)),
                    icon_name=ASSET, resource_name=ASSET, sub_resource_name=_ANY_ASSET, hair_off=blank_or(BOOL, False),
                    profile=_ANY_ASSET),
    "GradeOption": dict(stat=enum("Type_Stat"), level1=RANGE, level2=RANGE, level3=RANGE, level4=RANGE, level5=RANGE),
    "EquipmentLevel": dict(type=enum("Type_Equipment"), level=POSITIVE, next_count=POSITIVE, add_value=INT),
    "AccountLevel": dict(exp=BIG),
    "GamePass": dict(pass_name=TEXT, pass_description=TEXT, goal_name=TEXT, check_number=list_of(POSITIVE),
                     normal_reward=list_of(ITEM), pass_reward=list_of(ITEM), shop_id=row_of("Shop")),
    "StageDragonNest": dict(loots=list_of(LOOT), **_BOSS_MODE),
    "StageDarkArmory": dict(loot=LOOT, **_BOSS_MODE),
    "StageWorldBoss": dict(loot=LOOT, monster=_MONSTER, monster_summon_count=POSITIVE, stat_hp=POSITIVE, **_BOSS_MODE),
    "Pet": dict(grade=enum("Type_BattlePetGrade"), name_key=TEXT, icon=ASSET, resource_name=ASSET, scale=FLOAT,
                body_range=FLOAT, attack=INT, hp=POSITIVE, attack_speed=INT, move_speed=POSITIVE, lv_attack=INT,
                lv_hp=INT, lv_attack_speed=INT, lv_move_speed=INT, attack_delay=FLOAT),
    "PetSkill": dict(icon=ASSET, type=INT, cooltime=_ANY_FLOAT, levelup_cooltime=_ANY_FLOAT, value=INT,
                     levelup_value=INT, skill_id=blank_or(row_of("Skill"), -1), description=TEXT),
    "EventTrade": dict(item=ITEM, limit_count=POSITIVE, price=POSITIVE),
    "StageEvent": dict(loot=LOOT, monster_id=list_of(_MONSTER), levelup_count=POSITIVE, **_ARENA, **_BIG_STATS),
    "InventoryInbox": dict(limit_level=POSITIVE, unlock_diamond=INT),
    "StagePvP": _ARENA,
    "PvPTrade": dict(item=ITEM, price=POSITIVE),
}
