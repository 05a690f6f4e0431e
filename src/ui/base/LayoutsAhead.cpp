#include "ui/base/LayoutsAhead.h"

#include <QScopedValueRollback>
#include <memory>

#include "engine/Engine.h"
#include "ui/base/Items.h"
#include "ui/base/UIComponent.h"
#include "ui/paint/Sprites.h"
#include "ui/widgets/Icon.h"
#include "ui/widgets/Label.h"

namespace {

/// Between two layouts made ahead: a few frames, so that the main thread is never busy with them for long. A large
/// window takes a frame's time to make.
constexpr int Pause = 50;

bool busy = false;

/// Numbers each game's engine.
struct Game {
    static inline uint64_t started = 0;
    const uint64_t number = ++started;
};

uint64_t GameNow() { return Engine::IsRunning() ? Engine::Service<Game>().number : 0; }

}  // namespace

bool LayoutsAhead::Busy() { return busy; }

LayoutsAhead::LayoutsAhead(QQuickItem& stage, Maker maker) : _maker(std::move(maker)) {
    _shelf.setParentItem(&stage);
    // Shown but clear: what waits there is laid out and painted as it will be shown, and never drawn.
    _shelf.setOpacity(0);
    _shelf.setEnabled(false);
    SetUndrawn(_shelf);
    _tick.setInterval(Pause);
    QObject::connect(&_tick, &QTimer::timeout, &_tick, [this] { MakeNext(); });
}

LayoutsAhead::~LayoutsAhead() {
    Discard();
    ForgetUndrawn(_shelf);
}

void LayoutsAhead::Make(const std::vector<std::string>& addresses) {
    _toMake.insert(_toMake.end(), addresses.begin(), addresses.end());
    if (IsMaking()) _tick.start();
}

UIComponent* LayoutsAhead::Take(const std::string& address) {
    if (!IsCurrent()) Discard();
    auto taken = _ready.extract(address);
    if (!taken) return nullptr;
    // Its pictures, painted while it waited, become textures in the next frame.
    UIComponent* made = taken.mapped();
    for (Label* label : FindAll<Label>(made)) label->update();
    for (Icon* icon : FindAll<Icon>(made)) icon->update();
    return made;
}

void LayoutsAhead::MakeNext() {
    if (GameNow() == 0 || !TextManager::GetUITexts(TextManager::CurrentLanguage())) return;
    if (!IsCurrent()) {
        Discard();
        _game = GameNow();
        _language = TextManager::CurrentLanguage();
    }
    while (!_toMake.empty()) {
        const std::string address = std::move(_toMake.front());
        _toMake.erase(_toMake.begin());
        if (_ready.contains(address)) continue;
        try {
            const QScopedValueRollback making(busy, true);
            std::unique_ptr<UIComponent> made(&_maker(address, _shelf));
            made->MakeAhead();
            // Its pictures are read ahead too, on other threads, so that its first frame does not wait for them.
            for (const Icon* icon : FindAll<Icon>(made.get())) {
                if (!icon->Sprite().empty()) Sprites::Fetch(icon->Sprite());
            }
            _ready.emplace(address, made.release());
            break;
        } catch (const std::exception&) {
            // Opening the window makes it again, and reports what fails.
        }
    }
    if (!IsMaking()) _tick.stop();
}

bool LayoutsAhead::IsCurrent() const {
    return _game != 0 && _game == GameNow() && _language == TextManager::CurrentLanguage();
}

void LayoutsAhead::Discard() {
    for (const auto& [address, made] : std::exchange(_ready, {})) delete made;
}
