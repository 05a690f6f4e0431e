/*
 * Carries out the operator's commands straight on the database, without going through the
 * service's calls. The constructor brings the schema up to date, and the methods then do their
 * work through InTransaction(), so the changes of one command take effect together. Checks that
 * need no data come before the transaction. Publishing a patch also writes a file, which has to
 * exist before the title data sends games to it.
 */
#include "backend/service/Operator.h"

#include <fstream>

#include <fmt/format.h>

#include "backend/protocol/PatchBundle.h"
#include "backend/protocol/Secrets.h"
#include "backend/protocol/Wire.h"
#include "backend/service/PatchFolder.h"
#include "backend/service/chat/ChatLog.h"
#include "backend/service/records/Accounts.h"
#include "backend/service/records/Boards.h"
#include "backend/service/records/Coupons.h"
#include "backend/service/records/Inbox.h"
#include "backend/service/records/PlayerData.h"
#include "backend/service/records/Title.h"
#include "backend/service/storage/Schema.h"

namespace backend {
namespace {

// Only the existence of this counter matters: AddRivals() makes it and HasRivals() looks for it.
constexpr char RivalCounter[] = "rivals";

// No time means no end, for a coupon's expiry as for a ban.
int64_t EndOf(std::optional<DateTime> time) { return time ? time->UnixMilliseconds() : Accounts::Forever; }

void RequireBoard(const std::string& board) { Require(Boards::IsBoard(board), "There is no such leaderboard."); }

/// The "Hotfix" text with the address as the version's only patch.
std::string WithPatch(const std::string& hotfixText, const PatchRelease& release, const std::string& address) {
    Json hotfix = ParseJson(hotfixText);
    // A text that holds some other JSON value, such as a list, is replaced, because the keys below
    // need an object.
    if (!hotfix.is_object()) hotfix = Json::object();
    for (const std::string_view audience : {"Dev", "Dis"}) {
        Json& list = hotfix[audience];
        if (!list.is_array()) list = Json::array();
        // A patch on trial leaves the "Dis" list as it was, so an earlier patch for the same
        // version stays in force there.
        if (release.mastersOnly && audience == "Dis") continue;
        // Other versions keep their entries: with 1.0 and 1.1 listed, publishing 1.1 takes out the
        // old 1.1 and appends the new one. The test with contains() must come first, since reading
        // a missing key of a constant entry is undefined.
        std::erase_if(list.get_ref<Json::array_t&>(),
                      [&](const Json& entry) { return entry.contains("V") && entry["V"] == release.version; });
        list.push_back({{"V", release.version}, {"P", "android"}, {"U", address}});
    }
    return ToText(hotfix);
}

}  // namespace

Operator::Operator(const std::string& database, TimeSource now) : _database(database), _now(std::move(now)) {
    Migrate(_database);
}

// Runs the work in one transaction and returns its result, if it has one, after the transaction
// has ended.
template <class Work>
auto Operator::InTransaction(Work work) {
    // The clock is read once, so everything that the work does through this store has the same
    // time.
    Store store{_database, _now().UnixMilliseconds()};
    using Result = decltype(work(store));
    if constexpr (std::is_void_v<Result>) {
        _database.Transaction([&] { work(store); });
    } else {
        // Made before the work runs and filled inside it, so a result type needs a default
        // constructor. The branch above exists because no variable can hold void.
        Result result{};
        _database.Transaction([&] { result = work(store); });
        return result;
    }
}

Values Operator::TitleData() { return InTransaction(Title::Data); }

void Operator::SetTitleData(const std::string& key, const std::string& value) {
    InTransaction([&](Store& store) { Title::SetData(store, key, value); });
}

int64_t Operator::AddNews(const std::string& title, const std::string& body) {
    return InTransaction([&](Store& store) { return Title::AddNews(store, title, body); });
}

void Operator::RemoveNews(int64_t number) {
    InTransaction([&](Store& store) { Title::RemoveNews(store, number); });
}

void Operator::SetCoupon(const std::string& code, const Mail& gift, std::optional<DateTime> expiry) {
    InTransaction([&](Store& store) { Coupons::Set(store, code, gift, EndOf(expiry)); });
}

int64_t Operator::SendMail(const std::string& account, const Mail& mail) {
    return InTransaction([&](Store& store) { return Inbox::Add(store, account, mail); });
}

int Operator::SendMailToRanks(const std::string& board, int first, int last, const Mail& mail) {
    RequireBoard(board);
    Require(first >= 1 && first <= last, "Ranks count from 1, and the first comes before the last.");
    // Checked once up front, so a bad mail is refused even when no player holds one of the ranks.
    Inbox::Validate(mail);
    return InTransaction([&](Store& store) {
        int sent = 0;
        // Positions count from 0 and ranks from 1. For the ranks 3 to 5 this reads the top five,
        // skips positions 0 and 1, and mails to 2, 3 and 4. A shorter board just gets fewer mails.
        for (const BoardEntry& entry : Boards::Top(store, board, last)) {
            if (entry.position + 1 < first) continue;
            try {
                Inbox::Add(store, entry.accountId, mail);
                ++sent;
            } catch (const Refusal& refusal) {
                // A full inbox costs only its owner the mail and is left out of the count. Any
                // other refusal ends the whole command.
                if (refusal.error.code != ErrorCode::InboxFull) throw;
            }
        }
        return sent;
    });
}

std::optional<std::string> Operator::FindAccount(const std::string& displayName) {
    return InTransaction([&](Store& store) { return Accounts::FindByName(store, displayName); });
}

Values Operator::PlayerDataOf(const std::string& account) {
    return InTransaction([&](Store& store) {
        // Refuses an unknown account, so that an empty result means a player without data.
        Accounts::RequireExisting(store, account);
        return PlayerData::ReadAll(store, account);
    });
}

std::vector<PlayerEvent> Operator::EventsOf(const std::string& account) {
    return InTransaction([&](Store& store) { return Journal::Events(store, account); });
}

std::vector<PlayerReport> Operator::Reports(int count) {
    return InTransaction([&](Store& store) { return Journal::Reports(store, count); });
}

void Operator::Ban(const std::string& account, const std::string& reason, std::optional<DateTime> until) {
    InTransaction([&](Store& store) {
        Accounts::Ban(store, account, reason, EndOf(until));
        // Noted in the same transaction as the ban, so whoever reads the note finds the ban as
        // well.
        ChatLog::NoteExclusion(store);
    });
}

void Operator::Unban(const std::string& account) {
    // Writes a ban that ended at 0, in Unix milliseconds the start of 1970, in place of the
    // present one. It shuts nobody out, so no exclusion is noted.
    InTransaction([&](Store& store) { Accounts::Ban(store, account, "", 0); });
}

void Operator::DeleteAccount(const std::string& account) {
    InTransaction([&](Store& store) {
        Accounts::Delete(store, account);
        ChatLog::NoteExclusion(store);
    });
}

void Operator::ResetBoard(const std::string& board) {
    RequireBoard(board);
    InTransaction([&](Store& store) { Boards::Reset(store, board); });
}

int Operator::AddRivals(const std::vector<Rival>& rivals) {
    return InTransaction([&](Store& store) {
        // Comes before the loop and does not depend on it, so even an empty list, or one whose
        // names are all taken, counts as added for HasRivals().
        store.NextNumber(RivalCounter);
        int added = 0;
        for (const Rival& rival : rivals) {
            // A name in use is skipped, whoever holds it, so running the same list again adds
            // nothing and returns 0.
            if (Accounts::FindByName(store, rival.name)) continue;
            const std::string account = Accounts::Create(store, R"({"rival":"yes"})");
            Accounts::SetName(store, account, rival.name);
            Accounts::SetAvatar(store, account, rival.avatar);
            for (const auto& [key, value] : rival.data) PlayerData::Write(store, account, key, value);
            for (const Statistic& score : rival.scores) Boards::Submit(store, score.name, account, score.value);
            ++added;
        }
        return added;
    });
}

bool Operator::HasRivals() {
    return InTransaction([](Store& store) {
        return store.database.Value<int>("SELECT 1 FROM counters WHERE name = :1", RivalCounter).has_value();
    });
}

std::filesystem::path Operator::PublishPatch(const PatchRelease& release, const std::filesystem::path& folder) {
    constexpr size_t DigestDigits = 12;
    const std::string bundle = SignPatch(release.version, release.overrides, release.privateKey);
    // A game downloads a patch once for each address, so other content needs another name.
    const std::string name = fmt::format("{}-{}.patch", release.version, Sha256Hex(bundle).substr(0, DigestDigits));
    // The name becomes both a file's name and the end of an address, so it is checked before
    // anything is written. Version 1.2 with a digest that begins 0123456789ab gives
    // "1.2-0123456789ab.patch".
    Require(!release.version.empty() && IsPatchName(name), "That is not a version.");

    std::filesystem::create_directories(folder);
    std::ofstream file(folder / name, std::ios::binary);
    // Flushed within the test, because a full disk may show only then, and the stream's destructor
    // would not report it.
    if (!(file << bundle << std::flush)) throw std::runtime_error("Cannot write " + (folder / name).string());
    // Comes after the file is complete, so a game that reads the new address finds the patch. If
    // this fails, the file stays behind without an address that leads to it.
    InTransaction([&](Store& store) {
        const std::string hotfix = Title::Data(store)[TitleKey::Hotfix];
        Title::SetData(store, TitleKey::Hotfix, WithPatch(hotfix, release, PatchPath + name));
    });
    return folder / name;
}

}  // namespace backend
