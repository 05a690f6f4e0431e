/*
 * Holds one artifact's level and copies and trades copies for levels by chance. LevelUp spends a
 * copy and rolls against UpgradeRate, which falls as the level rises, while Value grows by
 * upgrade_value per level.
 */
#include "rules/Data_Artifact.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "frame/define/GameDefine.h"
#include "frame/text/TextManager.h"
#include "rules/GameFormula.h"
#include "rules/SaturatingAdd.h"
#include "tables/Artifact.h"

Data_Artifact::Data_Artifact(int id, int level, int count)
    : _artifactTable(Table::Artifact::GetEntity(id)),
      _level(std::clamp(level, 0, GameDefine::MaxArticleLevel)),
      _amount(count) {}

int Data_Artifact::ID() const { return _artifactTable.Index; }
int Data_Artifact::Value() const { return _artifactTable.upgrade_value * _level; }
int Data_Artifact::NextValue() const { return _artifactTable.upgrade_value * (_level + 1); }
bool Data_Artifact::IsMaxLevel() const { return _level >= GameDefine::MaxArticleLevel; }
std::string Data_Artifact::Name() const { return TextManager::GetText(_artifactTable.name_key); }
const std::string& Data_Artifact::IconName() const { return _artifactTable.icon_name; }

int Data_Artifact::UpgradeRate() const {
    constexpr float FallOverAllLevels = 990;
    // The fall is linear: at half the top level the rate is 495 lower than at level 0. Without the
    // cast, the integer division would give 0 for every level below the top.
    return GameDefine::Rate - FloorToInt(static_cast<float>(_level) / GameDefine::MaxArticleLevel * FallOverAllLevels);
}

// The sum stops at the int limit first, so min never sees a wrapped value.
void Data_Artifact::AddAmount(int value) { _amount = std::min(SaturatingAdd(_amount, value), GameDefine::MaxArtifact); }

bool Data_Artifact::LevelUp() {
    if (_amount <= 0 || IsMaxLevel()) return false;
    --_amount;
    if (!GameFormula::CheckRandom_C(UpgradeRate())) return false;
    ++_level;
    return true;
}
