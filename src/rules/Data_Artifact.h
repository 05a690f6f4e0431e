#pragma once

#include <string>

#include "frame/define/Enums.h"
#include "tables/Forward.h"

/// One kind of artifact: its level and its unspent copies.
class Data_Artifact {
public:
    Data_Artifact(int id, int level, int count);

    int ID() const;
    Type_Artifact ArtifactID() const { return static_cast<Type_Artifact>(ID()); }
    int Level() const { return _level; }
    int Amount() const { return _amount; }
    /// Per mille.
    int Value() const;
    int NextValue() const;
    /// The per-mille chance of the next level-up.
    int UpgradeRate() const;
    bool IsMaxLevel() const;
    std::string Name() const;
    const std::string& IconName() const;

    void AddAmount(int value);
    /// One attempt, which spends a copy whatever its outcome. Without a copy, or at the top level, it fails for free.
    bool LevelUp();

private:
    const Table::Artifact& _artifactTable;
    int _level;
    int _amount;
};
