/*
 * Shared base for the rules tests: it scripts random numbers, loads texts, stands in for the
 * player's record and prints item lists in a compact form that tests compare as strings.
 */
#pragma once

#include <initializer_list>
#include <optional>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "frame/text/TextManager.h"
#include "rules/IPlayerRecord.h"
#include "rules/Item.h"
#include "support/EngineTest.h"
#include "tables/TableFixture.h"
#include "tables/Text.h"

class RulesTest : public EngineTest {
protected:
    /// Runs `action` on exactly these random numbers; it must draw all of them and no more.
    template <class Action>
    auto WithDraws(std::initializer_list<int> draws, Action action) {
        // The count has to restart together with the list, or draws made earlier in the same test
        // would spoil the comparison. The action must return a value, since its result is stored
        // and passed on.
        device.random.ints = draws;
        device.random.draws = 0;
        auto result = action();
        EXPECT_EQ(device.random.draws, std::ssize(draws));
        return result;
    }

    void SetTexts(std::initializer_list<Table::Text> texts) {
        // The fixture lives only until this function returns, so UpdateTable must run here, while
        // the rows are in place.
        const TableFixture<Table::Text> table(texts);
        TextManager::UpdateTable();
    }
};

// Tests set the fields directly, even after a rules object was built on this player, and the
// getters return the current values. The three lists are returned by reference, so they live no
// longer than the player.
struct FakePlayer : IPlayerRecord {
    std::string name = "Mina";
    int level = 1;
    int lastClear = -1;
    std::optional<Type_Item> ownedItem;
    RecordList<Data_Artifact> artifacts;
    RecordList<Data_Costume> costumes;
    RecordList<Data_Equipment> equipments;

    const std::string& Name() const override { return name; }
    int Level() const override { return level; }
    Type_Grade Grade() const override { return Type_Grade::Silver; }
    int LastClearStageIndex() const override { return lastClear; }
    std::string ProfilePhotoString() const override { return "3#12"; }
    // An empty ownedItem equals no type, so the player then owns nothing. The id is ignored.
    BigInt GetItemValue(Type_Item type, int) const override { return type == ownedItem ? 1 : 0; }
    const RecordList<Data_Artifact>& Artifacts() const override { return artifacts; }
    const RecordList<Data_Costume>& Costumes() const override { return costumes; }
    const RecordList<Data_Equipment>& Equipments() const override { return equipments; }
};

/// "kind/id x amount" for each item.
inline std::string Describe(const RecordList<Item>& items) {
    // An empty list gives an empty string. Order and duplicates are kept, so comparisons are
    // sensitive to both.
    std::vector<std::string> texts;
    for (const auto& item : items) {
        texts.push_back(fmt::format("{}/{}x{}", ToIndex(item->Type()), item->ID(), item->Value().ToString()));
    }
    return fmt::format("{}", fmt::join(texts, " "));
}
