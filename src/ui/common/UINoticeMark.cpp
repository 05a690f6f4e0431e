/*
 * Keeps the dot in step with shared notice data, which arrives with the update message or, if
 * there is none when the mark is enabled, is asked for.
 */
#include "ui/common/UINoticeMark.h"

#include "engine/Numbers.h"
#include "rules/Data_Notice.h"

void UINoticeMark::AddNotice(Type_Notice notice) {
    if (!_checkTypes.contains(ToIndex(notice))) _checkTypes.push_back(ToIndex(notice));
}

void UINoticeMark::UpdateInfo() {
    // Without data the dot stays as it is, hidden since AwakeImpl.
    if (!_noticeData) return;
    const auto pending = [this](int kind) { return !_noticeData->IsChecked(static_cast<Type_Notice>(kind)); };
    SetVisibleNew(std::ranges::any_of(std::as_const(_checkTypes), pending));
}

void UINoticeMark::AddMessageListener() {
    AddListener<MessageID::Event_Notice_Update>([this](const std::shared_ptr<Data_Notice>& notices) {
        _noticeData = notices;
        UpdateInfo();
    });
}

void UINoticeMark::OnEnable() {
    if (!_noticeData) _noticeData = Ask<MessageID::Get_Notice_Data>().value_or(nullptr);
    UpdateInfo();
}
