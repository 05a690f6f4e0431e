/*
 * Answers each effect message with its own task, which spawns the effect, places it, hands it to
 * the sender's callback and, if it has a lifetime, returns it to the pool.
 */
#include "battle/stage/BattleEffectController.h"

#include "engine/Numbers.h"
#include "engine/Wait.h"

namespace {

constexpr int DefaultLifeMilliseconds = 3000;

}  // namespace

void BattleEffectController::AddMessageListener() {
    AddListener<MessageID::Call_Battle_Fx>([this](const Msg_Fx& fx) { Run(PlayFx(fx)); });
}

// Takes the message by value, because the task lives on after the handler has returned.
Task<> BattleEffectController::PlayFx(Msg_Fx msgData) {
    const Handle<SceneObject> effect = co_await _pool->Spawn(msgData.FxName);
    if (!effect) co_return Log::Error("PlayFx:" + msgData.FxName);

    if (msgData.Parent) {
        effect->LocalPosition = {};
        effect->SetParent(*msgData.Parent);
    } else {
        effect->SetPosition(msgData.Position);
    }
    if (msgData.Callback) msgData.Callback(*effect, *_pool);

    // A Duration of 1.5 waits 1500 ms, and AutoDestory alone waits 3000. With neither, this task
    // leaves the effect out, and the callback has the pool to return it.
    if (msgData.Duration <= 0 && !msgData.AutoDestory) co_return;
    co_await Delay(msgData.Duration > 0 ? TruncToInt(msgData.Duration * 1000) : DefaultLifeMilliseconds);
    _pool->Despawn(effect);
}
