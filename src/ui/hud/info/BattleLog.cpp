#include "ui/hud/info/BattleLog.h"

#include "ui/base/Screen.h"
#include "ui/common/ItemLook.h"

namespace {

constexpr float FirstStep = 58;
constexpr float Step = 50;
constexpr float StepSeconds = 0.1f;
constexpr float FadeOutSeconds = 0.2f;

}  // namespace

void UIBattleLog::Set(const Item& item, UISpawnPool& logManager) {
    _logManager = &logManager;
    _index = 0;
    _leaving = false;
    KillTweens(this);
    setOpacity(0);
    setPosition({0, 0});
    setScale(0.8);
    ResourceLoad::SetSprite(_icon, ItemLook::Of(item.Type(), item.ID()).icon);
    _log->SetText(ToStringNumber(item.Value()));
}

// Once the rows above have moved up out of its place, so that the two are never seen on top of each other.
void UIBattleLog::Show() { _fade = Fade(this, 1, StepSeconds).SetDelay(StepSeconds); }

void UIBattleLog::Move() {
    constexpr float MovedScale = 0.7f;
    constexpr float MovedAlpha = 0.5f;
    const float y = -(FirstStep + Step * static_cast<float>(_index));
    _move.Kill();
    if (_index++ == 0) {
        const bool unseen = opacity() == 0;
        _fade.Kill();
        if (unseen) {
            // Pushed up by a gain of the next frames before it appeared: it takes its place at once, and appears there
            // once the rows around it have moved.
            setY(y);
            setScale(MovedScale);
            _fade = Fade(this, MovedAlpha, StepSeconds).SetDelay(StepSeconds);
            return;
        }
        setOpacity(MovedAlpha);
        ScaleTo(this, MovedScale, StepSeconds);
    }
    _move = MoveY(this, y, StepSeconds);
}

void UIBattleLog::Remove() {
    _fade.Kill();
    Move();
    _leaving = true;
    _fade = Fade(this, 0, FadeOutSeconds).OnComplete([this] {
        _leaving = false;
        _logManager->Despawn(this);
    });
}

void UIBattleLog::Drop() {
    if (!_leaving) return;
    _leaving = false;
    KillTweens(this);
    _logManager->Despawn(this);
}

void BattleLogManager::AddMessageListener() {
    AddListener<MessageID::Call_Battle_Log>([this](const auto& item) {
        if (_logReady) Run(ShowLog(item));
    });
    AddListener<MessageID::Event_Battle_Ready>([this] { _logReady = false; });
    AddListener<MessageID::Event_Battle_CreatedGround>([this] { _logReady = true; });
}

Task<> BattleLogManager::ShowLog(std::shared_ptr<Item> item) {
    auto* row = qobject_cast<UIBattleLog*>(co_await _pool.Spawn("UIBattleLog"));
    if (!row) co_return;
    row->Set(*item, _pool);
    if (_logs.size() + 1 == MaxLog) {
        if (UIBattleLog* left = _leaving) left->Drop();
        _leaving = _logs.front();
        _leaving->Remove();
        _logs.pop_front();
    }
    for (UIBattleLog* older : _logs) older->Move();
    _logs.emplace_back(row);
    row->Show();
}
