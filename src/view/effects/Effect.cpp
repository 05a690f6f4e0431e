#include "view/effects/Effect.h"

Effects AllEffects() {
    Effects effects;
    for (const auto add :
         {AddCombatEffects, AddLootEffects, AddFireSkills, AddStormSkills, AddArcaneSkills, AddBlessings, AddAmbience})
        add(effects);
    return effects;
}
