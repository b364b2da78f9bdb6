// The table of texts: every key the code asks for is in it, the pseudo-locale keeps what a
// text needs (placeholders, lines) and grows it, and filling in follows the placeholders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/feel/achievement_list.h"
#include "game/mail/house_cleaned_layout.h"
#include "game/text/texts.h"
#include "platform/render/font_library.h"

namespace rv::game {
namespace {

struct EnglishAfter {
    ~EnglishAfter() { setLocale("en"); }
};

std::set<std::string> tableKeys() {
    std::set<std::string> keys;
    for (const TextEntry& e : englishTexts()) keys.emplace(e.key);
    return keys;
}

// Code points, as the player counts letters.
size_t letters(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        nextCodePoint(s, i);
        ++n;
    }
    return n;
}

TEST(Texts, EveryKeyTheCodeAsksForIsInTheTable) {
    const std::set<std::string> keys = tableKeys();
    // tx("..."), txf("...", and the key tables the code looks up later (awards, letters, task rows).
    const std::regex call(R"re(\btxf?\("([a-z_]+\.[^"]+)")re");
    const std::regex keyLiteral(R"re("((?:award|mail|tasks|house_cleaned|shop)\.[a-z0-9_]+(?:\.[a-z0-9_]+)?)")re");
    size_t seen = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(std::string(RENOVARA_SRC_DIR) + "/src")) {
        const std::string ext = f.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        if (f.path().parent_path().filename() == "text") continue;
        std::ifstream in(f.path());
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string src = ss.str();
        for (const std::regex* r : {&call, &keyLiteral})
            for (auto it = std::sregex_iterator(src.begin(), src.end(), *r); it != std::sregex_iterator(); ++it) {
                ++seen;
                EXPECT_TRUE(keys.count((*it)[1].str())) << f.path().filename() << " asks for " << (*it)[1];
            }
    }
    EXPECT_GT(seen, 100u);  // the scan found the calls at all
}

TEST(Texts, EnglishIsWordForWord) {
    EnglishAfter restore;
    ASSERT_TRUE(setLocale("en"));
    EXPECT_EQ(tx("menu.play"), "PLAY");
    EXPECT_EQ(txf("tasks.trash_row", roomText("Kitchen")), "Kitchen - Throw Away Trash");
    EXPECT_EQ(txf("bucket.question", 50), "Do you want to buy plaster bucket?\nCost: 50");
    EXPECT_EQ(txf("mail.sender_line", ""), "Sender:  ");
    EXPECT_EQ(tx(kAchievements[0].title), "First Bag Out");
    EXPECT_EQ(tx(house_cleaned_layout::kGoOn), "GO ON");
    // A room the table does not know keeps the house file's name; a missing key shows itself.
    EXPECT_EQ(roomText("Attic"), "Attic");
    EXPECT_EQ(tx("no.such.key"), "no.such.key");
}

TEST(Texts, KeysAreUniqueAndLettersHoldNoSlash) {
    std::set<std::string_view> keys;
    for (const TextEntry& e : englishTexts()) {
        EXPECT_TRUE(keys.insert(e.key).second) << "twice: " << e.key;
        // The inbox stores sender, subject and body joined by slashes.
        if (e.key.substr(0, 5) == "mail.") {
            EXPECT_EQ(e.text.find('/'), std::string_view::npos) << e.key;
        }
    }
}

TEST(Texts, FillingIn) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    };
    const Case cases[] = {
        {"{0} / {1}", {"3", "7"}, "3 / 7"},
        {"{1} before {0}", {"a", "b"}, "b before a"},  // a translation may reorder
        {"{0}{0}", {"x"}, "xx"},
        {"{2} missing", {"a"}, "{2} missing"},  // no argument: left for the eye to catch
        {"{{0}} and {0}", {"v"}, "{0} and v"},
        {"open { brace", {}, "open { brace"},
        {"{12345678901234567890}", {"a"}, "{12345678901234567890}"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(formatText(c.pattern, c.args), c.out) << c.pattern;
}

TEST(Texts, PseudoLocaleGrowsMarksAndKeepsPlaceholders) {
    struct Case {
        const char* english;
        const char* pseudo;
    };
    const Case cases[] = {
        {"Plaster", "[Þļàšţéŕ···]"},
        {"{0} / {1}", "[{0} / {1}···]"},
        {"Cost\n{0}", "[Çöšţ··\n{0}·]"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pseudoText(c.english), c.pseudo) << c.english;

    EnglishAfter restore;
    ASSERT_TRUE(setLocale("pseudo"));
    EXPECT_EQ(localeName(), "pseudo");
    for (const TextEntry& e : englishTexts()) {
        const std::string& p = tx(e.key);
        if (e.text.empty()) continue;
        // Every placeholder and line break is still there, in order, and the text is longer.
        const std::regex ph(R"(\{\d+\}|\n)");
        std::string a, b;
        const std::string en(e.text);
        for (auto it = std::sregex_iterator(en.begin(), en.end(), ph); it != std::sregex_iterator(); ++it)
            a += it->str();
        for (auto it = std::sregex_iterator(p.begin(), p.end(), ph); it != std::sregex_iterator(); ++it) b += it->str();
        EXPECT_EQ(a, b) << e.key;
        EXPECT_GE(letters(p), letters(en) + (letters(en) + 2) / 3) << e.key << ": " << p;
    }
    EXPECT_FALSE(setLocale("xx"));
    EXPECT_EQ(localeName(), "pseudo");  // an unknown name changes nothing
    ASSERT_TRUE(setLocale("en"));
    EXPECT_EQ(tx("menu.play"), "PLAY");
}

}  // namespace
}  // namespace rv::game
