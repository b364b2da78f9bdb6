/*
 * Checks the event log that the desktop analytics keeps as one JSON object per line, together with
 * its in-memory count of events by suffix. Events go in through designEvent(), and the tests then
 * read the file back, ask for counts, or search the log for warnings.
 */
#include "platform/services/desktop_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/local_time.h"
#include "services/temp_dir.h"

namespace {

// Parsing throws on a line that is not valid JSON, so a broken or half-written line fails the test
// here.
std::vector<nlohmann::json> readLines(const std::filesystem::path& p) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(DesktopAnalytics, AppendsOneJsonObjectPerEventAndCountsBySuffix) {
    rvtest::TempDir tmp;
    rv::Log log;
    log.setEcho(false);
    rv::LocalTime time([] { return rv::DateTime{2026, 12, 22, 23, 5, 9}; });
    {
        // The block destroys this instance before the next one opens the same folder, as two runs
        // of the program would. Three events here and one later give the four lines expected.
        rv::DesktopAnalytics analytics(log, tmp.path(), time);
        analytics.initialise();
        analytics.designEvent("Renovara 3D:0.1.0:Social:Share");
        analytics.designEvent("Renovara 3D:0.1.0:Purchassing:BuyBuckets");
        analytics.designEvent("Renovara 3D:0.1.0:Social:Share");
        EXPECT_EQ(analytics.countEndingWith(":Social:Share"), 2);
        EXPECT_EQ(analytics.countEndingWith(":BuyBuckets"), 1);
        EXPECT_EQ(analytics.countEndingWith(":Social:Rate"), 0);
    }
    // A later run adds to the same file.
    rv::DesktopAnalytics again(log, tmp.path(), time);
    again.initialise();
    // The quote must be escaped in JSON, and 0xff is not valid UTF-8. The check compares just the
    // first seven characters, so it leaves open how the bad byte is stored.
    again.designEvent("quote\" and \xff byte");

    auto lines = readLines(tmp / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "Renovara 3D:0.1.0:Social:Share");
    EXPECT_EQ(lines[0]["time"], "2026-12-22T23:05:09");
    EXPECT_EQ(lines[1]["event"], "Renovara 3D:0.1.0:Purchassing:BuyBuckets");
    EXPECT_EQ(lines[3]["event"].get<std::string>().substr(0, 7), "quote\" ");
    EXPECT_EQ(log.count("before initialise"), 0);
}

TEST(DesktopAnalytics, UnwritableFileKeepsEventsAndWarnsOnce) {
    rvtest::TempDir tmp;
    rv::Log log;
    log.setEcho(false);
    rv::LocalTime time;
    rv::DesktopAnalytics analytics(log, tmp / "missing-folder", time);
    analytics.designEvent("a:Social:LikeUs");
    analytics.designEvent("a:Social:LikeUs");
    EXPECT_EQ(analytics.countEndingWith(":Social:LikeUs"), 2);
    EXPECT_EQ(log.count("analytics: cannot append"), 1);
    // This warning comes once per event, so two, while the failed append is reported once for
    // both.
    EXPECT_EQ(log.count("analytics: event before initialise"), 2);
}

}  // namespace
