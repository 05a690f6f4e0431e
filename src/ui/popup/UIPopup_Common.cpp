/*
 * Fills a pooled dialog as either Ok or Yes/No and passes on one answer for each showing. Both
 * setters end in Show, which stores the callback and the closer, and every button leads to Answer,
 * which uses them up.
 */
#include "ui/popup/UIPopup_Common.h"

#include "engine/Guarded.h"
#include "ui/base/Requests.h"
#include "ui/base/Tweens.h"

void UIPopup_Common::Set_Ok(const Msg_CommonPopup& request, std::function<void()> close) {
    _content->SetAlignment(request.TextAlignmentOptions == TextAlignment::Left ? Qt::AlignLeft : Qt::AlignHCenter);
    Show(request, false, std::move(close));
}

void UIPopup_Common::Set_YesNo(const Msg_CommonPopup& request, std::function<void()> close) {
    _content->SetAlignment(Qt::AlignHCenter);
    _yes->SetText(request.Yes);
    _cancel->SetText(request.No);
    Show(request, true, std::move(close));
}

void UIPopup_Common::AwakeImpl() {
    _yesButton->OnClicked = [this] { Answer(true); };
    _cancelButton->OnClicked = [this] { Answer(false); };
    _okButton->OnClicked = [this] { Answer(true); };
}

void UIPopup_Common::Show(const Msg_CommonPopup& request, bool yesNo, std::function<void()> close) {
    _callBack = request.Callback;
    _close = std::move(close);
    _title->SetText(request.Title);
    _content->SetText(request.Content);
    ::SetActive(_yesButton, yesNo);
    ::SetActive(_cancelButton, yesNo);
    ::SetActive(_okButton, !yesNo);
    // Stops a tween left from an earlier showing, which would work against the new one.
    KillTweens(_popupWindow);
    _popupWindow->setScale(0);
    ScaleTo(_popupWindow, 1, 0.1f).SetRealtime();
}

void UIPopup_Common::Answer(bool accepted) {
    // Taken out before anything runs, so a second click finds it empty and does nothing.
    const auto close = std::exchange(_close, nullptr);
    if (!close) return;
    // The callback may close this dialog and reuse it for its next question.
    if (const auto callback = std::exchange(_callBack, nullptr)) Guarded([&] { callback(accepted); });
    // If the callback has set a new question here, _close is filled again, and the old closer
    // would take that question away.
    if (!_close) close();
}

void UIPopup_CloseButton::OnClickImpl() { ClosePopup(FindAbove<UIBasePopup>(this)->Name()); }
