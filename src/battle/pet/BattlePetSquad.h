#pragma once

#include <memory>
#include <vector>

#include "battle/Combatants.h"
#include "frame/bus/MessageListener.h"
#include "rules/Records.h"

/// The pets that fight beside one hero. Their skills count in that hero's stats while they are on the field.
class BattlePetSquad : public MessageListener {
public:
    /// In the order made.
    std::vector<Handle<BattlePet>> Pets;

    void RemovePet(const std::shared_ptr<Data_Pet>& record);
    void ResetPets();

protected:
    /// The index of a pet that joins later than the start.
    static constexpr int NoSlot = -1;

    void AddMessageListener() override;

    /// Readies a new pet for its side and mode, and puts it in its place.
    virtual void Deploy(BattlePet& pet, const std::shared_ptr<Data_Pet>& record, int index) = 0;
    /// Takes a pet's object away when the whole squad leaves.
    virtual void Dismiss(SceneObject& pet) = 0;

    /// Replaces the squad, and whatever was still loading, by the group's pets.
    void BattleStart(int group);
    /// Ignored for a pet that is already on the field or on its way.
    Task<> CreatePet(std::shared_ptr<Data_Pet> record, int index);
    void CancelCreations();

    std::shared_ptr<Data_User> _userData;
    TaskScope _creations;

private:
    Task<> CreateGroup(int group);
    void BattleOver();

    const std::shared_ptr<RecordList<Data_Pet>> _petData = std::make_shared<RecordList<Data_Pet>>();
    RecordList<Data_Pet> _loading;
    bool _battleOver = true;
    bool _duelBegun = false;
};
