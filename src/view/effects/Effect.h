#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>

class Canvas;

/// An effect keeps no state: it draws how it looks at the canvas's age.
struct Effect {
    static constexpr float Endless = std::numeric_limits<float>::infinity();

    /// Nothing is drawn from this age on.
    float seconds = 0;
    /// How far from its object it draws.
    float reach = 0;
    std::function<void(Canvas&)> draw;
};

using Effects = std::map<std::string, Effect>;

Effects AllEffects();

void AddCombatEffects(Effects& effects);
void AddLootEffects(Effects& effects);
void AddFireSkills(Effects& effects);
void AddStormSkills(Effects& effects);
void AddArcaneSkills(Effects& effects);
void AddBlessings(Effects& effects);
void AddAmbience(Effects& effects);
