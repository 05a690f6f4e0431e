/*
 * Hands out places and body room as shared pointers whose deleters give them back when the last
 * copy goes. The deleters change the counters through this object and without a lock, so the
 * object must outlive them and stay on one thread.
 */
#include "backend/server/Site.h"

namespace backend {

Admissions::Ticket Admissions::Admit(const std::string& address) {
    if (_open >= _total || _openByAddress[address] >= _perAddress) return nullptr;
    ++_open;
    ++_openByAddress[address];
    return {new std::string(address), [this](const std::string* address) {
                --_open;
                if (--_openByAddress[*address] == 0) _openByAddress.erase(*address);
                delete address;
            }};
}

Admissions::Room Admissions::ReserveBody(const std::string& address, size_t bytes) {
    size_t& held = _bodyBytesByAddress[address];
    if (held + bytes > _bodyBytesPerAddress) {
        // The lookup above has already made an entry for a new address, which a refusal must not
        // leave behind.
        if (held == 0) _bodyBytesByAddress.erase(address);
        return nullptr;
    }
    held += bytes;
    return {new size_t(bytes), [this, address](const size_t* bytes) {
                if ((_bodyBytesByAddress[address] -= *bytes) == 0) _bodyBytesByAddress.erase(address);
                delete bytes;
            }};
}

}  // namespace backend
