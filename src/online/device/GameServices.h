#pragma once

#include <string>

#include "engine/Task.h"

/// The device's game account: a random secret in a file that only the device's user can read.
class GameServices {
public:
    /// Answers on a later frame; false when the secret can be neither read nor made.
    Task<bool> Authenticate();
    /// What proves the account to the backend; empty unless authenticated.
    const std::string& Secret() const { return _secret; }
    /// The file stays, so the next sign-in finds the same account.
    void SignOut() { _secret.clear(); }

private:
    std::string _secret;
};
