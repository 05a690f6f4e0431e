#pragma once

// Saves, tables and the backend hold these as plain integers: never renumber them.

/// For Equipment, Pet and Costume the id of an item names a table row; the other kinds are amounts.
enum class Type_Item {
    Gold,
    Diamond,
    Exp,
    LevelUpPoint,
    AdRemove,
    Equipment,
    UpgradeStone,
    SkillBook,
    Ticket_Gold,
    Ticket_Exp,
    Ticket_Dice,
    Ticket_UpgradeStone,
    Ticket_Tower,
    Ticket_GachaGroup1,
    Ticket_GachaGroup2,
    Dice,
    Mileage,
    Ticket_GachaGroup3,
    ShopBox,
    Pass_Level1,
    Pass_Level2,
    Pass_Level3,
    Pass_Stage1,
    Pass_Stage2,
    Pass_Stage3,
    Ticket_DungeonNest,
    Ticket_DarkArmory,
    Anvil,
    Ticket_WorldBoss,
    AwakeningStone,
    Pet,
    Meat,
    PetSoul,
    Ticket_GachaGroup4,
    Ticket_Meat,
    Pass_Level4,
    Pass_Level5,
    Pass_Stage4,
    Pass_Stage5,
    Event_Pumpkin,
    Costume,
    Ticket_Event,
    Pass_Level6,
    Pass_Stage6,
    Ticket_PvP,
    PvPToken,
    Max
};

enum class Type_Equipment { Sword, Shield, Ring, Max };

enum class Type_EquipmentGrade { Normal, Magic, Rare, Unique, Epic, Legend, Ancient };

enum class Type_Costume { Head, Body, Etc, Weapon, Shield, Max };

enum class Type_Gacha { Sword, Shield, Skill, Artifact, Ring, Pet, Max };

enum class Type_ShopPrice { Free = 1, Cash, Item, Mileage, AD, CashDaily };

enum class Type_ShopProduct { Resource, Package, Mileage, Free, Daily };

enum class Type_ShopItem { Package = 1, Dia, Mileage, Pass };

enum class Type_Purchase { Unlimited, One, Second, Day, Week, Month };

enum class Type_AD { Dia01, Dia02, Dia03, FreeGacha, Buff };

enum class Type_ADBuff { Attack, HP, Gold, UpgradeStone, Max };
