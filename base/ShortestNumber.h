// The shortest text that reads back as the same number, as std::to_chars
// writes it without a format ("0.1", "150", "1e+20"), for standard
// libraries whose floating-point to_chars is missing: the fewest significant
// digits that round-trip, then the plain or the exponent form, whichever is
// shorter (the plain one on a tie; a whole number's plain form is its exact
// value, "12345678901234567168").
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tovani::base {

namespace shortest_detail {

template <class T>
T ReadBack(const char* s) {
    if constexpr (sizeof(T) == sizeof(float)) {
        return std::strtof(s, nullptr);
    } else {
        return static_cast<T>(std::strtod(s, nullptr));
    }
}

template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char sci[48];
    const int maxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        if (ReadBack<T>(sci) == value) break;
    }
    // sci is "[-]d[.ddd]e±XX": split it into sign, digits and exponent.
    std::string s = sci;
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    // The exponent form, as printf's %e writes it (at least two exponent digits).
    std::string expForm = digits.substr(0, 1);
    if (digits.size() > 1) expForm += "." + digits.substr(1);
    char expText[8];
    std::snprintf(expText, sizeof expText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    expForm += expText;
    // The plain form: the digits with the point moved, padded with zeros.
    std::string plain;
    const int n = static_cast<int>(digits.size());
    if (exponent < 0) {
        plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= n) {
        // A whole number: the plain form spells its exact value (as printf's
        // %.0f does), which past 2^53 is not the short digits and zeros.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(negative ? -value : value));
        plain = whole;
    } else {
        plain = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<size_t>(exponent + 1));
    }
    const std::string& best = plain.size() <= expForm.size() ? plain : expForm;
    return negative ? "-" + best : best;
}

// The fewest digits after the point that read back as the same number, as
// to_chars with chars_format::fixed writes it ("0.1", "2.5", "150").
template <class T>
std::string ShortestFixed(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[400];
    for (int decimals = 0; decimals < 1100; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
        if (ReadBack<T>(buf) == value) break;
    }
    return buf;
}

}  // namespace shortest_detail

inline std::string ShortestNumber(double value) { return shortest_detail::Shortest(value); }
inline std::string ShortestNumber(float value) { return shortest_detail::Shortest(value); }
inline std::string ShortestFixedNumber(float value) { return shortest_detail::ShortestFixed(value); }

}  // namespace tovani::base
