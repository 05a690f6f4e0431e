#pragma once

#include "backend/protocol/Records.h"
#include "backend/service/storage/Store.h"

// Codes are Latin letters and digits, in either case.
namespace backend::Coupons {

/// Replaces a coupon with the same code; who has used that one cannot use this one.
void Set(Store& store, const std::string& code, const Mail& gift, int64_t expiresAt);
/// Pays by mail, once for each account.
CouponResult Redeem(Store& store, const std::string& account, const std::string& code);

}  // namespace backend::Coupons
