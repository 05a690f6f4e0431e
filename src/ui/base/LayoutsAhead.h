#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QQuickItem>
#include <QTimer>

#include "frame/text/TextManager.h"

class UIComponent;

/// Makes one instance of each of some layouts ahead of its first use, one now and then between frames, so that a window
/// opens the first time without waiting for its layout to be made, its pictures to be read or its texts to be painted.
/// An instance waits, asleep, laid out and painted but never drawn, until it is taken. It shows the texts of the game
/// that was running when it was made, so it is made only while a game runs with its texts, and never handed out to
/// another game or in another language.
class LayoutsAhead {
public:
    /// Makes the layout of an address under the item, still asleep; throws when it cannot.
    using Maker = std::function<UIComponent&(const std::string&, QQuickItem&)>;

    LayoutsAhead(QQuickItem& stage, Maker maker);
    ~LayoutsAhead();

    /// Makes these in turn, after any that are still to be made.
    void Make(const std::vector<std::string>& addresses);
    bool IsMaking() const { return !_toMake.empty(); }
    /// The instance made for the address, or null. The caller places and wakes it, and owns it.
    UIComponent* Take(const std::string& address);
    /// Whether a layout is being made ahead just now, when there is time to make all of it.
    static bool Busy();
    /// The instances wait at this size, the stage's, so that they are laid out as they will be shown.
    void SetSize(QSizeF size) { _shelf.setSize(size); }

private:
    void MakeNext();
    /// Whether what is ready was made for the game that runs now, in its language.
    bool IsCurrent() const;
    void Discard();

    Maker _maker;
    /// Holds what is made, undrawn.
    QQuickItem _shelf;
    QTimer _tick;
    std::vector<std::string> _toMake;
    std::map<std::string, UIComponent*> _ready;
    /// What the instances were made for.
    uint64_t _game = 0;
    TextManager::Language _language = TextManager::Language::None;
};
