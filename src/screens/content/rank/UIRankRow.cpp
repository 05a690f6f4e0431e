/*
 * Fills one row of a ranking board from its entry, with a background by place and the player's own
 * name in a colour of its own.
 */
#include "screens/content/rank/UIRankRow.h"

#include "frame/format/Extension_Methods.h"
#include "rules/Data_Rank.h"

void UIRankRow::Set(const Data_Rank& entry) {
    constexpr int Medals = 3;
    constexpr Color OwnName{1, 235 / 255.f, 4 / 255.f, 1};
    constexpr Color OtherName{1, 1, 1, 1};

    // Places 1 to 3 pick children 0 to 2. Any other rank, such as 4 or 0, picks child 3.
    const int shown = entry.Rank() >= 1 && entry.Rank() <= Medals ? entry.Rank() - 1 : Medals;
    const auto backs = _rankBacks->childItems();
    for (int i = 0; i < backs.size(); ++i) ::SetActive(backs[i], i == shown);

    _rank->SetText(std::to_string(entry.Rank()));
    _name->SetText(entry.Name());
    _name->SetColor(entry.Me() ? OwnName : OtherName);
    _score->SetText(ScoreText(entry.Score()));
    _profilePhoto->ResetAndSet(entry.ProfilePhoto());
    _profilePhoto->SetPlayfabID(entry.PlayfabID());
}

// Replaces the plain number of the base row, whose Set calls this for the score text.
std::string UICodedRankRow::ScoreText(int score) const { return ToRankStringToNumberString(std::to_string(score)); }
