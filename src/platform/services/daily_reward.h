#pragma once
// The daily-reward package: the prize of each day, and a notification when one is claimed.
#include <string>
#include <utility>

#include "platform/services/notifier.h"

namespace rv {

struct DailyPrize {
    std::string unit;  // e.g. "coins"
    int amount = 0;
};

class DailyReward {
public:
    using PrizeClaimed = Notifier<int>;  // the day claimed

    virtual ~DailyReward() = default;

    virtual DailyPrize rewardOf(int day) const = 0;
    // Raises the prize-claimed notification for day (the reward panel and tests call it).
    virtual void claim(int day) = 0;

    SubscriptionHandle subscribePrizeClaimed(PrizeClaimed::Handler handler) {
        return prizeClaimed_.subscribe(std::move(handler));
    }
    bool unsubscribePrizeClaimed(SubscriptionHandle handle) { return prizeClaimed_.unsubscribe(handle); }

protected:
    PrizeClaimed prizeClaimed_;
};

}  // namespace rv
