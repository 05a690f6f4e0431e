#pragma once

#include "ui/base/UISpawnPool.h"
#include "ui/widgets/ScrollView.h"

/// The rows of a list that is built anew at every opening, and from which single rows are taken.
template <class Row>
class PooledRows {
public:
    PooledRows(QQuickItem* owner, std::string address) : _pool(owner), _address(std::move(address)) {}

    const std::vector<Row*>& All() const { return _rows; }

    /// Replaces the rows with one for each entry. False when the layout cannot be loaded.
    template <class Entry>
    Task<bool> Build(ScrollView& list, std::vector<Entry> entries) {
        Clear();
        list.SetStatus(ScrollView::Loading);
        list.SetVerticalNormalizedPosition(1);
        for (const Entry& entry : entries) {
            Row* row = co_await _pool.template SpawnInto<Row>(_address, list.Content());
            list.SetStatus(row ? ScrollView::Ready : ScrollView::Failed);
            if (!row) co_return false;
            row->Set(entry);
            _rows.push_back(row);
        }
        list.SetStatus(ScrollView::Ready);
        co_return true;
    }

    /// Takes out the first row with that key, if there is one.
    template <class Key, class KeyOf>
    void Remove(const Key& key, KeyOf keyOf) {
        const auto row = std::ranges::find(_rows, key, keyOf);
        if (row == _rows.end()) return;
        _pool.Despawn(*row);
        _rows.erase(row);
    }

    void Clear() {
        _rows.clear();
        _pool.Clear();
    }

private:
    UISpawnPool _pool;
    std::string _address;
    std::vector<Row*> _rows;
};
