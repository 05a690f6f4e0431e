#pragma once

#include <filesystem>

#include "backend/protocol/Records.h"
#include "backend/service/Settings.h"
#include "backend/service/records/Journal.h"

namespace backend {

/// A player made up to fill the boards. Nobody can sign in to its account.
struct Rival {
    std::string name;
    std::string avatar;
    /// "OpenData" and "PvPData".
    Values data;
    std::vector<Statistic> scores;
};

struct PatchRelease {
    /// The version of the game that the patch is for.
    std::string version;
    std::string overrides;
    std::string privateKey;
    /// Only the masters get it, to try it out.
    bool mastersOnly = false;
};

/// What the game reads but cannot write. It has a connection of its own to the database, which may be in use by a
/// game or by servers meanwhile. Each call is one transaction, and throws a Refusal or a DatabaseError when it fails.
class Operator {
public:
    /// Opens and migrates the database.
    explicit Operator(const std::string& database, TimeSource now = SystemTime);

    Values TitleData();
    /// An empty value removes the key.
    void SetTitleData(const std::string& key, const std::string& value);
    /// Returns the number by which the item can be removed.
    int64_t AddNews(const std::string& title, const std::string& body);
    void RemoveNews(int64_t number);
    void SetCoupon(const std::string& code, const Mail& gift, std::optional<DateTime> expiry = {});

    /// Returns the mail's key.
    int64_t SendMail(const std::string& account, const Mail& mail);
    /// To the ranks from `first` to `last`, counted from 1, except players whose inbox is full. Returns how many got
    /// it.
    int SendMailToRanks(const std::string& board, int first, int last, const Mail& mail);

    std::optional<std::string> FindAccount(const std::string& displayName);
    Values PlayerDataOf(const std::string& account);
    std::vector<PlayerEvent> EventsOf(const std::string& account);
    /// The latest, newest first.
    std::vector<PlayerReport> Reports(int count);
    /// Without an end the ban is indefinite.
    void Ban(const std::string& account, const std::string& reason, std::optional<DateTime> until = {});
    void Unban(const std::string& account);
    void DeleteAccount(const std::string& account);

    void ResetBoard(const std::string& board);
    /// Leaves out those whose names are taken. Returns how many were added.
    int AddRivals(const std::vector<Rival>& rivals);
    /// Whether rivals were ever added.
    bool HasRivals();

    /// Signs the overrides, writes the bundle into the folder and names it in the title data. Returns the file.
    std::filesystem::path PublishPatch(const PatchRelease& release, const std::filesystem::path& folder);

private:
    template <class Work>
    auto InTransaction(Work work);

    Database _database;
    TimeSource _now;
};

}  // namespace backend
