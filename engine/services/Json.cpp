/*
 * Parses JSON strictly or leniently, writes it, and reads typed members with defaults. Both
 * parsers run Scan first, which limits the nesting depth and, in lenient mode, also produces a
 * standard-form copy; nlohmann-json then parses the original or that copy. Scan is not a
 * validator: grammar errors it passes over are left to the library. The typed getters share Member
 * for the lookup and differ in which value types they accept.
 */
#include "engine/services/Json.h"

#include <cmath>
#include <exception>
#include <limits>

namespace engine {
namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters that may follow a backslash in JSON. For 'u' the four hex digits are not checked
// here; the parser refuses a bad sequence later.
bool IsEscapeChar(char c) {
    switch (c) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
        case 'u':
            return true;
        default:
            return false;
    }
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Keeps error messages short: a 30-byte word is cut to its first 24 bytes plus "...".
std::string Shorten(std::string_view s) {
    constexpr size_t kMax = 24;
    return s.size() <= kMax ? std::string(s) : std::string(s.substr(0, kMax)) + "...";
}

// Walks the text once: checks the nesting depth and, when lenient, rewrites
// what the strict parser would refuse into its standard form. With out ==
// nullptr only the depth is checked. Returns an error text, empty when fine.
std::string Scan(std::string_view text, bool lenient, std::string* out) {
    static constexpr char kHex[] = "0123456789abcdef";
    auto emit = [&](std::string_view s) {
        if (out != nullptr) out->append(s);
    };
    int depth = 0;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        if (c == '"') {
            size_t start = i++;
            bool closed = false;
            // Strict mode only skips the string, so that brackets inside it do not count as
            // nesting. A backslash skips two bytes, which steps over an escaped quote; if that
            // runs past the end, the string is reported as unterminated.
            if (!lenient) {
                while (i < n) {
                    if (text[i] == '\\') {
                        i += 2;
                    } else if (text[i++] == '"') {
                        closed = true;
                        break;
                    }
                }
                if (!closed) return "unterminated string";
                continue;
            }
            emit("\"");
            while (i < n) {
                const char s = text[i];
                if (s == '"') {
                    emit("\"");
                    ++i;
                    closed = true;
                    break;
                }
                if (s == '\\') {
                    // A valid escape is copied as a pair, so an escaped quote does not end the
                    // string. Otherwise only the backslash is consumed and doubled: in "a\game"
                    // the \g becomes \\g, with the g copied on the next round.
                    if (i + 1 < n && IsEscapeChar(text[i + 1])) {
                        emit(text.substr(i, 2));
                        i += 2;
                    } else {
                        emit("\\\\");
                        ++i;
                    }
                    continue;
                }
                const auto u = static_cast<unsigned char>(s);
                if (u < 0x20) {
                    const char esc[] = {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 15]};
                    emit(std::string_view(esc, sizeof esc));
                } else {
                    emit(text.substr(i, 1));
                }
                ++i;
            }
            if (!closed) return "unterminated string starting at offset " + std::to_string(start);
        } else if (c == '\0') {
            // nlohmann-json takes a NUL byte for the end of the text and would
            // silently ignore whatever follows it.
            return "NUL character outside a string at offset " + std::to_string(i);
        } else if (IsDigit(c) || c == '-') {
            // Takes the whole run without checking its form, so that the e in 1e5 is not mistaken
            // for a word. The parser refuses nonsense such as 1-2.
            size_t start = i;
            while (i < n && (IsDigit(text[i]) || text[i] == '-' || text[i] == '+' ||
                             text[i] == '.' || text[i] == 'e' || text[i] == 'E')) {
                ++i;
            }
            emit(text.substr(start, i - start));
        } else if (IsLetter(c) && lenient) {
            // Digits and underscores belong to the word, so true1 is refused as a whole rather
            // than split. True becomes true; NaN is an error.
            size_t start = i;
            while (i < n && (IsLetter(text[i]) || IsDigit(text[i]) || text[i] == '_')) ++i;
            std::string word = Lower(text.substr(start, i - start));
            if (word != "true" && word != "false" && word != "null") {
                return "unexpected word '" + Shorten(text.substr(start, i - start)) +
                       "' at offset " + std::to_string(start);
            }
            emit(word);
        } else {
            if (c == '[' || c == '{') {
                // 512 open levels pass and the 513th is refused. Bracket kinds are not matched,
                // and a surplus closing bracket leaves the depth at 0; both are left to the
                // parser.
                if (++depth > kMaxJsonDepth)
                    return "nesting deeper than " + std::to_string(kMaxJsonDepth);
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
            emit(text.substr(i, 1));
            ++i;
        }
    }
    return {};
}

// Turns the library's exceptions into a failed Result carrying their message.
Result<Json> ParseChecked(std::string_view text) {
    try {
        return Result<Json>::Ok(Json::parse(text.begin(), text.end()));
    } catch (const std::exception& e) {
        return Result<Json>::Fail(e.what());
    }
}

// Null for a missing key and for anything that is not an object. The pointer leads into `object`,
// so it is valid only while that value lives unchanged.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
    if (std::string error = Scan(text, false, nullptr); !error.empty()) {
        return Result<Json>::Fail(error);
    }
    return ParseChecked(text);
}

// Offsets in Scan's errors refer to the original text, those in the parser's errors to the
// rewritten one, which can be longer: one raw control byte grows to six.
Result<Json> ParseJsonLenient(std::string_view text) {
    std::string rewritten;
    try {
        rewritten.reserve(text.size() + 16);
    } catch (const std::exception& e) {
        return Result<Json>::Fail(e.what());
    }
    if (std::string error = Scan(text, true, &rewritten); !error.empty()) {
        return Result<Json>::Fail(error);
    }
    return ParseChecked(rewritten);
}

// An empty result means failure, since even a null value is written as text.
std::string WriteJson(const Json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return {};
    }
}

int JsonInt(const Json& object, std::string_view key, int def) {
    const Json* v = Member(object, key);
    if (v == nullptr) return def;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // Must come before the signed test, which is also true for unsigned values:
    // 18446744073709551615 read as int64 would be -1 and look in range.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(kMax) ? static_cast<int>(u) : def;
    }
    if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        return (i >= kMin && i <= kMax) ? static_cast<int>(i) : def;
    }
    if (v->is_number_float()) {
        double d = v->get<double>();
        // The range is checked before the cast, as casting an out-of-range double is undefined.
        // 3.0 gives 3; 3.5 and 1e10 give the default.
        if (std::isfinite(d) && d == std::floor(d) && d >= kMin && d <= kMax) {
            return static_cast<int>(d);
        }
    }
    return def;
}

// Takes integers as well as floats; going through double and then float can round large values.
float JsonFloat(const Json& object, std::string_view key, float def) {
    const Json* v = Member(object, key);
    return (v != nullptr && v->is_number()) ? static_cast<float>(v->get<double>()) : def;
}

bool JsonBool(const Json& object, std::string_view key, bool def) {
    const Json* v = Member(object, key);
    return (v != nullptr && v->is_boolean()) ? v->get<bool>() : def;
}

std::string JsonString(const Json& object, std::string_view key, std::string_view def) {
    const Json* v = Member(object, key);
    return (v != nullptr && v->is_string()) ? v->get<std::string>() : std::string(def);
}

// Returns a reference into `object` or to one shared empty array, so a found array must not be
// used after `object` is gone.
const Json& JsonArray(const Json& object, std::string_view key) {
    static const Json kEmpty = Json::array();
    const Json* v = Member(object, key);
    return (v != nullptr && v->is_array()) ? *v : kEmpty;
}

}  // namespace engine
