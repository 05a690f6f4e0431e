#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// An integer of any size. Values that fit 64 bits never allocate, and copies are cheap.
class BigInt {
public:
    BigInt() = default;
    template <std::signed_integral T>
    BigInt(T value) : _small(value) {}

    /// Reads an optional minus sign and decimal digits, and nothing else.
    static std::optional<BigInt> TryParse(std::string_view text);
    /// As TryParse, but throws std::invalid_argument.
    static BigInt Parse(std::string_view text);
    /// Truncates toward zero. Throws std::domain_error for an infinity or a NaN.
    static BigInt FromDouble(double value);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    std::string ToString() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// These two clamp to the range of their result.
    int64_t ToLong() const;
    int ToInt() const;

    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    /// Division truncates toward zero. A zero divisor throws std::domain_error.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    friend BigInt operator%(const BigInt& a, const BigInt& b);
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
    friend bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }
    friend std::ostream& operator<<(std::ostream& out, const BigInt& value);

    BigInt operator-() const { return BigInt() - *this; }
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }

private:
    struct Wide;

    int64_t _small = 0;
    /// Set exactly when the value does not fit `_small`.
    std::shared_ptr<const Wide> _wide;
};
