#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointF>

#include "frame/text/TextManager.h"
#include "support/Sandbox.h"

namespace backend {
class Connection;
class EmbeddedBackend;
}  // namespace backend

class Data_User;
class QQuickItem;
struct Data_Save;

/// Plays the real game on a fake device and a stepped clock. Whatever it cannot do throws std::runtime_error.
class Driver : public Sandbox {
public:
    Driver();
    ~Driver();

    TextManager::Language language = TextManager::DefaultLanguage;
    /// "name=value", as the game's --set takes them.
    std::vector<std::string> settings;

    std::string nickname = "용사";

    /// The embedded backend, on the device's clock. It is there from the first use, so it can be set up before a start.
    backend::EmbeddedBackend& Backend();
    /// Makes the connection of each start, when it is to be another than the embedded backend's own.
    std::function<std::unique_ptr<backend::Connection>()> connect;

    /// Starts the program, ending a run that is under way. The device keeps its files.
    void Launch();
    /// Starts the program and taps through the title to a running battle; with `save`, as the player who has that save.
    void EnterBattle(std::shared_ptr<Data_Save> save = nullptr);

    /// Items are named by the paths of FindItems. Of several matches the last, which is in front, is meant.
    QQuickItem& Find(const std::string& path);
    bool IsShown(const std::string& path);
    /// What the label, or all the labels below the item, read.
    std::string TextOf(const std::string& path);

    /// Real pointer events at the item's place, after scrolling it into view. They fail when it is hidden or covered.
    void Tap(const std::string& path) { Hold(path, 0); }
    void Hold(const std::string& path, double seconds);
    /// At a share of the item's width, as on a slider.
    void TapAt(const std::string& path, double share);
    /// Whether a press at the item's place would miss it.
    bool IsCovered(const std::string& path);
    /// Whether the item lies wholly within the lists it is in, as they are scrolled now.
    bool IsInView(const std::string& path);
    void Back();
    /// Steps until `done`, for at most `seconds`.
    void Until(const std::function<bool()>& done, double seconds, const std::string& what);

    Data_User& User();
    /// Also checks its text, as CheckText does.
    void Screenshot(const std::filesystem::path& file);
    /// Logs an error for each shown label that is cut off or shrunk below a readable size.
    void CheckText(const std::string& picture);

private:
    /// Frames after an input, in which what it opened arrives and settles.
    static constexpr int ReactionFrames = 14;

    QPointF Reveal(QQuickItem& item, double share = 0.5);
    void Press(const std::string& path, double share, double seconds);

    std::unique_ptr<backend::EmbeddedBackend> _backend;
    std::unique_ptr<backend::Connection> _connection;
};
