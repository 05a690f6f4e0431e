/*
 * Splits a list's row count into a first and a later part for two repeaters; once all rows are
 * made, the parts add up to the total.
 */
#include "ui/common/DeferredRows.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "ui/base/LayoutsAhead.h"

DeferredRows::DeferredRows(int total) : _total(total), _first(LayoutsAhead::Busy() ? total : 0) {}

void DeferredRows::NeedUpTo(int index, qreal viewHeight) {
    // With a pitch of 100 and a height of 950, ten rows fit, so index 4 needs 15; without a pitch,
    // all are needed.
    const int shown = _pitch > 0 ? static_cast<int>(std::ceil(viewHeight / _pitch)) : _total;
    const int count = std::min(index + 1 + shown, _total);
    if (count <= _first + _later) return;
    // A repeater remakes all its rows when its count changes, so the first ones are made only once.
    if (_first > 0) return MakeAll();
    _first = count;
    _firstFrame = Time::FrameCount();
    emit Changed();
}

bool DeferredRows::MakeLater() {
    if (_first == 0 || _first + _later == _total || Time::FrameCount() <= _firstFrame) return false;
    MakeAll();
    return true;
}

void DeferredRows::MakeAll() {
    if (_first == 0) {
        _first = _total;
    } else {
        _later = _total - _first;
    }
    emit Changed();
}
