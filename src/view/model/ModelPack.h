#pragma once

#include <filesystem>
#include <map>

#include "view/model/Model.h"

/// The models that the build compiles from assets/models, by asset name.
class ModelPack {
public:
    using Models = std::map<std::string, Model, std::less<>>;

    /// The pack that ships with the game.
    static ModelPack Shipped();
    /// A missing or damaged file is logged and gives an empty pack.
    static ModelPack Load(const std::filesystem::path& path);
    /// None for damaged bytes.
    static std::optional<ModelPack> Parse(std::string_view bytes);

    /// Null for an unknown name. The model lives as long as the pack.
    const Model* Find(std::string_view name) const;
    const Models& All() const { return _models; }

private:
    Models _models;
};
