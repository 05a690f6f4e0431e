#include "view/effects/Effect.h"

Effects AllEffects() {
    Effects effects;
    for (const auto add :
         {AddCombatEffects, AddLootEffects, AddFireSkills, AddStormSkills, AddArcaneSkills, AddBlessings, AddAmbience})
        add(effects);

    // A skill action has three parts to show. Those that its effect has no use for are blank, not missing.
    constexpr std::string_view Action = "Action_";
    for (const auto& [name, effect] : Effects(effects)) {
        if (!name.starts_with(Action)) continue;
        const std::string skill = name.substr(0, name.find('_', Action.size()));
        for (const char* part : {"", "_Projectile", "_Impact"}) effects.try_emplace(skill + part);
    }
    return effects;
}
