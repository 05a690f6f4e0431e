/*
 * Keeps a builder for each address and runs it on a fresh scene object when that address is asked
 * for.
 */
#include "engine/Assets.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Wait.h"

Assets& Assets::Instance() { return Engine::Service<Assets>(); }

void Assets::Register(std::string address, Builder build) { _builders[std::move(address)] = std::move(build); }

std::vector<std::string> Assets::Addresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, build] : _builders) addresses.push_back(address);
    return addresses;
}

Task<SceneObject*> Assets::Instantiate(std::string address) {
    co_await NextFrame();
    // Looked up after the wait, so an asset registered in the meantime is found.
    const auto builder = _builders.find(address);
    if (builder == _builders.end()) throw std::runtime_error("there is no asset at " + address);
    // The object stays inactive while it is built, so its components wake only when all of them
    // are in place.
    SceneObject& object = Scenes::Instance().Active().AddChild(address, false);
    builder->second(object);
    object.SetActive(true);
    co_return &object;
}
