#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "backend/protocol/Records.h"
#include "tables/Patch.h"

namespace backend {

/// What the game itself can send, read once from the design tables that ship with the program.
class GameRules {
public:
    /// Throws Table::Error when the tables cannot be read.
    static GameRules FromTables();

    /// The mail of a purchase that the shop grants: the product's row, under its name in either language, for a week.
    /// The name may also be one of the texts of a patch.
    bool IsShopMail(const Mail& mail, std::span<const Table::TextOverride> patched = {}) const;
    /// Whether a player of the game can reach the score. A negative value is no score and always passes.
    bool IsReachable(std::string_view board, int value) const;
    /// The nickname rule of the game's name panels, with the blank that the game adds to a name of two letters.
    static bool IsNickname(std::string_view name);

private:
    /// A shop row that the game grants by mail.
    struct Product {
        int nameKey = 0;
        std::set<std::string, std::less<>> names;
        /// Its first purchase is marked in the title.
        bool resource = false;
    };

    int _stages = 0;
    std::map<int, Product> _products;
};

}  // namespace backend
