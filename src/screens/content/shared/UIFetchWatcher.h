#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/ScrollView.h"

/// Turns a loading list into a failed one. A fetch that fails is answered by the error dialog alone, so any Ok dialog
/// counts; an answer that comes after all still fills the list. The skin is OnlineList.
class UIFetchWatcher : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(ScrollView, watched)

protected:
    void AddMessageListener() override {
        AddListener<MessageID::Call_Popup_Ok>([this] {
            if (_watched->property("status").toInt() == ScrollView::Loading) _watched->SetStatus(ScrollView::Failed);
        });
    }
};
