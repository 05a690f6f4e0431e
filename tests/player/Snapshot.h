#pragma once

#include <string>
#include <vector>

#include "engine/BigInt.h"

class Data_User;

/// What a player is, read from the runtime records and not from the save, so that two players can be compared.
class Snapshot {
public:
    /// All that the player owns and has done.
    static Snapshot OfRecord(const Data_User& user);
    /// The final stats of the hero, and the skills' cooldowns.
    static Snapshot OfStats(const Data_User& user);

    /// Both are empty when there is none.
    std::string FirstDifference(const Snapshot& other) const;
    std::string FirstNegative() const;

private:
    struct Fact {
        const char* name;
        int id;
        BigInt value;
    };

    void Add(const char* name, int id, std::initializer_list<BigInt> values);
    void Add(const char* name, const std::vector<int>& values, int offset = 0);

    std::vector<Fact> _facts;
};
