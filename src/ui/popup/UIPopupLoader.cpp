/*
 * Turns popup requests into windows from a pool, stacks them, and takes them down again on a close
 * request or the back key. A named window enters _dicPopups when it is asked for, but _listPopups
 * only once it is loaded and filled; a dialog is in the list alone. Loading is a coroutine, so a
 * window can be closed, or closed and asked for again, before it arrives.
 */
#include "ui/popup/UIPopupLoader.h"

#include "engine/Guarded.h"
#include "frame/define/PopupNames.h"
#include "rules/Item.h"
#include "ui/base/Requests.h"
#include "ui/base/UIStage.h"
#include "ui/popup/UIPopup_Common.h"

void UIPopupLoader::AddMessageListener() {
    AddListener<MessageID::Call_Popup_Ok>([this](const Msg_CommonPopup& request) { Run(ShowDialog(request, false)); });
    AddListener<MessageID::Call_Popup_YesNo>(
        [this](const Msg_CommonPopup& request) { Run(ShowDialog(request, true)); });
    AddListener<MessageID::Call_Popup_Open>([this](const Msg_Popup& request) { Run(Open(request)); });
    AddListener<MessageID::Call_Popup_Close>(&UIPopupLoader::Close);
    AddListener<MessageID::Call_Popup_Back>(&UIPopupLoader::Back);
    AddListener<MessageID::Call_Popup_Reward_Dia>([](int diamonds) {
        OpenPopup(PopupName::UIPopup_Reward, SharedList<Item>{std::make_shared<Item>(Type_Item::Diamond, 0, diamonds)});
    });
}

void UIPopupLoader::Update() {
    if (!UIStage::BackKeyDown()) return;
    if (_listPopups.empty()) return OpenPopup(PopupName::UIPopup_Exit);

    // Only their own buttons answer these two.
    const Shown& top = _listPopups.back();
    if (top.noneBack || top.name == PopupName::UIPopup_SaveDiff || top.name == PopupName::UIPopup_PvPResult) return;
    SendMessage<MessageID::Call_Popup_Back>();
}

Task<> UIPopupLoader::Open(Msg_Popup request) {
    const std::string name = request.PopupName;
    const unsigned number = ++_requests;
    // A window that is already open or loading ignores a second request.
    if (!_dicPopups.emplace(name, number).second) co_return;
    // If request 1 is closed while it loads and request 2 asks for the same name, the entry holds
    // 2, and load 1 finds itself unwanted.
    const auto stillWanted = [&] { return _dicPopups.contains(name) && _dicPopups[name] == number; };

    auto* window = co_await _pool.SpawnInto<UIBasePopup>(name, this);
    bool filled = false;
    if (window && stillWanted()) {
        Guarded([&] {
            window->SetData(request.Data);
            filled = true;
        });
    }
    // Asked again, since filling the window may have closed it. The flag is set only when SetData
    // has run to its end.
    if (filled && stillWanted()) {
        _listPopups.push_back({window, name, request.NoneBack});
        Place(window, this);
        co_return;
    }
    // Frees the name for another try, but leaves the entry of a newer request alone.
    if (stillWanted()) _dicPopups.erase(name);
    _pool.Despawn(window);
}

Task<> UIPopupLoader::ShowDialog(Msg_CommonPopup request, bool yesNo) {
    auto* dialog = co_await _pool.SpawnInto<UIPopup_Common>(PopupName::UIPopup, this);
    if (!dialog) co_return;
    const auto close = [this, dialog] { Remove(dialog); };
    try {
        yesNo ? dialog->Set_YesNo(request, close) : dialog->Set_Ok(request, close);
    } catch (const std::exception& failure) {
        Log::Error(std::string("The dialog could not be filled: ") + failure.what());
        _pool.Despawn(dialog);
        co_return;
    }
    dialog->setObjectName("Common");
    // A dialog with Quit set does not answer the back key.
    _listPopups.push_back({dialog, {}, request.Quit});
}

void UIPopupLoader::Close(const std::string& name) {
    SendSideEvents(name);
    if (name == PopupName::UIPopup_Adventure) SendMessage<MessageID::Event_Battle_UpdateStat>();
    // For a window that is still loading, erasing the entry is enough: Open sees that it is gone
    // and despawns the window on arrival.
    if (_dicPopups.erase(name) == 0) return;
    const auto shown = std::ranges::find(_listPopups, name, &Shown::name);
    if (shown != _listPopups.end()) Remove(shown->window);
    SendMessage<MessageID::Event_Popup_Closed>(name);
}

void UIPopupLoader::Back() {
    if (_listPopups.empty()) return;
    // A copy, because listeners to the messages below may change the list.
    const Shown top = _listPopups.back();
    SendSideEvents(top.name);
    // A dialog has no entry here, so it closes without this message.
    if (_dicPopups.erase(top.name) > 0) SendMessage<MessageID::Event_Popup_Closed>(top.name);
    Remove(top.window);
}

void UIPopupLoader::Remove(UIComponent* window) {
    std::erase_if(_listPopups, [window](const Shown& shown) { return shown.window == window; });
    _pool.Despawn(window);
    UIStage::Current().TidyScripts();
}

// What these windows change reaches the battle only once they close.
void UIPopupLoader::SendSideEvents(const std::string& name) {
    if (name == PopupName::UIPopup_GradeOption) SendMessage<MessageID::Event_User_UpdateGradeOptionValue>();
    if (name == PopupName::UIPopup_PetDetail) SendMessage<MessageID::Event_Pet_UpdateStat>();
}
