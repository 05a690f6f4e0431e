/*
 * Asks for the news whenever the window opens, and rebuilds the rows when the answer arrives as a
 * message.
 */
#include "ui/service/UIPopup_News.h"

#include "engine/Log.h"
#include "frame/define/PopupNames.h"

void UIPopup_NewsItem::Set(const Data_News::NewsInfo& entry) {
    _title->SetText(entry.Title);
    _body->SetText(entry.Body);
    _day->SetText(entry.Timestamp.ToLocal().ToString("yyyy/MM/dd"));
}

void UIPopup_News::AddMessageListener() {
    AddListener<MessageID::Event_PlayFab_News>([this](const auto& news) { _building.Restart(Build(news)); });
}

void UIPopup_News::OnEnable() {
    // On the first opening Start does the fetching; without this test the news could be requested
    // twice.
    if (HasStarted()) Fetch();
}

void UIPopup_News::Fetch() {
    // Rows from an earlier opening stay readable while the new answer is on its way.
    if (_pool.SpawnCount() == 0) _list->SetStatus(ScrollView::Loading);
    SendMessage<MessageID::Call_PlayFab_News>();
}

Task<> UIPopup_News::Build(std::shared_ptr<Data_News> news) {
    _pool.Clear();
    if (!news) {
        _list->SetStatus(ScrollView::Failed);
        co_return Log::Error("The news came without data");
    }
    _list->SetStatus(ScrollView::Loading);
    for (const Data_News::NewsInfo& entry : news->NewsInfos) {
        auto* row = co_await _pool.SpawnInto<UIPopup_NewsItem>(PopupName::UIPopupNewsItem, _list->Content());
        if (row) row->Set(entry);
        // Set after the first row already, so the list need not wait for the last.
        _list->SetStatus(ScrollView::Ready);
    }
    // News without entries never enters the loop, and Loading would stay.
    _list->SetStatus(ScrollView::Ready);
}
