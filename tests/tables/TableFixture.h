#pragma once

#include <utility>
#include <vector>

#include "tables/Row.h"

/// Stands in for one design table until it goes out of scope. Declare it before whatever keeps its rows.
///
///     TableFixture<Table::Attendance> days({{.day = 1, .reward = 50}, {.day = 2, .reward = 70}});
///     TableFixture<Table::Stage> stages;  // a copy of the shipped rows
///     stages[0].boss_time = 1000;
template <class Type>
class TableFixture {
public:
    TableFixture() : TableFixture(Type::Entities()) {}
    explicit TableFixture(std::initializer_list<Type> rows) : TableFixture(std::vector<Type>(rows)) {}
    explicit TableFixture(std::vector<Type> rows) : _replaced(std::move(rows)) {
        int index = 0;
        for (Type& row : _replaced) row.Index = index++;
        Table::StoredRows<Type>().swap(_replaced);
    }
    ~TableFixture() { Table::StoredRows<Type>().swap(_replaced); }
    TableFixture(const TableFixture&) = delete;
    TableFixture& operator=(const TableFixture&) = delete;

    Type& operator[](int index) { return Table::StoredRows<Type>().at(index); }

private:
    std::vector<Type> _replaced;
};
