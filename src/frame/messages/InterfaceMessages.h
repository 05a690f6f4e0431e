#pragma once

#include <any>
#include <functional>
#include <string>

struct Msg_Popup {
    /// The window's asset name, which the opened object also takes.
    std::string PopupName;
    /// Handed to the window's SetData. It holds the type that a message would carry: a std::string, never a literal; a
    /// std::shared_ptr for a runtime record; a SharedList<Item> for rewards.
    std::any Data;
    /// The back key is ignored while the window is open.
    bool NoneBack = false;
};

enum class TextAlignment { Center, Left };

struct Msg_CommonPopup {
    std::string Title;
    std::string Content;
    /// The captions of the two-button form.
    std::string Yes;
    std::string No;
    /// True for Yes and OK. May be empty.
    std::function<void(bool)> Callback;
    /// The back key is ignored while the dialog is open.
    bool Quit = false;
    TextAlignment TextAlignmentOptions = TextAlignment::Center;
};

struct Msg_AD {
    /// The advert slot: "buff", "dia" or "gacha".
    std::string ADName;
    /// Runs once, when the reward is earned.
    std::function<void()> Callback;
};
