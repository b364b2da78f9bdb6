#pragma once
// Analytics on the desktop: events are kept in memory and appended, one JSON object a line,
// to analytics.jsonl in the data folder, so a play-test can be read back afterwards.
#include <filesystem>

#include "platform/core/fwd.h"
#include "platform/services/analytics.h"
#include "platform/services/fwd.h"

namespace rv {

class DesktopAnalytics final : public Analytics {
public:
    DesktopAnalytics(Log& log, const std::filesystem::path& dataFolder, const LocalTime& time);

    void initialise() override;
    void designEvent(const std::string& id) override;
    const std::vector<std::string>& events() const override { return events_; }

    bool initialised() const { return initialised_; }
    const std::filesystem::path& filePath() const { return file_; }

private:
    Log& log_;
    std::filesystem::path file_;
    const LocalTime& time_;
    std::vector<std::string> events_;
    bool initialised_ = false;
    bool writeFailed_ = false;
};

}  // namespace rv
