#pragma once

#include <algorithm>
#include <map>

/// How many rows the table's most frequent `type` has: the cells needed by a list that shows one type at a time.
template <class Row>
int LargestKind() {
    std::map<int, int> counts;
    int largest = 0;
    for (const Row& row : Row::Entities()) largest = std::max(largest, ++counts[row.type]);
    return largest;
}
