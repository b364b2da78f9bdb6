// Typed reads and writes in memory, and exact round trips of awkward values through the file.
#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/prefs/prefs_store.h"
#include "prefs_support.h"

namespace rv {
namespace {

using test::QuietLog;
using test::TempDir;

// Writes typed values and reads them back, first in a store that has no file and then through a
// save and reopen. The parameterised test sets one value and asks for it through all three
// getters, so a match and two mismatches are checked per type. Other tests cover warnings,
// replacement, key order and text formatting. The file test saves a list of difficult keys and
// values in one store and compares them in a second one, using a float comparison of its own
// because == is wrong for NaN and signed zero.
struct TypedCase {
    const char* name;
    PrefValue written;
};

class TypedReads : public ::testing::TestWithParam<TypedCase> {};

// Each getter returns the value only for its own type; the others, and a missing key, give
// the caller's default.
TEST_P(TypedReads, OnlyTheMatchingTypeReadsTheValue) {
    // Never opened: setters and getters work on memory alone.
    PrefsStore store;
    const PrefValue& v = GetParam().written;
    // A variant holds one alternative at a time, so exactly one of these three setters runs.
    if (auto* i = std::get_if<std::int32_t>(&v)) store.setInt("k", *i);
    if (auto* f = std::get_if<float>(&v)) store.setFloat("k", *f);
    if (auto* s = std::get_if<std::string>(&v)) store.setString("k", *s);

    PrefType type = prefTypeOf(v);
    EXPECT_EQ(store.getInt("k", -7), type == PrefType::Int ? std::get<std::int32_t>(v) : -7);
    EXPECT_EQ(store.getFloat("k", 2.5f), type == PrefType::Float ? std::get<float>(v) : 2.5f);
    EXPECT_EQ(store.getString("k", "dflt"), type == PrefType::String ? std::get<std::string>(v) : "dflt");
    EXPECT_EQ(store.getInt("k"), type == PrefType::Int ? std::get<std::int32_t>(v) : 0);
    EXPECT_EQ(store.getFloat("k"), type == PrefType::Float ? std::get<float>(v) : 0.f);
    EXPECT_EQ(store.getString("k"), type == PrefType::String ? std::get<std::string>(v) : "");
    // The mismatched reads above must leave the stored value and its type as they were.
    EXPECT_TRUE(store.hasKey("k"));
    ASSERT_TRUE(store.value("k").has_value());
    EXPECT_EQ(prefTypeOf(*store.value("k")), type);
}

INSTANTIATE_TEST_SUITE_P(Types, TypedReads,
                         ::testing::Values(TypedCase{"Int", std::int32_t{42}}, TypedCase{"Float", 1.25f},
                                           TypedCase{"String", std::string("hello")}),
                         [](const auto& test) { return std::string(test.param.name); });

// A value of the wrong type under a game key (an edited store) reads as the default, and says
// so once per key.
TEST(PrefsStoreMemory, WrongTypeReadIsWarnedOncePerKey) {
    TempDir dir;
    QuietLog q;
    PrefsStore store;
    // The log reaches the store through open(), so this test needs a file although it never saves.
    ASSERT_TRUE(store.open(dir.file("prefs.sqlite"), q.log));
    store.setString("Amount", "lots");
    store.setInt("Sound", 1);
    EXPECT_EQ(store.getInt("Amount", 5), 5);
    // The second mismatched read of "Amount" uses another default but adds no warning. Four reads
    // therefore leave two lines, and the missing key adds none.
    EXPECT_EQ(store.getInt("Amount"), 0);
    EXPECT_EQ(store.getString("Sound", "x"), "x");
    EXPECT_EQ(store.getInt("Missing", 3), 3);
    EXPECT_EQ(q.warnings,
              (std::vector<std::string>{
                  "prefs: \"Amount\" holds a value of type string where an int is read; the default is used",
                  "prefs: \"Sound\" holds a value of type int where a string is read; the default is used"}));
}

TEST(PrefsStoreMemory, MissingKeyReadsAsDefault) {
    PrefsStore store;
    EXPECT_FALSE(store.hasKey("nope"));
    EXPECT_EQ(store.getInt("nope"), 0);
    EXPECT_EQ(store.getInt("nope", 5), 5);
    EXPECT_EQ(store.getFloat("nope", -1.5f), -1.5f);
    EXPECT_EQ(store.getString("nope", "x"), "x");
    EXPECT_FALSE(store.value("nope").has_value());
}

TEST(PrefsStoreMemory, WritingAnotherTypeReplacesTheValue) {
    PrefsStore store;
    store.setInt("k", 3);
    store.setString("k", "three");
    // A key has one slot whatever the type, so the string has displaced the int and the int getter
    // falls back.
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_EQ(store.getString("k"), "three");
    store.setFloat("k", 3.f);
    EXPECT_EQ(store.getString("k", "gone"), "gone");
    EXPECT_EQ(store.getFloat("k"), 3.f);
    EXPECT_EQ(store.keys(), std::vector<std::string>{"k"});
}

TEST(PrefsStoreMemory, KeysAreSortedAndListWithTheirTypes) {
    PrefsStore store;
    store.setString("b", "two");
    store.setInt("a", 1);
    store.setFloat("C", 0.1f);
    store.setInt("aa", -2);
    // Order is by byte value, not alphabetical: 'C' (0x43) comes before 'a' (0x61), and "a" before
    // the longer "aa".
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"C", "a", "aa", "b"}));

    std::vector<std::string> listing;
    for (const auto& key : store.keys()) {
        PrefValue v = *store.value(key);
        listing.push_back(key + " " + prefTypeName(prefTypeOf(v)) + " " + formatPrefValue(v));
    }
    // 0.1f is really about 0.100000001, so the listing expects the short text and not the full
    // expansion.
    EXPECT_EQ(listing, (std::vector<std::string>{"C float 0.1", "a int 1", "aa int -2", "b string two"}));
}

TEST(PrefsValue, FormatsSpecialFloats) {
    EXPECT_EQ(formatPrefValue(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(formatPrefValue(-std::numeric_limits<float>::infinity()), "-inf");
    // 2 to the power 24 must print in full, without an exponent or lost digits.
    EXPECT_EQ(formatPrefValue(16777216.f), "16777216");
    EXPECT_EQ(formatPrefValue(std::int32_t{INT32_MIN}), "-2147483648");
}

// Treats two NaNs as the same value, since NaN never equals itself under ==, and a NaN and a
// number as different.
bool sameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);  // tells -0 from +0
}

// Values that tend to get mangled on the way to a database and back.
TEST(PrefsStoreFile, AwkwardValuesRoundTripExactly) {
    // Keys must stay distinct, because the list's size is later compared with the number of keys
    // and rows. 16777217.f is rounded to 16777216 when compiled, a whole number that must still
    // come back as a float. The entries with quotes and SQL, as keys and as values, would break a
    // statement built by pasting text together.
    const std::vector<std::pair<std::string, PrefValue>> cases = {
        {"int max", std::int32_t{INT32_MAX}},
        {"int min", std::int32_t{INT32_MIN}},
        {"int zero", std::int32_t{0}},
        {"float tenth", 0.1f},
        {"float max", FLT_MAX},
        {"float lowest", -FLT_MAX},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"float minus zero", -0.0f},
        {"float inf", std::numeric_limits<float>::infinity()},
        {"float -inf", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"float not int", 16777217.f},
        {"string empty", std::string()},
        {"string unicode", std::string("Grüße, 日本語, emoji \xF0\x9F\xA7\xBD, \xE2\x80\x8B zero width")},
        {"string long", std::string(2'000'000, 'x') + "end"},
        {"string quotes", std::string("it's \"quoted\" `too` \\ back")},
        {"string sql", std::string("'); DROP TABLE prefs;--")},
        {"string lines", std::string("line1\nline2\r\n\ttab")},
        {"'); DROP TABLE prefs;--", std::string("key is sql")},
        {"ключ 🔑 \"quoted\"", std::int32_t{7}},
        {"", std::string("empty key")},
        {"123", std::string("456")},
    };
    TempDir dir;
    QuietLog log;
    {
        // This store is gone before the next one opens, so the values compared below can only have
        // come from the file.
        PrefsStore store;
        ASSERT_TRUE(store.open(dir.file("prefs.sqlite"), log.log));
        for (const auto& [key, v] : cases) {
            if (auto* i = std::get_if<std::int32_t>(&v)) store.setInt(key, *i);
            if (auto* f = std::get_if<float>(&v)) store.setFloat(key, *f);
            if (auto* s = std::get_if<std::string>(&v)) store.setString(key, *s);
        }
        ASSERT_TRUE(store.save());
    }
    PrefsStore store;
    ASSERT_TRUE(store.open(dir.file("prefs.sqlite"), log.log));
    EXPECT_EQ(store.keys().size(), cases.size());
    for (const auto& [key, v] : cases) {
        SCOPED_TRACE(key);
        std::optional<PrefValue> got = store.value(key);
        ASSERT_TRUE(got.has_value());
        // Fatal on a mismatch, because std::get<float> below would throw if the loaded value had
        // another type.
        ASSERT_EQ(prefTypeOf(*got), prefTypeOf(v));
        if (auto* f = std::get_if<float>(&v)) EXPECT_TRUE(sameFloat(std::get<float>(*got), *f));
        else EXPECT_TRUE(*got == v);
    }
    EXPECT_TRUE(log.errors.empty());
    // Counting from outside confirms that the table is still there and holds one row per case.
    EXPECT_EQ(test::rawSql(dir.file("prefs.sqlite"), "SELECT count(*) FROM prefs"), std::to_string(cases.size()));
}

}  // namespace
}  // namespace rv
