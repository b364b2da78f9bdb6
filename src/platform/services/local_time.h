#pragma once
// The local date and time, formatted by a small pattern language:
// dd day, MM month, yyyy year, yy year in two digits, HH hour (0-23), mm minute, ss second;
// every other character is copied. The clock can be replaced so tests see a fixed moment.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace rv {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Pure formatting, so a pattern can be checked without a clock.
std::string formatDateTime(const DateTime& t, std::string_view pattern);

// The wall clock in the machine's time zone.
DateTime systemLocalNow();

class LocalTime {
public:
    using Clock = std::function<DateTime()>;

    LocalTime() : clock_(systemLocalNow) {}
    explicit LocalTime(Clock clock) : clock_(std::move(clock)) {}

    void setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(systemLocalNow); }
    DateTime now() const { return clock_(); }
    std::string format(std::string_view pattern) const { return formatDateTime(now(), pattern); }

private:
    Clock clock_;
};

}  // namespace rv
