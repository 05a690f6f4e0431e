#pragma once

#include <memory>
#include <vector>

// Records have identity: they are shared by pointer, and a change made through one holder is seen by all.

class Data_Ability;
class Data_Artifact;
class Data_Buff;
class Data_Costume;
class Data_DicePower;
class Data_Dungeon;
class Data_Equipment;
class Data_GradeStat;
class Data_InventoryInbox;
class Data_Loot;
class Data_Pet;
class Data_PetSkill;
class Data_Skill;
class Data_SkillSlot;
class Data_Stage;
class Item;

template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;
