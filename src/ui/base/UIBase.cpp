/*
 * Asks the bus for the record until one comes, then keeps it.
 */
#include "ui/base/UIBase.h"

const std::shared_ptr<Data_User>& UIBase::UserData() {
    if (!_userData) _userData = Ask<MessageID::Get_UserData>().value_or(nullptr);
    return _userData;
}
