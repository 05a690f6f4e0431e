#pragma once

#include <QList>

#include "ui/base/UIBase.h"

/// The red dot: it lights while any of the notice kinds it watches is pending. The skin is NoticeDot.
class UINoticeMark : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, mark)
    UI_SETTING(QList<int>, checkTypes, {})

public:
    // These two do not redraw.
    void AddNotice(Type_Notice notice);
    void ResetNoticeTypes() { _checkTypes.clear(); }

    void UpdateInfo();
    void SetVisibleNew(bool visible) { ::SetActive(_mark, visible); }

protected:
    void AwakeImpl() override { SetVisibleNew(false); }
    void AddMessageListener() override;
    void OnEnable() override;
    void Start() override { OnEnable(); }

private:
    std::shared_ptr<Data_Notice> _noticeData;
};
