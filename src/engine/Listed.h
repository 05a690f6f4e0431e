#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"

/// A kind of component whose enabled instances can be walked, in the order in which they were enabled.
template <class T>
class Listed : public Component {
public:
    /// Walk a copy when game code runs meanwhile.
    static const std::vector<T*>& AllEnabled() { return Engine::Service<List>().items; }

protected:
    void OnEnable() override { Engine::Service<List>().items.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Engine::Service<List>().items, static_cast<T*>(this)); }

private:
    struct List {
        std::vector<T*> items;
    };
};
