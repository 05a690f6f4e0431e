/*
 * Runs the scripts, calls that share one envelope with optional arguments, a request id and a
 * record flag. RunScript finds the function in Scripts and runs it directly or, given a request
 * id, through RunOnce, which answers a repeated request from script_requests instead of carrying
 * it out again. The scripts work on the player's inbox, redeem coupons or tell the time. Those
 * that add or claim mail first require the caller's session to be the current one.
 */
#include <algorithm>

#include "backend/protocol/Secrets.h"
#include "backend/service/calls/Calls.h"
#include "backend/service/records/Accounts.h"
#include "backend/service/records/Coupons.h"
#include "backend/service/records/Inbox.h"
#include "backend/service/records/Journal.h"
#include "backend/service/records/Title.h"

namespace backend::Calls {
namespace {

constexpr size_t MaxTextBytes = 1024;
constexpr size_t MaxArgumentBytes = 8 * 1024;

Json AddInboxItem(const Context& context, const Arguments& arguments) {
    // All five members are required. They fill Mail by position, so their order here must follow
    // its fields.
    const Mail mail{arguments.Text("N", MaxTextBytes), arguments.Int("T"), arguments.Int("I"), arguments.Int("A"),
                    arguments.Int("E")};
    // Every other mail is the operator's to send.
    const auto patched = [&] {
        // One set of texts under which this is a shop mail is enough; with no sets the answer is
        // false.
        return std::ranges::any_of(
            context.patchTexts.Of(Title::Data(context.store)[TitleKey::Hotfix]),
            [&](const PatchTexts::Texts& texts) { return context.rules.IsShopMail(mail, *texts); });
    };
    // The plain rules are asked first, and the title data is read only if they do not know the
    // mail.
    Require(context.rules.IsShopMail(mail) || patched(), "The game sends no such mail.");
    Tokens::RequireCurrentSession(context.store, context.caller);
    Inbox::Add(context.store, context.caller.account, mail);
    return Json::object();
}

/// A replaced device could no longer save what the mails pay.
std::vector<int64_t> Claim(const Context& context, const std::vector<int64_t>& keys) {
    Tokens::RequireCurrentSession(context.store, context.caller);
    return Inbox::Remove(context.store, context.caller.account, keys);
}

Json RemoveInboxItem(const Context& context, const Arguments& arguments) {
    const int64_t key = arguments.Integer("id", 0, std::numeric_limits<int64_t>::max());
    // An empty result is a refusal here, whereas ClearInbox reports it as a normal answer.
    if (Claim(context, {key}).empty()) throw Refusal(ErrorCode::MailNotFound, "The inbox has no such mail.");
    return Json::object();
}

Json ClearInbox(const Context& context, const Arguments& arguments) {
    return {{"removed", Claim(context, arguments.IntegerList("ids", Inbox::MaxMails))}};
}

Json RefreshInbox(const Context& context, const Arguments&) {
    Inbox::RemoveExpired(context.store, context.caller.account);
    return Json::object();
}

/// A coupon pays by mail, which a replaced device must not add.
Json Coupon(const Context& context, const Arguments& arguments) {
    Tokens::RequireCurrentSession(context.store, context.caller);
    return {{"result", Coupons::Redeem(context.store, context.caller.account, arguments.Text("code", MaxTextBytes))}};
}

Json ServerTime(const Context& context, const Arguments&) { return {{"servertime", context.store.now}}; }

// The kind is pasted onto TIRELESS_SCRIPT_, so an entry of kind Script becomes a pair of name and
// function, and the kinds Open and Account expand to nothing. A script added to the list needs a
// function of the same name and signature here, or this does not compile.
const std::map<std::string_view, Json (*)(const Context&, const Arguments&)> Scripts = {
#define TIRELESS_SCRIPT_Open(name)
#define TIRELESS_SCRIPT_Account(name)
#define TIRELESS_SCRIPT_Script(name) {Call::name, name},
#define TIRELESS_CALL(name, kind, access, exit) TIRELESS_SCRIPT_##kind(name)
#include "backend/protocol/CallList.inc"
#undef TIRELESS_CALL
#undef TIRELESS_SCRIPT_Script
#undef TIRELESS_SCRIPT_Account
#undef TIRELESS_SCRIPT_Open
};

/// A client may repeat a script whose answer was lost after it has run others, so the last few answers are kept.
constexpr int64_t KeptAnswers = 16;

/// A request id stands for one script with its arguments: it is refused for others, which would be answered with what
/// it did before and not be carried out.
Json RunOnce(const Context& context, const std::string& request, const std::string& arguments,
             const std::function<Json()>& script) {
    Database& database = context.store.database;
    const std::string& account = context.caller.account;
    const std::string digest = Sha256Hex(arguments);
    // Must come before the lookup: two copies of one request arriving together could otherwise
    // both find no earlier answer and both run the script.
    Accounts::Lock(context.store, account);
    const auto earlier = database.Row<std::string, std::string>(
        "SELECT result, digest FROM script_requests WHERE account = :1 AND request = :2", account, request);
    if (earlier) {
        const auto& [result, earlierDigest] = *earlier;
        // Answers kept from before digests were recorded have none.
        Require(earlierDigest.empty() || earlierDigest == digest, "That request id was used for another request.");
        // The answer is the one given the first time. A repeated RemoveInboxItem gets its empty
        // object again, not MailNotFound.
        return Json::parse(result);
    }
    // If the script throws, nothing below is reached: a refusal is not kept, and the same request
    // id runs the script again.
    const Json result = script();
    // Numbers rise by one within an account, and the lock above keeps two requests from taking the
    // same one.
    const int64_t number =
        1 + *database.Value<int64_t>("SELECT MAX(number) FROM script_requests WHERE account = :1", account);
    database.Execute(
        "INSERT INTO script_requests (account, request, number, result, digest) VALUES (:1, :2, :3, :4, :5)", account,
        request, number, ToText(result), digest);
    // After number 20, rows up to 4 go and 5 to 20 stay, which makes 16.
    database.Execute("DELETE FROM script_requests WHERE account = :1 AND number <= :2", account, number - KeptAnswers);
    return result;
}

}  // namespace

Json RunScript(const Context& context, const std::string& call, const Arguments& envelope) {
    const auto script = Scripts.find(call);
    if (script == Scripts.end()) throw Refusal(ErrorCode::ScriptNotFound, "There is no such script.");
    // Absent arguments count as an empty object, so a retry may send either form and still match
    // the digest.
    const Json arguments = envelope.Has("arguments") ? envelope.Object("arguments") : Json::object();
    const std::string text = ToText(arguments);
    Require(text.size() <= MaxArgumentBytes, "The arguments are too large.");
    const auto run = [&] {
        // Part of the lambda, so a repeat that RunOnce answers from its table records no second
        // event.
        if (envelope.Flag("record")) Journal::AddEvent(context.store, context.caller.account, call, text);
        return script->second(context, Arguments(arguments));
    };
    if (!envelope.Has("requestId")) return run();
    // The script's name is part of the stored id, so one requestId sent to two scripts makes two
    // separate rows.
    return RunOnce(context, call + " " + envelope.Text("requestId", MaxKeyBytes), text, run);
}

}  // namespace backend::Calls
