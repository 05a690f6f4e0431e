#pragma once

#include <string>

#include "engine/BigInt.h"
#include "frame/define/Enums.h"
#include "rules/Records.h"

/// What game passes, stages and the public profile read of a player.
class IPlayerRecord {
public:
    virtual ~IPlayerRecord() = default;
    virtual const std::string& Name() const = 0;
    virtual int Level() const = 0;
    virtual Type_Grade Grade() const = 0;
    /// -1 before the first clear.
    virtual int LastClearStageIndex() const = 0;
    virtual std::string ProfilePhotoString() const = 0;
    virtual BigInt GetItemValue(Type_Item type, int id) const = 0;
    virtual const RecordList<Data_Artifact>& Artifacts() const = 0;
    virtual const RecordList<Data_Costume>& Costumes() const = 0;
    virtual const RecordList<Data_Equipment>& Equipments() const = 0;
};
