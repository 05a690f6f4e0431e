#pragma once

#include "engine/Handle.h"

/// What the player's requests ask of the battle.
class IStageFlow : public virtual Trackable {
public:
    /// The running stage may be left now.
    virtual bool IsStageChangeEnable() const = 0;
};
