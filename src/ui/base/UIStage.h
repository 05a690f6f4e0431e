#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

class LayoutsAhead;
class SceneView;
class UIComponent;

/// The item that all layouts stand on. It is 1080 layout pixels wide and at least 1920 high, scaled to fit its host.
/// It outlives the games that run on it.
class UIStage : public QQuickItem {
public:
    static constexpr qreal Width = 1080;
    static constexpr qreal LeastHeight = 1920;

    explicit UIStage(QQuickItem& host);
    ~UIStage() override;

    static UIStage& Current();
    /// The same, or null while there is none.
    static UIStage* Existing();
    /// Screen pixels to one layout pixel.
    static qreal PixelScale();

    /// Makes the layout of that address under `parent`, still asleep. Throws std::runtime_error when it cannot.
    UIComponent& Create(const std::string& address, QQuickItem& parent);
    /// Compiles every layout in the background, and then makes each window once ahead of its first opening, so that no
    /// window is slow to open.
    void Preload();
    bool IsPreloading() const;
    /// Whether a layout has been made yet, as the first scene does.
    bool HasLayouts() const { return !_layouts.empty(); }
    /// Where a layout wakes before it has a place: active, but never drawn or touched.
    QQuickItem& Backstage() { return _backstage; }

    /// Brings the 3D picture behind the layouts up to date. Call it before each frame that is drawn; `lagging` as for
    /// SceneView::Sync.
    void ShowWorld(float resolutionScale = 1, bool lagging = false);
    /// The 3D picture behind the layouts.
    const SceneView& World() const { return *_world; }
    /// Where the interface keeps the battle's floating numbers out, in this item's pixels: what KeepClear marks.
    std::vector<QRectF> KeepClearAreas() const;

    /// Gives the layouts' scripts room to make a large window without pausing, at a quiet moment such as a window
    /// going away.
    void TidyScripts();

    /// The device's back key; it reads as pressed during the next frame.
    void PressBackKey();
    static bool BackKeyDown();

private:
    void Fit();
    void PreloadNext();
    UIComponent& Make(const std::string& address, QQuickItem& parent);

    QQmlEngine _qml;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _layouts;
    std::vector<std::unique_ptr<QQmlComponent>> _preloading;
    std::vector<std::filesystem::path> _toPreload;
    /// Made ahead once every layout is compiled.
    std::vector<std::string> _windows;
    bool _preloadStarted = false;
    std::unique_ptr<LayoutsAhead> _ahead;
    QQuickItem _backstage;
    SceneView* _world;
};
