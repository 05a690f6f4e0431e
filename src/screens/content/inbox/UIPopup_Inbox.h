#pragma once

#include <optional>

#include "screens/content/shared/PooledRows.h"
#include "ui/base/UIBaseButton.h"
#include "ui/common/UIItem.h"

/// One mail; a click claims it.
class UIPopup_Inbox_ItemButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIItem, item)
    UI_WIDGET(Label, title)
    UI_WIDGET(Label, remainTime)

public:
    const std::shared_ptr<Data_Inbox>& IndexData() const { return _indexData; }
    void Set(std::shared_ptr<Data_Inbox> inbox);

protected:
    void OnClickImpl() override { SendMessage<MessageID::Call_Inbox_Get>(_indexData); }

private:
    std::shared_ptr<Data_Inbox> _indexData;
};

class UIPopup_Inbox_GetAllButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Call_Inbox_GetAll>(); }
};

/// The player's mail, fetched anew at every opening.
class UIPopup_Inbox : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(ScrollView, list)
    /// Some mail is listed, so that claiming all has something to claim.
    UI_SETTING(bool, claimable, false)

public:
    void SetData(const std::any& data) override;

protected:
    void AddMessageListener() override;

private:
    void OnInboxes(const std::optional<SharedList<Data_Inbox>>& mails);
    Task<> CreateInboxes(SharedList<Data_Inbox> mails);
    void Get(const std::shared_ptr<Data_Inbox>& mail);
    void GetAll();
    void ShowClaimable() { Write_claimable(_inboxInit && !_items.All().empty()); }

    PooledRows<UIPopup_Inbox_ItemButton> _items{this, "UIInboxItemButton"};
    /// Every row of the list has been built.
    bool _inboxInit = false;
    /// A claim is on its way.
    bool _net = false;
};
