/*
 * Keeps gift codes and pays them out as mail. Setting and redeeming pass the code through the same
 * lowering, so the stored key and the typed one meet. Redeeming finds the coupon, locks the
 * account, checks for an earlier use and then the end time, and only then records the use and adds
 * the mail.
 */
#include "backend/service/records/Coupons.h"

#include "backend/service/records/Accounts.h"
#include "backend/service/records/Inbox.h"

namespace backend::Coupons {
namespace {

/// None for what cannot be a code.
std::optional<std::string> LowerCase(std::string code) {
    constexpr size_t MaxLength = 40;
    for (char& character : code) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
        // Capitals are already lowered here, so Gift24 goes on as gift24, while a space, a hyphen
        // or a non-ASCII byte gives none.
        if ((character < 'a' || character > 'z') && (character < '0' || character > '9')) return std::nullopt;
    }
    if (code.empty() || code.size() > MaxLength) return std::nullopt;
    return code;
}

}  // namespace

void Set(Store& store, const std::string& code, const Mail& gift, int64_t expiresAt) {
    const auto key = LowerCase(code);
    Require(key.has_value(), "A coupon code is 1 to 40 Latin letters and digits.");
    Inbox::Validate(gift);
    store.database.Execute("DELETE FROM coupons WHERE code = :1", *key);
    store.database.Execute("INSERT INTO coupons VALUES (:1, :2, :3, :4, :5, :6, :7)", *key, expiresAt, gift.title,
                           gift.type, gift.id, gift.amount, gift.days);
}

CouponResult Redeem(Store& store, const std::string& account, const std::string& code) {
    const std::string key = LowerCase(code).value_or("");
    const auto coupon = store.database.Row<int64_t, std::string, int, int, int, int>(
        "SELECT expires_at, title, item_type, item_id, amount, days FROM coupons WHERE code = :1", key);
    if (!coupon) return CouponResult::Unknown;
    const auto& [expiresAt, title, type, id, amount, days] = *coupon;

    Accounts::Lock(store, account);
    // Looked up under the lock, so two requests of one account cannot both find the code unused.
    // It comes before the expiry check: who has used a code gets Used even after its end.
    if (store.database.Value<int>("SELECT 1 FROM coupon_uses WHERE account = :1 AND code = :2", account, key)) {
        return CouponResult::Used;
    }
    if (expiresAt <= store.now) return CouponResult::Expired;
    store.database.Execute("INSERT INTO coupon_uses VALUES (:1, :2)", account, key);
    Inbox::Add(store, account, {title, type, id, amount, days});
    return CouponResult::Applied;
}

}  // namespace backend::Coupons
