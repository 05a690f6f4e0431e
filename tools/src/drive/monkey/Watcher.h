/*
 * Counts the monsters that die in stages of the Normal type, by keeping the type that the last
 * reset gave.
 */
#pragma once

#include "drive/monkey/Monkey.h"
#include "engine/Numbers.h"
#include "frame/bus/BusClient.h"
#include "rules/Data_Stage.h"

/// Follows the battle of one run of the game.
class Monkey::Watcher : public BusClient {
public:
    explicit Watcher(bool inBattle) {
        // Started outside a battle, it counts nothing until a reset brings a Normal stage.
        if (inBattle) mode = Type_Stage::Normal;
        JoinBus();
    }

    Type_Stage mode = Type_Stage::None;
    int ordinaryKills = 0;

private:
    void AddMessageListener() override {
        AddListener<MessageID::Event_Battle_Reset>(
            [this](const std::shared_ptr<Data_Stage>& stage) { mode = stage->StageType(); });
        AddListener<MessageID::Event_Battle_MonsterDead>([this] { ordinaryKills += mode == Type_Stage::Normal; });
    }
};
