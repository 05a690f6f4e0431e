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

}  // namespace backend
