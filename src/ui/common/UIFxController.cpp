/*
 * Starts a coroutine for each request, which takes an effect from the pool, places it, waits and
 * gives it back.
 */
#include "ui/common/UIFxController.h"

#include "engine/Wait.h"

void UIFxController::AddMessageListener() {
    AddListener<MessageID::Call_UI_Fx>([this](const Msg_Fx& request) { Run(CreateFx(request)); });
}

Task<> UIFxController::CreateFx(Msg_Fx msgData) {
    const Handle<UIComponent> effect = co_await _pool.Spawn(msgData.FxName);
    // A spawn that yields nothing ends the request.
    if (!effect) co_return;
    effect->setPosition({msgData.Position.x, msgData.Position.y});
    co_await Delay(1000);
    _pool.Despawn(effect);
}
