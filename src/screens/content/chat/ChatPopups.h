/*
 * Declares the popup for a chat author, the list of blocked players and that list's rows. A row
 * sends its stored id when clicked, and the list hears the same message and removes the matching
 * row.
 */
#pragma once

#include <optional>

#include "screens/content/shared/PooledRows.h"
#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// What can be done about the author of a chat line. Its data is a Msg_ChatUser.
class UIPopup_ChatUserPop : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, name)
    UI_WIDGET(Button, profileButton)
    UI_WIDGET(Button, reportButton)
    UI_WIDGET(Button, blockButton)

public:
    void SetData(const std::any& data) override;

protected:
    void AwakeImpl() override;

private:
    enum class Choice { Profile, Report, Block };

    void OnClick(Choice choice);

    // Empty when SetData received something other than a Msg_ChatUser; OnClick checks this before
    // it acts.
    std::optional<Msg_ChatUser> _info;
};

/// One blocked player; a click unblocks them.
class UIPopup_ChatBlockList_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, name)

public:
    // Also the key by which the list looks up the row to remove.
    const std::string& PlayfabID() const { return _playfabID; }
    void Set(const BlockInfo& info);

protected:
    void OnClickImpl() override { SendMessage<MessageID::Call_Chat_UserUnblock>(_playfabID); }

private:
    // The full id from the last Set, kept apart from the label, whose name may be shortened.
    std::string _playfabID;
};

class UIPopup_ChatBlockList : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(ScrollView, list)

public:
    static constexpr char UIChatBlock[] = "UIChatBlock";

protected:
    void AddMessageListener() override;
    // The rows are built anew each time the window is shown, so they match the block list of that
    // moment.
    void OnEnable() override { StartRoutine(CreateRows()); }

private:
    Task<> CreateRows();

    PooledRows<UIPopup_ChatBlockList_Button> _itemList{this, UIChatBlock};
};
