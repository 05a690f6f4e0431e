#pragma once

#include <map>
#include <string>
#include <vector>

#include "view/effects/Effect.h"
#include "view/model/ModelPack.h"

struct Sphere {
    Vec3 centre;
    float radius = 0;
};

/// What the name of a Visual stands for: a model, an effect or both.
struct Look {
    /// A prop or effect that stands on a ground.
    struct Fixture {
        const Look* look;
        Placement placement;
    };

    const Model* model = nullptr;
    /// The model's coarser twin, with the same bones, for when it is small on the picture; or none.
    const Model* far = nullptr;
    Effect effect;
    /// Around the model in any pose, and the effect.
    Sphere bounds;
    /// By bone, at rest.
    std::vector<Sphere> boneBounds;
    /// The drawing order of the first bone, and of the first bone of the twin.
    int order = 0, farOrder = 0;
    std::vector<Fixture> fixtures;
};

/// Every look that ships with the game.
class Looks {
public:
    using ByName = std::map<std::string, Look, std::less<>>;

    /// Loaded on first use; it never changes, so all runs and threads share it.
    static const Looks& Shipped();

    /// Null for an unknown name.
    const Look* Find(std::string_view name) const;
    const ByName& All() const { return _looks; }

private:
    Looks();
    void Add(const Model& model);
    void AddTwin(const Model& twin);

    ModelPack _figures, _scenery;
    ByName _looks;
    int _boneCount = 0;
};
