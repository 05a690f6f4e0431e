/*
 * Keeps the enabled areas in a list held by an engine service: OnEnable adds an area and OnDisable
 * removes it.
 */
#include "ui/base/KeepClear.h"

#include "engine/Engine.h"

namespace {

struct Shown {
    std::vector<KeepClear*> areas;
};

}  // namespace

const std::vector<KeepClear*>& KeepClear::AllShown() { return Engine::Service<Shown>().areas; }

void KeepClear::OnEnable() { Engine::Service<Shown>().areas.push_back(this); }

void KeepClear::OnDisable() { std::erase(Engine::Service<Shown>().areas, this); }
