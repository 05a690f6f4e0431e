/*
 * Carries one leaderboard entry as plain values. The constructor takes the strings by value and
 * moves them in, so the row owns its text, and there are no setters.
 */
#pragma once

#include <string>
#include <utility>

/// One row of a board.
class Data_Rank {
public:
    Data_Rank(std::string playfabID, int rank, std::string name, int score, bool me, std::string profilePhoto)
        : _playfabID(std::move(playfabID)),
          _rank(rank),
          _name(std::move(name)),
          _score(score),
          _me(me),
          _profilePhoto(std::move(profilePhoto)) {}

    // The reference lives as long as the row; copy the text if it must outlast the board.
    const std::string& PlayfabID() const { return _playfabID; }
    /// The place shown.
    int Rank() const { return _rank; }
    const std::string& Name() const { return _name; }
    int Score() const { return _score; }
    /// The row is the player's own.
    bool Me() const { return _me; }
    const std::string& ProfilePhoto() const { return _profilePhoto; }

private:
    std::string _playfabID;
    int _rank;
    std::string _name;
    int _score;
    bool _me;
    std::string _profilePhoto;
};
