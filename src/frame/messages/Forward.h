/*
 * Names the record, scene and battle types so that message headers can hold pointers and handles
 * to them without their definitions. Code that looks inside one needs the header that defines it.
 */
#pragma once

#include <memory>
#include <vector>

#include "tables/Forward.h"

// What payloads point to. The frame only passes these on.

class AddressablesObjectSpawnPool;
class SceneObject;

class Data_Artifact;
class Data_Buff;
class Data_ChatBlockInfo;
class Data_Costume;
class Data_Dungeon;
class Data_Equipment;
class Data_GamePass;
class Data_Inbox;
class Data_InventoryInbox;
class Data_News;
class Data_Notice;
class Data_OpenUserData;
class Data_Pet;
class Data_Rank;
class Data_Skill;
class Data_Stage;
class Item;

struct Data_Save;
class Data_User;

class BattleMonster;
class BattlePet;
class IBattleAttacker;
class IBattleTarget;
class IStageFlow;

// Copying such a list copies pointers; both lists then share the same records.
template <class Record>
using SharedList = std::vector<std::shared_ptr<Record>>;
