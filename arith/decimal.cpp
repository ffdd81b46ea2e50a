// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal.h"

#include "numbertext.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace decimal {

namespace {

// The digit-by-digit way, for texts of any length: ±0.digits × 10^point,
// the digits without leading or trailing zeros; zero has no digits.
struct Decimal
{
    bool negative = false;
    std::string digits;
    std::int64_t point = 0;

    bool isZero() const { return digits.empty(); }
};

// Products are worked out in limbs of nine decimal digits, so that a limb
// times a limb plus what is carried fits 64 bits.
constexpr std::uint64_t kLimbBase = 1'000'000'000;
constexpr std::size_t kLimbDigits = 9;

// The digits as limbs, the least significant first.
std::vector<std::uint64_t> limbsOf(std::string_view digits)
{
    std::vector<std::uint64_t> limbs;
    limbs.reserve(digits.size() / kLimbDigits + 1);
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > kLimbDigits ? end - kLimbDigits : 0;
        std::uint64_t limb = 0;
        for (std::size_t i = begin; i < end; ++i)
            limb = limb * 10 + std::uint64_t(digits[i] - '0');
        limbs.push_back(limb);
        end = begin;
    }
    return limbs;
}

// The digits of limbs, the most significant first, leading zeros kept.
std::string digitsOf(const std::vector<std::uint64_t> &limbs)
{
    std::string digits(limbs.size() * kLimbDigits, '0');
    std::size_t at = digits.size();
    for (std::uint64_t limb : limbs) {
        for (std::size_t i = 0; i < kLimbDigits; ++i, limb /= 10)
            digits[--at] = char('0' + limb % 10);
    }
    return digits;
}

// digits × 10^exponent, made into the form a Decimal keeps.
Decimal normalised(bool negative, std::string_view digits, std::int64_t exponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = digits.find_last_not_of('0');
    Decimal value;
    value.negative = negative;
    value.digits = std::string(digits.substr(first, last + 1 - first));
    value.point = std::int64_t(digits.size() - first) + exponent;
    return value;
}

// The integer way: a text of up to 19 significant digits is an unsigned
// 64-bit significand, the product of two a 128-bit one.
__extension__ using Wide = unsigned __int128; // -Wpedantic: a compiler extension

struct Small
{
    bool negative = false;
    std::uint64_t significand = 0; // below 10^19
    std::int64_t exponent = 0;
};

std::optional<Small> smallOf(std::string_view text)
{
    const std::optional<numbertext::Parts> parts = numbertext::parts(text);
    Small value;
    value.negative = parts->negative;
    int digits = 0;
    for (const std::string_view part : {parts->whole, parts->fraction}) {
        for (const char c : part) {
            if (value.significand == 0 && c == '0')
                continue; // a leading zero
            if (++digits > 19)
                return std::nullopt;
            value.significand = value.significand * 10 + std::uint64_t(c - '0');
        }
    }
    value.exponent = -std::int64_t(parts->fraction.size());
    return value;
}

struct WideProduct
{
    int sign = 0;
    Wide significand = 0;
    std::int64_t exponent = 0;
};

WideProduct wideProduct(const Small &a, const Small &b)
{
    WideProduct product;
    product.significand = Wide(a.significand) * b.significand;
    product.sign = product.significand == 0 ? 0 : a.negative != b.negative ? -1 : 1;
    product.exponent = a.exponent + b.exponent;
    return product;
}

// p × 10^e against q × 10^f, both at least 1: the one with the higher
// exponent is scaled up until the other is reached, or until it is so large
// that the other, below 2^128, cannot be.
int compareMagnitudes(Wide p, std::int64_t e, Wide q, std::int64_t f)
{
    if (e < f)
        return -compareMagnitudes(q, f, p, e);
    constexpr Wide kLargest = ~Wide(0);
    for (; e > f; --e) {
        if (p > q || p > kLargest / 10)
            return 1;
        p *= 10;
    }
    return p < q ? -1 : p > q ? 1 : 0;
}

// The exact value of a number text that reads.
Decimal read(std::string_view text)
{
    const std::optional<numbertext::Parts> parts = numbertext::parts(text);
    std::string digits(parts->whole);
    digits += parts->fraction;
    return normalised(parts->negative, digits, -std::int64_t(parts->fraction.size()));
}

// The exact product.
Decimal product(const Decimal &a, const Decimal &b)
{
    if (a.isZero() || b.isZero())
        return {};
    const std::vector<std::uint64_t> x = limbsOf(a.digits);
    const std::vector<std::uint64_t> y = limbsOf(b.digits);
    std::vector<std::uint64_t> limbs(x.size() + y.size(), 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.size(); ++j) {
            // at most (10^9 - 1) + (10^9 - 1)^2 + (10^9 - 1) < 10^18
            const std::uint64_t sum = limbs[i + j] + x[i] * y[j] + carry;
            limbs[i + j] = sum % kLimbBase;
            carry = sum / kLimbBase;
        }
        limbs[i + y.size()] = carry;
    }
    // a.digits × b.digits × 10^(a.point - |a.digits| + b.point - |b.digits|)
    const std::int64_t exponent =
        a.point - std::int64_t(a.digits.size()) + b.point - std::int64_t(b.digits.size());
    return normalised(a.negative != b.negative, digitsOf(limbs), exponent);
}

// -1, 0 or 1 as a is less than, equal to or greater than b.
int compare(const Decimal &a, const Decimal &b)
{
    const int signA = a.isZero() ? 0 : a.negative ? -1 : 1;
    const int signB = b.isZero() ? 0 : b.negative ? -1 : 1;
    if (signA != signB || signA == 0)
        return signA < signB ? -1 : signA > signB ? 1 : 0;
    // Of two magnitudes the one with the higher leading place is larger;
    // with the same place, the digits decide as texts do, since neither
    // ends in a zero.
    int magnitude = a.point < b.point ? -1 : a.point > b.point ? 1 : 0;
    if (magnitude == 0) {
        const int digits = a.digits.compare(b.digits);
        magnitude = digits < 0 ? -1 : digits > 0 ? 1 : 0;
    }
    return signA * magnitude;
}

} // namespace

int compareProducts(std::string_view a, std::string_view b, std::string_view c, std::string_view d)
{
    const std::optional<Small> sa = smallOf(a);
    const std::optional<Small> sb = smallOf(b);
    const std::optional<Small> sc = smallOf(c);
    const std::optional<Small> sd = smallOf(d);
    if (sa && sb && sc && sd) {
        const WideProduct left = wideProduct(*sa, *sb);
        const WideProduct right = wideProduct(*sc, *sd);
        if (left.sign != right.sign || left.sign == 0)
            return left.sign < right.sign ? -1 : left.sign > right.sign ? 1 : 0;
        return left.sign
               * compareMagnitudes(left.significand, left.exponent, right.significand,
                                   right.exponent);
    }
    return compare(product(read(a), read(b)), product(read(c), read(d)));
}

bool isZero(std::string_view text)
{
    const std::optional<numbertext::Parts> parts = numbertext::parts(text);
    return parts->whole.find_first_not_of('0') == std::string_view::npos
           && parts->fraction.find_first_not_of('0') == std::string_view::npos;
}

} // namespace decimal
