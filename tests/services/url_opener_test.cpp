/*
 * Checks how links leave the program: which schemes are allowed, how a market link becomes a web
 * store address, and how the result is handed to an opener program. The table tests call the two
 * free functions directly. The later ones go through UrlOpener, first with the hand-off turned off
 * and then with small shell scripts as the opener. Those scripts run as separate processes, so the
 * tests wait for a file the script makes before they judge the outcome.
 */
#include "platform/services/url_opener.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/core/log.h"
#include "services/temp_dir.h"
#include "support/case_name.h"
#include "support/platform_marks.h"

namespace {

struct SchemeCase {
    const char* url;
    bool allowed;
};

class UrlSchemes : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(UrlSchemes, OnlyWebMailAndStoreLinksLeave) {
    EXPECT_EQ(rv::isAllowedUrl(GetParam().url), GetParam().allowed) << GetParam().url;
}

// The scheme is compared without regard to case and as a whole, so HTTPS passes and httpx does
// not. A plain path, an option such as --help and an empty string have no scheme and are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, UrlSchemes,
    ::testing::Values(SchemeCase{"https://example.com/a?b=c", true}, SchemeCase{"http://example.com", true},
                      SchemeCase{"HTTPS://EXAMPLE.COM", true}, SchemeCase{"mailto:hello@example.com", true},
                      SchemeCase{"market://details?id=com.x", true}, SchemeCase{"file:///etc/passwd", false},
                      SchemeCase{"javascript:alert(1)", false}, SchemeCase{"ftp://example.com", false},
                      SchemeCase{"httpx://example.com", false}, SchemeCase{"/usr/bin/xterm", false},
                      SchemeCase{"--help", false}, SchemeCase{"", false}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.url); });

struct MarketCase {
    const char* url;
    const char* web;  // nullptr: not convertible
};

class MarketLinks : public ::testing::TestWithParam<MarketCase> {};

TEST_P(MarketLinks, BecomeTheWebStorePage) {
    auto web = rv::marketToWebStore(GetParam().url);
    if (GetParam().web) {
        ASSERT_TRUE(web.has_value()) << GetParam().url;
        EXPECT_EQ(*web, GetParam().web);
    } else {
        EXPECT_FALSE(web.has_value()) << *web;
    }
}

// Just the id is carried over: referrer is dropped, and id is found even when hl comes first. A
// missing or empty id cannot be converted, nor can a link that is not a market link, even if it
// has an id.
INSTANTIATE_TEST_SUITE_P(
    Table, MarketLinks,
    ::testing::Values(
        MarketCase{"market://details?id=com.renovara.house3d",
                   "https://play.google.com/store/apps/details?id=com.renovara.house3d"},
        MarketCase{"market://details?id=com.a.b&referrer=x", "https://play.google.com/store/apps/details?id=com.a.b"},
        MarketCase{"market://details?hl=en&id=com.a.b", "https://play.google.com/store/apps/details?id=com.a.b"},
        MarketCase{"market://details", nullptr}, MarketCase{"market://details?id=", nullptr},
        MarketCase{"https://example.com/?id=com.a.b", nullptr}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.url); });

TEST(UrlOpener, RecordsEveryUrlAndLogsRefusals) {
    rv::Log log;
    log.setEcho(false);
    rv::UrlOpener urls(log, false);
    EXPECT_EQ(urls.last(), "");

    urls.open("https://example.com");
    urls.open("file:///etc/passwd");
    urls.open("market://details?id=com.a.b");

    // The refused link counts too, so three opens give three records.
    EXPECT_EQ(urls.count(), 3);
    // The record keeps the link as it was given, while the log line below shows the web address it
    // was turned into.
    EXPECT_EQ(urls.last(), "market://details?id=com.a.b");
    EXPECT_EQ(log.count("url: refused file:///etc/passwd"), 1);
    EXPECT_EQ(log.count("url: open https://play.google.com/store/apps/details?id=com.a.b"), 1);
}

// The opener is a stand-in script that writes down what it was given; a browser never starts.
TEST(UrlOpener, HandsTheUrlOverAsOneArgumentWithoutAShell) {
    RV_NEEDS_PROCESSES();
    rvtest::TempDir tmp;
    auto script = tmp / "fake-open";
    auto out = tmp / "args.txt";
    {
        std::ofstream s(script);
        // The script writes its argument count and first argument to args.part and then renames
        // that file, so args.txt appears with its content complete and the wait below cannot read
        // half of it.
        s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << (tmp / "args.part").string() << "'\n"
          << "mv '" << (tmp / "args.part").string() << "' '" << out.string() << "'\n";
    }
    ::chmod(script.c_str(), 0755);
    rv::Log log;
    log.setEcho(false);
    rv::UrlOpener urls(log, true, script.string());
    // A shell would split this at the space, the semicolon and the ampersand, run the part in $( )
    // and trip over the quotes. Passed as a single argument it arrives unchanged, and the script
    // reports 1 followed by the whole URL.
    const std::string url = "https://example.com/?q=a b;touch x&$(id)'\"";

    urls.open(url);

    // The opener runs on its own, so its file is polled for every 10 ms. The 20 seconds are just
    // an upper limit for a slow machine.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string got((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(got, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(tmp / "x"));
}

// A browser started for a link chatters on its own output; none of that may reach the
// game's terminal, which shows the game's real warnings only.
TEST(UrlOpener, TheOpenersOutputStaysOffTheGamesTerminal) {
    RV_NEEDS_PROCESSES();
    rvtest::TempDir tmp;
    auto script = tmp / "noisy-open";
    auto done = tmp / "done";
    {
        std::ofstream s(script);
        // Writes to both streams and touches the done file last, so once that file exists both
        // lines have already been printed.
        s << "#!/bin/sh\necho 'opener says hello'\necho 'ERROR: browser noise' >&2\ntouch '" << done.string() << "'\n";
    }
    ::chmod(script.c_str(), 0755);
    rv::Log log;
    log.setEcho(false);
    rv::UrlOpener urls(log, true, script.string());

    // The game's own output and error streams, caught in a file while the link goes out; the
    // opener inherits whatever they are at that moment.
    auto caught = tmp / "terminal.txt";
    // Empties the stdio buffers first. Text still held there would otherwise be written into the
    // caught file once the descriptors are switched.
    std::fflush(stdout);
    std::fflush(stderr);
    // Copies of the real streams, needed to put them back after the link has gone out.
    const int savedOut = ::dup(STDOUT_FILENO), savedErr = ::dup(STDERR_FILENO);
    const int file = ::open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    ::dup2(file, STDOUT_FILENO);
    ::dup2(file, STDERR_FILENO);
    urls.open("https://example.com/");
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);
    ::close(file);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(done) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Without this check a script that did not run would also leave the caught file empty, and the
    // test would pass for the wrong reason.
    ASSERT_TRUE(std::filesystem::exists(done)) << "the stand-in opener never ran";
    std::ifstream in(caught);
    std::string got((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(got, "");
}

TEST(UrlOpener, MissingOpenerProgramIsLoggedNotFatal) {
    RV_NEEDS_PROCESSES();
    rv::Log log;
    log.setEcho(false);
    rv::UrlOpener urls(log, true, "/nonexistent/renovara-opener");
    urls.open("https://example.com");
    EXPECT_EQ(urls.count(), 1);
    // Checked straight after open() with no waiting, so a failed start must be known and logged
    // before open() returns. The link is still recorded.
    EXPECT_EQ(log.count("url: cannot start /nonexistent/renovara-opener"), 1);
}

}  // namespace
