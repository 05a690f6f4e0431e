/*
 * Shows short messages as pooled toasts that fade in, wait, then rise and fade out. The loader
 * hurries the last toast away before it spawns the next, and each toast returns itself to the pool
 * when its fade ends.
 */
#include "ui/popup/UIToast.h"

#include "frame/format/Strings.h"
#include "frame/text/TextManager.h"
#include "ui/base/Tweens.h"

namespace {

constexpr float FadeInSeconds = 0.2f;
constexpr float StaySeconds = 1;
constexpr float LeaveSeconds = 0.3f;
constexpr float Rise = 100;

}  // namespace

void UIToast::Set(const std::string& text, UISpawnPool& pool) {
    _pool = &pool;
    _text->SetText(text);
    _end = false;
    setOpacity(0);
    setY(0);
    Fade(this, 1, FadeInSeconds);
    // The delay counts from now and includes the fade-in, so a toast is gone after 1.3 seconds.
    Leave(StaySeconds);
}

void UIToast::ForceEnd() {
    if (_end) return;
    // Also drops the delayed exit, which would otherwise run beside the new one.
    KillTweens(this);
    Leave(0);
}

void UIToast::Leave(float delay) {
    // Set when the exit starts, not when it is planned, so a waiting toast can still be hurried.
    MoveY(this, -Rise, LeaveSeconds).SetDelay(delay).OnStart([this] { _end = true; });
    Fade(this, 0, LeaveSeconds).SetDelay(delay).OnComplete([this] { _pool->Despawn(this); });
}

void UIToastLoader::AddMessageListener() {
    AddListener<MessageID::Call_ToastMessage>([this](const std::string& text) { Run(Show(text)); });
    AddListener<MessageID::Call_ToastMessage_Dia>(
        [this](int amount) { Run(Show(Format(TextManager::GetText(TextManager::Text_Toast_DiaGet), amount))); });
}

Task<> UIToastLoader::Show(std::string text) {
    if (_lastToast && _lastToast->IsEnabled()) _lastToast->ForceEnd();
    UIToast* toast = co_await _pool.SpawnInto<UIToast>("UIToast", this);
    if (!toast) co_return;
    _lastToast = toast;
    toast->Set(text, _pool);
}
