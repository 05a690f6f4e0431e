/*
 * Turns each HTTP request into one response, handed to the caller's callback. A POST to the call
 * path goes straight to the service; the rest is first charged to the sender's address and then
 * answered as a health check, a patch or nothing found. Patches and health checks run as jobs of
 * the service, and the second function given to Run() sends the response once the job has ended.
 */
#include "backend/server/Routes.h"

#include "backend/protocol/Names.h"
#include "backend/protocol/Paths.h"
#include "backend/service/PatchFolder.h"

namespace backend {
namespace {

/// Empty when the text starts otherwise.
std::string After(std::string_view prefix, const std::string& text) {
    // With the prefix "Bearer ", "Bearer abc" gives "abc" and "Basic abc" gives "", so a missing
    // token and one of another scheme look the same to the callers.
    return text.starts_with(prefix) ? text.substr(prefix.size()) : "";
}

HttpResponse NothingHere() { return HttpResponse::Invalid(HttpStatus::NotFound, "There is nothing at this address."); }

}  // namespace

HttpResponse HttpResponse::Invalid(HttpStatus status, const std::string& message) {
    // The error code is InvalidRequest whatever the status, so only the status and the message
    // tell one case from another.
    return {status, ErrorAnswer({ErrorCode::InvalidRequest, message})};
}

void Routes::Handle(HttpRequest request, Respond respond) {
    // Calls skip the charge below; HandleCall() hands the service their address instead. A POST to
    // another path is charged and ends as not found.
    if (request.method == "POST" && request.target.starts_with(CallPath)) {
        return HandleCall(std::move(request), std::move(respond));
    }
    try {
        _service.Limits().addressCalls.Charge(request.address, _service.Now());
    } catch (const Refusal& refusal) {
        return respond({HttpStatus::TooMany, ErrorAnswer(refusal.error)});
    }
    if (request.method == "GET") {
        if (request.target == "/health") return CheckHealth(std::move(respond));
        if (request.target.starts_with(PatchPath)) return SendPatch(std::move(request), std::move(respond));
    }
    respond(NothingHere());
}

void Routes::SendPatch(HttpRequest request, Respond respond) {
    // The job fills this slot and the completion reads it, so both share its ownership.
    const auto patch = std::make_shared<std::optional<std::string>>();
    _service.Run(
        [patch, request = std::move(request), folder = _patchFolder](Store& store) {
            *patch = FetchPatch(store, folder, request.target, After("Bearer ", request.authorization));
        },
        [patch, respond = std::move(respond)](const std::optional<Error>& error) {
            // The error comes first: a failed job can leave the slot empty too, and would
            // otherwise pass for a missing patch.
            if (error) return respond({HttpStatus::Unavailable, ErrorAnswer(*error)});
            if (!*patch) return respond(NothingHere());
            respond({HttpStatus::Ok, std::move(**patch), "application/octet-stream"});
        },
        /*reads=*/true);
}

void Routes::HandleCall(HttpRequest request, Respond respond) {
    _service.Call({After(CallPath, request.target), After("Bearer ", request.authorization), std::move(request.body)},
                  request.address, [respond = std::move(respond)](std::string answer) {
                      // The status is Ok even for a refused call, since the refusal is part of the
                      // answer's text.
                      respond({HttpStatus::Ok, std::move(answer)});
                  });
}

void Routes::CheckHealth(Respond respond) {
    // Every job begins a transaction, so even an empty one needs the database.
    _service.Run([](Store&) {},
                 [respond = std::move(respond)](const std::optional<Error>& error) {
                     respond(error ? HttpResponse{HttpStatus::Unavailable, ErrorAnswer(*error)}
                                   : HttpResponse{HttpStatus::Ok, R"({"result":{}})"});
                 });
}

}  // namespace backend
