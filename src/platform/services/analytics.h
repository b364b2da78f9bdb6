#pragma once
// The analytics package: design events identified by a string, no value attached.
#include <string>
#include <string_view>
#include <vector>

namespace rv {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void initialise() = 0;
    virtual void designEvent(const std::string& id) = 0;

    // Every event id sent so far, in order.
    virtual const std::vector<std::string>& events() const = 0;
    // Events whose id ends with suffix (scenarios count by the ":Group:Action" part).
    int countEndingWith(std::string_view suffix) const;
};

}  // namespace rv
