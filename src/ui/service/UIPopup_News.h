/*
 * Declares the news window and its row; the window owns both the pool of rows and the scope of the
 * task that fills them.
 */
#pragma once

#include "rules/Data_News.h"
#include "ui/base/UIBase.h"
#include "ui/base/UISpawnPool.h"
#include "ui/widgets/Widgets.h"

class UIPopup_NewsItem : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, title)
    UI_WIDGET(Label, body)
    UI_WIDGET(Label, day)

public:
    void Set(const Data_News::NewsInfo& entry);
};

/// The news, fetched anew at every opening.
class UIPopup_News : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(ScrollView, list)

protected:
    void AddMessageListener() override;
    void Start() override { Fetch(); }
    void OnEnable() override;

private:
    void Fetch();
    Task<> Build(std::shared_ptr<Data_News> news);

    UISpawnPool _pool{this};
    // Declared after the pool and so destroyed before it: a Build suspended between two rows must
    // not outlive the pool it spawns from.
    TaskScope _building;
};
