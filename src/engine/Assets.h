#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Scenes.h"

/// The scene objects that can be made by address.
class Assets {
public:
    static Assets& Instance();

    void Register(std::string address, Builder build);
    bool Contains(std::string_view address) const { return _builders.contains(address); }
    std::vector<std::string> Addresses() const;

    /// An active object named after the address, in the active scene. It arrives on a later frame, in request order;
    /// nothing is made if the awaiting task is cancelled first. Fails for an unknown address.
    Task<SceneObject*> Instantiate(std::string address);

private:
    std::map<std::string, Builder, std::less<>> _builders;
};
