// The JSON readers, above all the lenient one on the texts the word game's
// own writer produces (no escaping, bare True/False, raw U+0000).
#include <gtest/gtest.h>

#include <random>

#include "engine/services/Json.h"

using engine::Json;
using engine::JsonArray;
using engine::JsonBool;
using engine::JsonFloat;
using engine::JsonInt;
using engine::JsonString;
using engine::ParseJson;
using engine::ParseJsonLenient;

namespace {

// A save file exactly as the word game writes it: no white space, strings
// unescaped, booleans as True/False, an empty cell as a raw U+0000.
std::string WordGameSave() {
    // Built from a count and a character, because a literal holding only U+0000 would count as
    // empty when appended to a std::string. Appending this object keeps the byte, so the empty
    // cells in tileLetters really hold one character.
    const std::string nul(1, '\0');
    return "{\"currentHints\":3,\"activeCategory\":\"Fruit 2\",\"activeLevelIndex\":0,"
           "\"ActiveDailyPuzzleIndex\":-1,\"NextDailyPuzzleAt\":\"20240105\","
           "\"savedBoardStates\":[{\"wordBoardId\":\"Fruit_2_0\",\"wordBoardSize\":2,"
           "\"nextHintIndex\":1,\"words\":[\"FIG\",\"PEAR\"],\"foundWords\":[True,False],"
           "\"tileStates\":[0,1,2,0],\"tileLetters\":[\"F\",\"" +
           nul + "\",\"G\",\"" + nul +
           "\"],\"hintLetters\":[\"0,1\",\"1,0\"]},"
           "{\"wordBoardId\":\"DailyPuzzle_3\",\"wordBoardSize\":1,\"nextHintIndex\":0,"
           "\"words\":[\"A\"],\"foundWords\":[false],\"tileStates\":[1],\"tileLetters\":[\"A\"],"
           "\"hintLetters\":[]}],"
           "\"completedLevels\":[\"Fruit_2_1\",\"Animals_0\"]}";
}

}  // namespace

TEST(LenientJson, ReadsTheWordGameSaveFile) {
    auto parsed = ParseJsonLenient(WordGameSave());
    ASSERT_TRUE(parsed) << parsed.Error();
    const Json& save = *parsed;
    EXPECT_EQ(JsonInt(save, "currentHints"), 3);
    EXPECT_EQ(JsonString(save, "activeCategory"), "Fruit 2");
    EXPECT_EQ(JsonInt(save, "ActiveDailyPuzzleIndex"), -1);
    EXPECT_EQ(JsonString(save, "NextDailyPuzzleAt"), "20240105");
    const Json& boards = JsonArray(save, "savedBoardStates");
    ASSERT_EQ(boards.size(), 2u);
    const Json& b = boards[0];
    EXPECT_EQ(JsonString(b, "wordBoardId"), "Fruit_2_0");
    // Comparing with strictly parsed standard text shows that True and False became JSON booleans;
    // strings with those words would not be equal.
    EXPECT_EQ(JsonArray(b, "foundWords"), Json::parse("[true,false]"));
    EXPECT_EQ(JsonArray(b, "tileStates"), Json::parse("[0,1,2,0]"));
    const Json& letters = JsonArray(b, "tileLetters");
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[0].get<std::string>(), "F");
    // An empty cell must stay a one-character string holding U+0000. The expected value is built
    // with a length, since a plain literal would compare as an empty string.
    EXPECT_EQ(letters[1].get<std::string>(), std::string(1, '\0'));
    EXPECT_EQ(letters[3].get<std::string>().size(), 1u);
    EXPECT_EQ(JsonArray(b, "hintLetters")[1].get<std::string>(), "1,0");
    EXPECT_TRUE(JsonArray(boards[1], "hintLetters").empty());
    EXPECT_EQ(JsonArray(save, "completedLevels").size(), 2u);
    // The strict reader refuses the same text: the leniency is what reads it.
    EXPECT_FALSE(ParseJson(WordGameSave()));
}

TEST(LenientJson, AcceptsBareWordsInAnyCaseAndRawControlCharacters) {
    // The compiler turns \t, \n and \x01 into real control bytes here, so the reader meets them
    // raw inside the strings, where standard JSON demands escapes.
    auto parsed =
        ParseJsonLenient("[TRUE,tRuE,FALSE,False,NULL,Null,\"tab\there\",\"line\nfeed\x01\"]");
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ((*parsed)[0], true);
    EXPECT_EQ((*parsed)[1], true);
    EXPECT_EQ((*parsed)[3], false);
    EXPECT_TRUE((*parsed)[5].is_null());
    EXPECT_EQ((*parsed)[6], "tab\there");
    EXPECT_EQ((*parsed)[7], "line\nfeed\x01");
}

TEST(LenientJson, BackslashesThatStartNoEscapeAreKept) {
    auto parsed = ParseJsonLenient(R"(["C:\dir\x", "a\nb", "\u00e9", "q\"q", "\\"])");
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ((*parsed)[0], "C:\\dir\\x");
    EXPECT_EQ((*parsed)[1], "a\nb");
    EXPECT_EQ((*parsed)[2], "\xC3\xA9");
    EXPECT_EQ((*parsed)[3], "q\"q");
    EXPECT_EQ((*parsed)[4], "\\");
}

TEST(Json, BothReadersTakeStandardJson) {
    const std::string crossword =
        R"({"savedCrosswords":[{"key":"s1_0","sectionUniqueId":"s1","levelIndex":0,"showIncorrect":true,"timer":12.5,"completed":false,"setCharacters":"0,1,A"}],"savedCompletedCount":[{"key":"s1","count":2}],"savedCompletedTimes":[{"key":"s1_1","time":61.0}],"savedActiveCrosswordKey":""})";
    // Each pass holds its own copy of one reader's result, and the same checks run on both, so the
    // leniency may not change how standard text is read.
    for (auto parsed : {ParseJson(crossword), ParseJsonLenient(crossword)}) {
        ASSERT_TRUE(parsed) << parsed.Error();
        const Json& c = JsonArray(*parsed, "savedCrosswords")[0];
        // 12.5 has an exact binary form, so plain equality is enough and no tolerance is needed.
        EXPECT_EQ(JsonFloat(c, "timer"), 12.5f);
        EXPECT_TRUE(JsonBool(c, "showIncorrect"));
        EXPECT_EQ(JsonInt(JsonArray(*parsed, "savedCompletedCount")[0], "count"), 2);
        EXPECT_EQ(JsonFloat(JsonArray(*parsed, "savedCompletedTimes")[0], "time"), 61.f);
    }
    auto level = ParseJsonLenient(R"({"n":[[0,1,-2.5e3]],"b":1E2})");
    ASSERT_TRUE(level) << level.Error();
    // The third element of the inner array: -2.5 times 10 to the power 3.
    EXPECT_EQ((*level)["n"][0][2], -2500.0);
}

TEST(Json, MalformedTextsYieldErrorValues) {
    // Arrays opened 100000 levels deep and never closed: the readers must return an error value
    // and not run out of stack.
    const std::string deep(100000, '[');
    // The last three texts carry a NUL and are given their byte length, 7, 6 and 10. Without it
    // the string would end at the NUL, and the last one would shrink to {}, which is valid JSON.
    // With it, the readers must look past the NUL and refuse what follows.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "[1,2",
        "{\"a\":tru}",
        "{\"a\":Yes}",
        "{\"a\":Truex}",
        "\"unterminated",
        "{\"a\":\"open",
        "{\"a\":1}}",
        "[1]x",
        "\"\xff\xfe\"",
        "nan",
        "[Infinity]",
        "{a:1}",
        "[1,]",
        deep,
        "[\"\\u12\"]",
        "[\"\\ud800\"]",
        std::string("[1,\0 2]", 7),
        std::string("[1]\0[2", 6),
        std::string("{}\0garbage", 10),
    };
    for (const std::string& text : cases) {
        // Cut to 30 characters so that a failure on the deeply nested text does not print all of
        // it.
        SCOPED_TRACE(text.substr(0, 30));
        auto lenient = ParseJsonLenient(text);
        EXPECT_FALSE(lenient);
        EXPECT_FALSE(lenient.Error().empty());
        EXPECT_FALSE(ParseJson(text));
    }
}

TEST(Json, RandomDamageToASaveNeverCrashes) {
    const std::string save = WordGameSave();
    // A fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 rng(99);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = save;
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // The remainder keeps the position inside the text, which must not be empty here, as
            // the divisor would be zero.
            size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0:
                    text[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    // Removes 1 to 8 bytes; erase stops at the end of the text if fewer are left.
                    text.erase(at, 1 + rng() % 8);
                    break;
                default:
                    text.resize(at);
                    break;
            }
            // Erasing or cutting at position 0 can leave nothing to edit. Only the edit loop ends
            // here; the empty text still goes to the reader below.
            if (text.empty()) break;
        }
        auto parsed = ParseJsonLenient(text);
        accepted += parsed.IsOk();
        if (!parsed) {
            EXPECT_FALSE(parsed.Error().empty());
        }
    }
    // Some damage still leaves valid JSON (a changed digit); most does not.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 3000);
}

TEST(Json, LookupsFallBackToTheDefault) {
    Json o = Json::parse(R"({"i":7,"f":2.0,"h":2.5,"big":9999999999,"s":"x","b":true,"a":[1]})");
    EXPECT_EQ(JsonInt(o, "i"), 7);
    // A float with a whole value is read as an int, but 2.5 on the next line gives the default and
    // is not rounded.
    EXPECT_EQ(JsonInt(o, "f"), 2);
    EXPECT_EQ(JsonInt(o, "h", -1), -1);
    // 9999999999 is above 2147483647, the largest 32-bit int, so the default comes back instead of
    // a wrapped number.
    EXPECT_EQ(JsonInt(o, "big", -1), -1);
    EXPECT_EQ(JsonInt(o, "s", -1), -1);
    EXPECT_EQ(JsonInt(o, "missing", 4), 4);
    EXPECT_EQ(JsonFloat(o, "i"), 7.f);
    EXPECT_EQ(JsonFloat(o, "s", 1.5f), 1.5f);
    EXPECT_EQ(JsonString(o, "i", "d"), "d");
    // A number is not taken as a truth value: 7 yields the default, false.
    EXPECT_FALSE(JsonBool(o, "i"));
    EXPECT_TRUE(JsonBool(o, "b"));
    EXPECT_TRUE(JsonArray(o, "s").empty());
    EXPECT_EQ(JsonArray(o, "a").size(), 1u);
    // A lookup in something other than an object, here an array and then a null value, also falls
    // back instead of failing.
    EXPECT_EQ(JsonInt(Json::array({1, 2}), "i", 3), 3);
    EXPECT_TRUE(JsonArray(Json(), "a").empty());
}

TEST(Json, WriterNeverThrowsOnBadText) {
    // The byte FF can't occur in UTF-8, so this name has no direct JSON form.
    Json o = {{"name", std::string("bad \xff byte")}, {"n", 1}};
    std::string text = engine::WriteJson(o);
    EXPECT_NE(text.find("\"n\":1"), std::string::npos);
    // The strict reader refuses invalid UTF-8, as the malformed texts above show, so the writer
    // must have dealt with the bad byte.
    EXPECT_TRUE(ParseJson(text));
}
