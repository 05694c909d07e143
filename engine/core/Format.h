// Number formatting helpers the games need (the standard library of this
// compiler has no <format>).
#pragma once

#include <string>

namespace engine::fmt {

// Integer padded with zeros to at least `width` digits ("{0:00}" → Pad(7, 2) = "07").
std::string Pad(long long value, int width);
// Fixed decimals ("f1" → Fixed(2.25, 1) = "2.2", half to even on the binary value).
std::string Fixed(double value, int decimals);
// Shortest text that reads back as the same float ("0.1", "2", "1E-05" style
// is not used: plain decimal or exponent as printf %g would give, trimmed).
std::string Shortest(float value);
std::string Shortest(double value);
// Up to `digits` significant digits, trailing zeros dropped (%.7g style).
std::string Significant(double value, int digits);
// Rounding half to even.
long long RoundHalfEven(double value);
// Integer with thousands separators: 12345 → "12,345".
std::string Thousands(long long value);
// Replace every "{0}", "{1}", ... with the given strings.
std::string Substitute(std::string pattern, std::initializer_list<std::string> args);

}  // namespace engine::fmt
