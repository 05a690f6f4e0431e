#pragma once

#include <map>
#include <string>

#include "engine/Animator.h"

/// The clips and bodies of the battle's figures, from figures.jsonc.
struct FigureCatalogue {
    /// The height above the ground of every body's centre, and so of what should touch them.
    static constexpr float BodyHeight = 1;

    struct Figure {
        Animator::States clips;
        float radius = 0;

        /// Makes the object something that skills and projectiles can touch.
        void AddBody(SceneObject& object, const char* tag) const;
    };
    using AddBehaviour = void (*)(SceneObject&);

    static const FigureCatalogue& Shipped() { return Engine::Service<FigureCatalogue>(); }
    FigureCatalogue();

    Figure hero;
    Figure pet;
    Figure monster;
    Figure greatBoss;
    /// By the monster table's resource name.
    std::map<std::string, AddBehaviour> greatBosses;
    float projectileRadius = 0;
    std::string projectileHitEffect;
};
