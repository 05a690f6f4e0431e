#pragma once

#include "engine/Preferences.h"
#include "player/Data_User.h"

/// What the store_actions player does in each round, and what its save then holds.
namespace StoreActions {

inline constexpr char SaveKey[] = "player";
inline constexpr char RoundKey[] = "round";

/// Round 0 is the first start; then come a save, a purchase's mail claimed, and a merge of five stones into a book,
/// in turn. Each round is one batch of the store's.
inline void Play(Data_User& user, int round) {
    if (round == 0) {
        user.SetItem(Type_Item::Gold, 0);
        user.SetItem(Type_Item::Diamond, 0);
        user.SetItem(Type_Item::UpgradeStone, 1000);
        user.SetItem(Type_Item::SkillBook, 0);
    } else if (round % 3 == 1) {
        user.SetItem(Type_Item::Gold, round);
    } else if (round % 3 == 2) {
        user.AddItem(Type_Item::Diamond, 100);
    } else {
        user.MinusItem(Type_Item::UpgradeStone, 5);
        user.AddItem(Type_Item::SkillBook, 1);
    }
    Prefs().SetInt(RoundKey, round);
}

struct Items {
    int gold = 0;
    int diamonds = 0;
    int stones = 1000;
    int books = 0;

    bool operator==(const Items&) const = default;
};

inline Items After(int round) {
    Items items;
    for (int played = 1; played <= round; ++played) {
        if (played % 3 == 1) items.gold = played;
        if (played % 3 == 2) items.diamonds += 100;
        if (played % 3 == 0) items.stones -= 5, ++items.books;
    }
    return items;
}

}  // namespace StoreActions
