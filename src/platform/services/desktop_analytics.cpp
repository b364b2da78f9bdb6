#include "platform/services/desktop_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/local_time.h"

namespace rv {

DesktopAnalytics::DesktopAnalytics(Log& log, const std::filesystem::path& dataFolder, const LocalTime& time)
    : log_(log), file_(dataFolder / "analytics.jsonl"), time_(time) {}

void DesktopAnalytics::initialise() {
    if (initialised_) return;
    initialised_ = true;
    log_.info("analytics: initialised, events go to " + file_.string());
}

void DesktopAnalytics::designEvent(const std::string& id) {
    // The game initialises first; an early event is still kept, but it points at a wiring fault.
    if (!initialised_) log_.warning("analytics: event before initialise: " + id);
    events_.push_back(id);

    nlohmann::ordered_json line;
    line["time"] = time_.format("yyyy-MM-ddTHH:mm:ss");
    line["event"] = id;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out && !writeFailed_) {
        // Said once: a full disk should not flood the log with one line per event.
        writeFailed_ = true;
        log_.warning("analytics: cannot append to " + file_.string());
    }
}

}  // namespace rv
