#include "ui/base/UIStage.h"

#include <stdexcept>

#include <private/qquickwindow_p.h>
#include <QFontDatabase>
#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>

#include "engine/Drawables.h"
#include "engine/Engine.h"
#include "engine/ShippedFiles.h"
#include "engine/Time.h"
#include "ui/base/KeepClear.h"
#include "ui/base/LayoutsAhead.h"
#include "ui/base/ScriptHeap.h"
#include "ui/base/UIComponent.h"
#include "view/SceneView.h"

namespace {

UIStage* current = nullptr;

struct BackKey {
    int64_t frame = -1;
};

QUrl UrlOf(const std::filesystem::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file)); }

}  // namespace

UIStage::UIStage(QQuickItem& host)
    : _ahead(std::make_unique<LayoutsAhead>(
          *this,
          [this](const std::string& address, QQuickItem& parent) -> UIComponent& { return Make(address, parent); })),
      _world(new SceneView(this)) {
    current = this;
    for (const auto& font : std::filesystem::directory_iterator(ShippedFile("fonts"))) {
        QFontDatabase::addApplicationFont(QString::fromStdString(font.path()));
    }
    _qml.addImportPath(QString::fromStdString(ShippedFile("qml")));

    if (QQuickWindow* window = host.window()) {
        // The interface is nearly all blended pictures over one opaque picture of the battle, so a depth buffer would
        // sort almost nothing, and testing each pixel against it costs a software rasteriser more than it saves.
        QQuickGraphicsConfiguration graphics;
        graphics.setDepthBufferFor2D(false);
        window->setGraphicsConfiguration(graphics);
    }
    setParentItem(&host);
    setTransformOrigin(TopLeft);
    setClip(true);
    _backstage.setParentItem(this);
    _backstage.setOpacity(0);
    _backstage.setEnabled(false);
    connect(&host, &QQuickItem::widthChanged, this, &UIStage::Fit);
    connect(&host, &QQuickItem::heightChanged, this, &UIStage::Fit);
    Fit();
}

UIStage::~UIStage() { current = nullptr; }

UIStage& UIStage::Current() {
    if (!current) throw std::logic_error("there is no stage");
    return *current;
}

UIStage* UIStage::Existing() { return current; }

qreal UIStage::PixelScale() { return Current().scale() * Current().window()->effectiveDevicePixelRatio(); }

UIComponent& UIStage::Create(const std::string& address, QQuickItem& parent) {
    if (UIComponent* ahead = _ahead->Take(address)) {
        Place(ahead, &parent);
        return *ahead;
    }
    return Make(address, parent);
}

UIComponent& UIStage::Make(const std::string& address, QQuickItem& parent) {
    auto& layout = _layouts[address];
    if (!layout) layout = std::make_unique<QQmlComponent>(&_qml, UrlOf(ShippedFile("qml/assets") / (address + ".qml")));

    std::unique_ptr<QObject> object(layout->isReady() ? layout->beginCreate(_qml.rootContext()) : nullptr);
    auto* root = qobject_cast<UIComponent*>(object.get());
    if (root) {
        root->setObjectName(QString::fromStdString(address));
        Place(root, &parent);
    }
    if (object) layout->completeCreate();
    if (!root || layout->isError()) {
        const std::string why = layout->isError() ? layout->errorString().toStdString() : "its root is no component";
        _layouts.erase(address);
        throw std::runtime_error("cannot make the layout " + address + ": " + why);
    }
    object.release();
    return *root;
}

void UIStage::Preload() {
    if (_preloadStarted) return;
    _preloadStarted = true;
    for (const auto& file : std::filesystem::directory_iterator(ShippedFile("qml/assets"))) {
        _toPreload.push_back(file.path());
        // The windows and dialogs.
        if (file.path().stem().string().starts_with("UIPopup")) _windows.push_back(file.path().stem());
    }
    PreloadNext();
}

void UIStage::PreloadNext() {
    // One layout at a time: the loader takes them in turn, so a layout that the game asks for meanwhile waits behind
    // at most one other instead of all of them, and the first scene is not held up.
    while (!_toPreload.empty()) {
        auto& layout = *_preloading.emplace_back(
            std::make_unique<QQmlComponent>(&_qml, UrlOf(_toPreload.back()), QQmlComponent::Asynchronous));
        _toPreload.pop_back();
        if (!layout.isLoading()) continue;
        connect(
            &layout, &QQmlComponent::statusChanged, this, [this] { PreloadNext(); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
    _ahead->Make(std::exchange(_windows, {}));
}

bool UIStage::IsPreloading() const {
    return !_toPreload.empty() || !_windows.empty() || _ahead->IsMaking() ||
           std::ranges::any_of(_preloading, [](const auto& layout) { return layout->isLoading(); });
}

void UIStage::ShowWorld(float resolutionScale, bool lagging) {
    _world->SetResolutionScale(resolutionScale);
    std::vector<QRectF> keepClear;
    if (!FloatingText::AllEnabled().empty() && window()) {
        // The bars over the fighters take their places when they are polished; the numbers go round where they are now.
        QQuickWindowPrivate::get(window())->polishItems();
        keepClear = KeepClearAreas();
    }
    _world->SetKeepClear(std::move(keepClear));
    _world->Sync(lagging);
}

std::vector<QRectF> UIStage::KeepClearAreas() const {
    std::vector<QRectF> areas;
    for (const KeepClear* area : KeepClear::AllShown())
        // What waits backstage is disabled with it, and only then is the way up to the stage walked.
        if (area->isEnabled() || !_backstage.isAncestorOf(area))
            areas.push_back(area->mapRectToItem(this, area->boundingRect()));
    return areas;
}

void UIStage::TidyScripts() { ScriptHeap::Tidy(_qml); }

void UIStage::PressBackKey() { Engine::Service<BackKey>().frame = Time::FrameCount() + 1; }

bool UIStage::BackKeyDown() { return Engine::Service<BackKey>().frame == Time::FrameCount(); }

void UIStage::Fit() {
    const QSizeF host = parentItem()->size();
    if (host.isEmpty()) return;
    const qreal factor = std::min(host.width() / Width, host.height() / LeastHeight);
    setScale(factor);
    setSize({Width, host.height() / factor});
    setX(std::round((host.width() - Width * factor) / 2));
    _backstage.setSize(size());
    _ahead->SetSize(size());
    _world->setSize(size());
    // Text and pictures are drawn for the pixels they cover.
    for (QQuickItem* item : FindAll<QQuickItem>(this)) {
        if (item->flags() & ItemHasContents) item->update();
    }
}
