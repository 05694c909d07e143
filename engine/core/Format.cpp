/*
 * Turns numbers into text with the C printf family and fills numbered placeholders in patterns.
 * The functions share no state, and each returns a new string or number.
 */
#include "engine/core/Format.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Rounding.h"

namespace engine::fmt {

// The width counts digits only, with the minus sign added in front: Pad(-7, 2) gives "-07".
std::string Pad(long long value, int width) {
    char buf[32];
    if (value < 0) {
        std::snprintf(buf, sizeof buf, "-%0*lld", width, -value);
    } else {
        std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    }
    return buf;
}

std::string Fixed(double value, int decimals) {
    char buf[64];
    // printf treats a negative precision as missing and prints six decimals, hence the clamp to 0.
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, value);
    return buf;
}

template <class F>
static std::string ShortestImpl(F value, int maxDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        // Narrowing to F lets 0.1f match at one digit, although its widened double differs from
        // 0.1.
        F back = static_cast<F>(std::strtod(buf, nullptr));
        if (back == value) break;
    }
    return buf;
}

std::string Shortest(float value) {
    // Nine digits always round-trip a float, and 17 a double.
    return ShortestImpl(value, 9);
}
std::string Shortest(double value) {
    return ShortestImpl(value, 17);
}

std::string Significant(double value, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    return buf;
}

long long RoundHalfEven(double value) {
    return tovani::base::RoundHalfEvenToLong(value);
}

std::string Thousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<size_t>(i)];
        // A comma follows when the digits left are a multiple of three: in 12345, after the 2.
        if ((n - i - 1) % 3 == 0 && i != n - 1) out += ',';
    }
    return value < 0 ? "-" + out : out;
}

std::string Substitute(std::string pattern, std::initializer_list<std::string> args) {
    int i = 0;
    for (const std::string& a : args) {
        std::string key = "{" + std::to_string(i++) + "}";
        // Resuming past the inserted text stops an argument containing its own key from looping
        // forever.
        for (size_t pos = pattern.find(key); pos != std::string::npos;
             pos = pattern.find(key, pos + a.size()))
            pattern.replace(pos, key.size(), a);
    }
    return pattern;
}

}  // namespace engine::fmt
