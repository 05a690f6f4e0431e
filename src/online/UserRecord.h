#pragma once

#include <memory>

#include "frame/bus/MessageManager.h"

/// The player's record: asked for when first needed, then kept.
class UserRecord {
public:
    /// Null while nobody answers.
    const Data_User* Get() {
        if (!_userData) _userData = MessageManager::Ask<MessageID::Get_UserData>().value_or(nullptr);
        return _userData.get();
    }
    const Data_User* operator->() { return Get(); }

private:
    std::shared_ptr<Data_User> _userData;
};
