// The command line: every option, and a clear error for anything wrong.
#include <gtest/gtest.h>

#include "app/options.h"

namespace rv::app {
namespace {

TEST(Options, Defaults) {
    auto r = parseOptions({});
    ASSERT_TRUE(r.error.empty());
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.width, 1280);
    EXPECT_EQ(r.options.height, 720);
    EXPECT_EQ(r.options.fps, 60);
    // The seed has to stay unset here, which differs from any number given, zero included.
    EXPECT_FALSE(r.options.seed);
}

TEST(Options, EveryOption) {
    // The list starts at the first option, with no program name before it, and a value is an
    // element of its own after its option.
    auto r = parseOptions({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--size", "800x600", "--fps", "30",
                           "--script", "a.scn", "--screenshot-dir", "/tmp/s", "--log", "/tmp/l.txt"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.script, "a.scn");
    EXPECT_EQ(o.screenshotDir, "/tmp/s");
    EXPECT_EQ(o.logFile, "/tmp/l.txt");
    // The list above has no --ads, so the mode must still be Default, a value apart from both
    // House and None.
    EXPECT_EQ(o.ads, AdsMode::Default);
    EXPECT_EQ(parseOptions({"--ads", "house"}).options.ads, AdsMode::House);
    EXPECT_EQ(parseOptions({"--ads", "none"}).options.ads, AdsMode::None);
    // Parsed on its own because --demo is refused next to --script, which the long list above
    // contains.
    EXPECT_TRUE(parseOptions({"--demo"}).options.demo);
    EXPECT_TRUE(parseOptions({"--version"}).options.version);
    EXPECT_TRUE(parseOptions({"--help"}).options.help);
}

TEST(Options, Errors) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the error has to match, so "bad --size" is enough for "800x".
        std::string message;
    };
    // A value left out and a value that is wrong read differently: "--size" alone asks for WxH,
    // while "big" is quoted back. "10x10" has the right form and is still refused.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--size", "big"}, "bad --size 'big'"},
        {{"--size", "10x10"}, "bad --size '10x10'"},
        {{"--size", "800x"}, "bad --size"},
        {{"--size"}, "--size needs WxH"},
        {{"--seed", "-1"}, "--seed needs"},
        {{"--seed", "x"}, "--seed needs"},
        {{"--fps", "0"}, "--fps needs"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--script"}, "--script needs a file"},
        {{"--ads", "always"}, "--ads needs house or none"},
        {{"--ads"}, "--ads needs house or none"},
        {{"--demo", "--script", "a.scn"}, "cannot be used together"},
    };
    for (const auto& c : cases) {
        auto r = parseOptions(c.args);
        // An empty error contains none of these texts, so a wrong command line that is accepted
        // fails here too. Printing args[0] needs at least one argument in each case.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.args[0] << " gave: " << r.error;
    }
}

TEST(Options, Locale) {
    EXPECT_EQ(parseOptions({}).options.locale, "en");
    EXPECT_EQ(parseOptions({"--locale", "pseudo"}).options.locale, "pseudo");
    EXPECT_EQ(parseOptions({"--locale", "en"}).options.locale, "en");
    // The first element spells out its type so that the loop's list type can be deduced; the
    // second then converts to it.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--locale"}, {"--locale", "klingon"}}) {
        const auto r = parseOptions(bad);
        EXPECT_NE(r.error.find("--locale needs one of: en, pseudo"), std::string::npos) << r.error;
    }
    EXPECT_NE(helpText().find("--locale NAME"), std::string::npos);
}

TEST(Options, HelpNamesEveryOption) {
    const std::string h = helpText();
    // This list is kept by hand, so a new option goes unchecked until it is added; --locale is
    // looked for in the test above.
    for (const char* o : {"--headless", "--data-dir", "--seed", "--size", "--fps", "--script", "--demo",
                          "--screenshot-dir", "--log", "--ads", "--version", "--help"})
        EXPECT_NE(h.find(o), std::string::npos) << o;
}

}  // namespace
}  // namespace rv::app
