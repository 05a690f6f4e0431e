/*
 * Calculates in 64 bits as long as operands and result fit, and otherwise in Boost numbers, which
 * hold 256 bits in place and allocate beyond that. Wide results all pass through Make, which
 * brings them back to 64 bits where possible. Each value therefore has exactly one form, and the
 * comparison and the clamping conversions depend on that.
 */
#include "engine/BigInt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>

namespace {

using Number =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<256>, boost::multiprecision::et_off>;

constexpr int64_t SmallMin = std::numeric_limits<int64_t>::min();
constexpr int64_t SmallMax = std::numeric_limits<int64_t>::max();

// Must run before either path of a division, since dividing built-in integers by zero is
// undefined.
void RequireDivisor(const BigInt& divisor) {
    if (divisor == 0) throw std::domain_error("division by zero");
}

}  // namespace

struct BigInt::Wide {
    Number value;

    static Number Of(const BigInt& number) { return number._wide ? number._wide->value : Number(number._small); }

    // Both limits still count as small: 2^63 - 1 is stored in 64 bits, 2^63 becomes wide.
    static BigInt Make(Number value) {
        if (value >= SmallMin && value <= SmallMax) return value.convert_to<int64_t>();
        BigInt result;
        result._wide = std::make_shared<const Wide>(Wide{std::move(value)});
        return result;
    }
};

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Refuses an empty text, a lone minus, a plus sign and spaces.
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;

    // Boost's own reader would take a leading zero for octal.
    constexpr size_t DigitsPerChunk = 18;
    // Eighteen digits are the most taken at once, because both the chunk and its scale of up to
    // 10^18 then fit 64 bits. A text of 22 digits is read as its first 18, then multiplied by 10^4
    // and increased by the last 4.
    BigInt result;
    while (!text.empty()) {
        const std::string_view digits = text.substr(0, DigitsPerChunk);
        int64_t chunk = 0;
        int64_t scale = 1;
        for (char digit : digits) {
            chunk = chunk * 10 + (digit - '0');
            scale *= 10;
        }
        result = result * scale + chunk;
        text.remove_prefix(digits.size());
    }
    // The smallest 64-bit value is read as 2^63, which is wide, and the negation makes it small
    // again.
    return negative ? -result : result;
}

BigInt BigInt::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw std::invalid_argument("not a decimal integer: \"" + std::string(text.substr(0, 40)) + "\"");
}

BigInt BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::domain_error("not a finite number");
    // The bound lies just under 2^63, about 9.22e18, so the cast cannot overflow.
    if (std::abs(value) < 9e18) return static_cast<int64_t>(value);
    return Wide::Make(Number(value));
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) { return Wide::Make(pow(Wide::Of(base), exponent)); }

std::string BigInt::ToString() const { return _wide ? _wide->value.str() : std::to_string(_small); }

double BigInt::ToDouble() const { return _wide ? _wide->value.convert_to<double>() : static_cast<double>(_small); }

int64_t BigInt::ToLong() const {
    if (!_wide) return _small;
    // A wide value lies outside the 64-bit range by definition, so its sign alone tells which
    // limit applies.
    return _wide->value.sign() < 0 ? SmallMin : SmallMax;
}

int BigInt::ToInt() const {
    // Clamps twice: 10^30 first becomes the largest 64-bit value and then the largest int.
    return static_cast<int>(
        std::clamp<int64_t>(ToLong(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

BigInt operator+(const BigInt& a, const BigInt& b) {
    // The builtin returns true on overflow, and the sum is then calculated again in wide numbers.
    if (int64_t sum; !a._wide && !b._wide && !__builtin_add_overflow(a._small, b._small, &sum)) return sum;
    return BigInt::Wide::Make(BigInt::Wide::Of(a) + BigInt::Wide::Of(b));
}

BigInt operator-(const BigInt& a, const BigInt& b) {
    if (int64_t rest; !a._wide && !b._wide && !__builtin_sub_overflow(a._small, b._small, &rest)) return rest;
    return BigInt::Wide::Make(BigInt::Wide::Of(a) - BigInt::Wide::Of(b));
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    if (int64_t product; !a._wide && !b._wide && !__builtin_mul_overflow(a._small, b._small, &product)) return product;
    return BigInt::Wide::Make(BigInt::Wide::Of(a) * BigInt::Wide::Of(b));
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    RequireDivisor(b);
    // The smallest value divided by -1 is 2^63, which overflows 64 bits, so that dividend takes
    // the wide path whatever the divisor.
    if (!a._wide && !b._wide && a._small != SmallMin) return a._small / b._small;
    return BigInt::Wide::Make(BigInt::Wide::Of(a) / BigInt::Wide::Of(b));
}

BigInt operator%(const BigInt& a, const BigInt& b) {
    RequireDivisor(b);
    // The same dividend is kept out here, as its remainder by -1 is undefined too. The result has
    // the sign of the dividend: -7 % 3 is -1.
    if (!a._wide && !b._wide && a._small != SmallMin) return a._small % b._small;
    return BigInt::Wide::Make(BigInt::Wide::Of(a) % BigInt::Wide::Of(b));
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    if (!a._wide && !b._wide) return a._small <=> b._small;
    // A wide value is beyond every small one, so a positive one is greater and a negative one
    // less, without looking at the digits.
    if (!b._wide) return a._wide->value.sign() <=> 0;
    if (!a._wide) return 0 <=> b._wide->value.sign();
    return a._wide->value.compare(b._wide->value) <=> 0;
}

std::ostream& operator<<(std::ostream& out, const BigInt& value) { return out << value.ToString(); }
