// The log: what the terminal shows in quiet and verbose mode, the folding of repeats, and the
// line counts, which stay bounded in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace rv {
namespace {

// Feeds lines to a log and checks what reaches its echo sink and what its counters report. The
// sink appends to `shown`, and the clock reads `now`, so a test moves time by changing that field
// instead of sleeping. Clearing `shown` empties the record of the terminal, not the log's counts.
struct LogTest : ::testing::Test {
    Log log;
    std::vector<std::string> shown;
    double now = 100;
    void SetUp() override {
        log.setEchoSink([this](const std::string& l) { shown.push_back(l); });
        log.setClock([this] { return now; });
    }
};

TEST_F(LogTest, QuietTerminalShowsRealWarningsAndErrorsOnly) {
    log.info("loading");
    log.traceWarning("4 1");
    log.traceError("Task Completed...!!!");
    log.warning("a real warning");
    log.error("a real error");
    EXPECT_EQ(shown, (std::vector<std::string>{"[warning] a real warning", "[error] a real error"}));
    EXPECT_EQ(log.count("4 1"), 1) << "trace lines count all the same";
    // count() matches part of a line: the text logged was "Task Completed...!!!".
    EXPECT_EQ(log.count("Task Completed"), 1);

    shown.clear();
    log.setVerbose(true);
    log.info("loading");
    log.traceWarning("4 1");
    EXPECT_EQ(shown, (std::vector<std::string>{"[info] loading", "[warning] 4 1"}));
}

TEST_F(LogTest, RepeatsWithinASecondFoldIntoOneLineWithACount) {
    // Runs from 100.00 to 100.49, inside one second: the first line is shown and the other 49 are
    // held until a different line arrives, which prints their count first.
    for (int i = 0; i < 50; ++i, now += 0.01) log.error("Hit : Chair0");
    log.warning("other");
    now += 0.5;
    log.warning("other");
    now += 2;
    log.warning("other");  // a second later: shown again
    log.error("last");
    log.error("last");
    log.flush();
    EXPECT_EQ(shown, (std::vector<std::string>{"[error] Hit : Chair0", "[error] Hit : Chair0 (49 more times)",
                                               "[warning] other", "[warning] other (1 more times)", "[warning] other",
                                               "[error] last", "[error] last (1 more times)"}));
    EXPECT_EQ(log.count("Hit : Chair0"), 50);

    // A repeat that ends the output gets its count once its second is over.
    shown.clear();
    log.error("again");
    log.error("again");
    log.flushStale();
    EXPECT_EQ(shown.size(), 1u);
    now += 1.5;
    log.flushStale();
    EXPECT_EQ(shown, (std::vector<std::string>{"[error] again", "[error] again (1 more times)"}));
}

TEST_F(LogTest, CountsKeepOneEntryPerDistinctLineUpToTheLimit) {
    for (int i = 0; i < 100000; ++i) log.info("Hit : Chair" + std::to_string(i % 3));
    EXPECT_EQ(log.distinctLines(), 3u);
    // Adds up the lines that contain the text: 33334 for Chair0 and 33333 each for Chair1 and
    // Chair2.
    EXPECT_EQ(log.count("Hit : Chair"), 100000);
    EXPECT_EQ(log.count("Chair1"), 33333);

    log.setCountLimit(5);
    // With three chair lines already known, a limit of five leaves room for two of the thousand
    // coin lines.
    for (int i = 0; i < 1000; ++i) log.info("coins " + std::to_string(i));
    EXPECT_EQ(log.distinctLines(), 5u) << "memory stays flat however long the game runs";
    EXPECT_EQ(log.count("Hit : Chair0"), 33334) << "lines already known go on counting";
}

}  // namespace
}  // namespace rv
