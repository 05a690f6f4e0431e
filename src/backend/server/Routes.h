#pragma once

#include <filesystem>

#include "backend/service/Service.h"

namespace backend {

struct HttpRequest {
    std::string method;
    std::string target;
    std::string authorization;
    std::string body;
    /// Where it came from.
    std::string address;
};

enum class HttpStatus { Ok = 200, BadRequest = 400, NotFound = 404, TooLarge = 413, TooMany = 429, Unavailable = 503 };

struct HttpResponse {
    HttpStatus status = HttpStatus::Ok;
    std::string body;
    const char* contentType = "application/json";

    static HttpResponse Invalid(HttpStatus status, const std::string& message);
};

/// What the server answers to each request, apart from how it travels.
class Routes {
public:
    using Respond = std::function<void(HttpResponse)>;

    Routes(Service& service, std::filesystem::path patchFolder)
        : _service(service), _patchFolder(std::move(patchFolder)) {}

    /// Responds once, now or on a later step of the service's owner.
    void Handle(HttpRequest request, Respond respond);

private:
    void HandleCall(HttpRequest request, Respond respond);
    void CheckHealth(Respond respond);
    /// A patch on trial goes to the masters only.
    void SendPatch(HttpRequest request, Respond respond);

    Service& _service;
    std::filesystem::path _patchFolder;
};

}  // namespace backend
