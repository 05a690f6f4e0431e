#pragma once

class Assets;

/// Registers the skill shapes and actions of skills.jsonc.
void RegisterSkillAssets(Assets& assets);
