#include "ui/base/UISpawnPool.h"

#include "engine/Log.h"
#include "ui/base/UIResources.h"

Task<UIComponent*> UISpawnPool::Instantiate(std::string address) {
    try {
        co_return co_await ResourceLoad::GetUIWindow(std::move(address));
    } catch (const std::exception& failure) {
        // The pool's own line names only the address.
        Log::Error(failure.what());
        throw;
    }
}
