/*
 * Command-line tool that runs one operator command against the backend's database. Admin's
 * constructor registers the subcommands with CLI11, binding each argument to a field of Admin and
 * each command to a callback. Parsing fills the fields and then runs the chosen callback, which
 * does its work with the values found there, reaching the database through Open(). A failure
 * travels as an exception out of the parse to main, which prints it and returns 1.
 */
#include <CLI/CLI.hpp>

#include "backend/protocol/PatchBundle.h"
#include "backend/protocol/PatchOverrides.h"
#include "backend/protocol/Secrets.h"
#include "backend/rivals/Rivals.h"
#include "backend/service/PatchFolder.h"
#include "engine/ShippedFiles.h"
#include "frame/define/Enums.h"

namespace backend {
namespace {

// Empty text, the value of an option left out, gives no time, and for a ban that means it never
// ends. Text that cannot be parsed must therefore stop the command, or a typing error would become
// a ban without end.
std::optional<DateTime> ReadTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const auto time = DateTime::TryParse(text);
    Require(time.has_value(), "Write a time as \"yyyy/MM/dd HH:mm:ss\", in UTC.");
    return time;
}

std::string ReadWhole(const std::string& file) {
    const auto content = ReadFile(file);
    Require(content.has_value(), "Cannot read " + file);
    return *content;
}

/// Players' texts must not steer the operator's terminal.
std::string Printable(std::string text) {
    constexpr unsigned char Utf8ControlLead = 0xc2, Utf8ControlEnd = 0xa0;
    for (size_t index = 0; index < text.size(); ++index) {
        const unsigned char byte = text[index];
        // Tabs and line breaks are replaced too, which keeps a value inside its column and row of
        // the output.
        if (byte < ' ' || byte == 0x7f) text[index] = '?';
        // At the last byte, index + 1 is the string's size, where operator[] gives a null
        // character; a cut-off 0xc2 is thus replaced as well, and replace() stops at the end.
        if (byte == Utf8ControlLead && static_cast<unsigned char>(text[index + 1]) < Utf8ControlEnd)
            text.replace(index, 2, "?");
    }
    return text;
}

/// The commands, and the values of their arguments.
class Admin {
public:
    explicit Admin(CLI::App& app) : _app(app) {
        // Exactly one command runs per call, which is why the commands can share the argument
        // fields below.
        app.require_subcommand(1);
        app.add_option("--database", _database,
                       "An SQLite file, such as a game's backend.db, or a postgresql:// address")
            ->envname("TIRELESS_DATABASE")
            ->capture_default_str();
        AddTitleCommands();
        AddGiftCommands();
        AddAccountCommands();
        AddBoardCommands();
        AddPatchCommands();
    }

private:
    Operator Open() const {
        // A file path must already exist, so a mistyped one is reported here; a PostgreSQL address
        // cannot be checked that way and goes straight on.
        Require(IsPostgres(_database) || std::filesystem::exists(_database), "There is no database at " + _database);
        return Operator(_database);
    }

    /// `arguments` are required, in this order.
    CLI::App& Command(const char* name, const char* help, std::vector<std::pair<const char*, std::string*>> arguments,
                      std::function<void()> run) {
        CLI::App& command = *_app.add_subcommand(name, help)->callback(std::move(run));
        // A name without dashes is positional, so the order of the list is the order on the
        // command line; one with dashes, like --key, is a named option but still required.
        for (const auto& [argument, value] : arguments) command.add_option(argument, *value)->required();
        return command;
    }

    void AddMailOptions(CLI::App& command) {
        command.add_option("--title", _mail.title, "The mail's title")->required();
        command.add_option("--type", _mail.type, "The kind of item: 0 is gold, 1 diamonds (see Type_Item)")
            ->required()
            ->check(CLI::Range(0, static_cast<int>(Type_Item::Max) - 1));
        command.add_option("--id", _mail.id, "The item's row, for kinds that have several")->capture_default_str();
        command.add_option("--amount", _mail.amount)->required();
        command.add_option("--days", _mail.days, "How long the mail waits")->capture_default_str();
    }

    void AddTitleCommands() {
        Command("title", "Show the title data", {}, [this] {
            for (const auto& [key, value] : Open().TitleData()) fmt::print("{}\t{}\n", key, value);
        });
        Command("set-title", "Set NewMaintenance, Version, Masters or Hotfix; \"\" removes it",
                {{"key", &_key}, {"value", &_text}}, [this] { Open().SetTitleData(_key, _text); });
        Command("add-news", "Post a news item and show its number", {{"title", &_key}, {"body", &_text}},
                [this] { fmt::print("{}\n", Open().AddNews(_key, _text)); });
        Command("remove-news", "Remove a news item", {}, [this] { Open().RemoveNews(_number); })
            .add_option("number", _number)
            ->required();
    }

    void AddGiftCommands() {
        CLI::App& coupon = Command("coupon", "Make or replace a coupon", {{"code", &_key}},
                                   [this] { Open().SetCoupon(_key, _mail, ReadTime(_time)); });
        coupon.add_option("--until", _time, "When it expires, in UTC");
        AddMailOptions(coupon);
        AddMailOptions(Command("mail", "Send a mail to an account", {{"account", &_account}},
                               [this] { Open().SendMail(_account, _mail); }));
        CLI::App& ranks = Command("mail-ranks", "Send a mail to a range of ranks", {{"board", &_key}}, [this] {
            fmt::print("Sent to {} players.\n", Open().SendMailToRanks(_key, _firstRank, _lastRank, _mail));
        });
        ranks.add_option("first", _firstRank)->required();
        ranks.add_option("last", _lastRank)->required();
        AddMailOptions(ranks);
    }

    void AddAccountCommands() {
        Command("find", "Show the account id of a display name", {{"name", &_text}}, [this] {
            // One Operator serves the lookups. The name as typed wins; if "Al" finds nobody, "Al "
            // is tried.
            Operator calls = Open();
            // The game pads a name of two characters.
            const auto account = calls.FindAccount(_text) ? calls.FindAccount(_text) : calls.FindAccount(_text + " ");
            Require(account.has_value(), "Nobody has that name.");
            fmt::print("{}\n", *account);
        });
        Command("show", "Show an account's data and events", {{"account", &_account}}, [this] {
            Operator calls = Open();
            for (const auto& [key, value] : calls.PlayerDataOf(_account)) fmt::print("{}\t{}\n", key, Printable(value));
            for (const auto& [time, name, body] : calls.EventsOf(_account)) {
                fmt::print("{}\t{}\t{}\n", time.ToString(), Printable(name), Printable(body));
            }
        });
        Command("reports", "Show the latest reports: time, reporter, reported, comment", {},
                [this] {
                    for (const auto& [time, reporter, reported, comment] : Open().Reports(_reportCount)) {
                        fmt::print("{}\t{}\t{}\t{}\n", time.ToString(), reporter, reported, Printable(comment));
                    }
                })
            .add_option("--count", _reportCount)
            ->capture_default_str()
            ->check(CLI::PositiveNumber);
        Command("ban", "Ban an account", {{"account", &_account}, {"reason", &_text}}, [this] {
            Open().Ban(_account, _text, ReadTime(_time));
        }).add_option("--until", _time, "When the ban ends, in UTC; by default never");
        Command("unban", "Lift a ban", {{"account", &_account}}, [this] { Open().Unban(_account); });
        Command("delete-account", "Delete an account with all its data", {{"account", &_account}},
                [this] { Open().DeleteAccount(_account); });
    }

    void AddBoardCommands() {
        Command("reset-board", "Empty Stage, WorldBoss, Event or PvP_Beta", {{"board", &_key}},
                [this] { Open().ResetBoard(_key); });
        Command("seed-rivals", "Add the made-up players", {},
                [this] { fmt::print("Added {} rivals.\n", Open().AddRivals(MakeRivals())); });
    }

    void AddPatchCommands() {
        Command("patch-key", "Write a new private key to a file and show its public key", {{"file", &_keyFile}},
                [this] {
                    const PatchKeys keys = MakePatchKeys();
                    // The public key is shown only after the private key has been written, so a
                    // printed key has its other half on disk.
                    Require(CreatePrivateFile(_keyFile, keys.privateKey), "The file exists or cannot be written.");
                    fmt::print("{}\n", keys.publicKey);
                });
        CLI::App& patch =
            Command("patch", "Sign a JSON file of overrides and publish it for a version of the game",
                    {{"version", &_release.version}, {"overrides", &_overridesFile}, {"--key", &_keyFile}},
                    [this] { PublishPatch(); });
        patch.add_flag("--masters-only", _release.mastersOnly, "Only the masters get it");
        patch.add_option("--patches", _patchFolder, "The server's folder of patch files");
    }

    // The checks come before the database is opened: first the form of the JSON, then the tables,
    // through a trial patch that is built for its checks alone and not used afterwards.
    void PublishPatch() {
        _release.overrides = ReadWhole(_overridesFile);
        // Extraction with >> takes the first word, so the line break at the end of a key file does
        // not become part of the key.
        std::istringstream(ReadWhole(_keyFile)) >> _release.privateKey;
        const auto overrides = PatchOverrides::TryParse(_release.overrides);
        Require(overrides.has_value(), "The overrides are not JSON of the right form.");
        // A patch that the tables refuse would stop every game at its start.
        const Table::Patch trial(overrides->cells, overrides->texts);
        const auto folder = _patchFolder.empty() ? DefaultPatchFolder(_database) : std::filesystem::path(_patchFolder);
        fmt::print("{}\n", Open().PublishPatch(_release, folder).string());
    }

    CLI::App& _app;
    std::string _database = DefaultServerDatabase;
    // Each command gives these its own meaning: _key is a title key, a news title, a coupon code
    // or a board, and _text a value, a news body, a name or a ban reason.
    std::string _key, _text, _account, _time, _keyFile, _overridesFile, _patchFolder;
    // The default is in place before the constructor's body runs, where capture_default_str()
    // copies it into the help.
    Mail _mail{.days = 7};
    PatchRelease _release;
    int64_t _number = 0;
    int _firstRank = 0, _lastRank = 0;
    int _reportCount = 100;
};

}  // namespace
}  // namespace backend

int main(int argc, char** argv) {
    CLI::App app("Operates the backend of Tireless, shared or embedded.");
    // The callbacks keep the address of the Admin, so it has to stay alive and in place through
    // the parse below.
    const auto admin = std::make_unique<backend::Admin>(app);
    try {
        // The macro handles CLI11's own errors and the help by returning from main; exceptions
        // from a command, which runs inside the parse, reach the catch below.
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "{}\n", exception.what());
        return 1;
    }
}
