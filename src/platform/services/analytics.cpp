/*
 * Counts matching event ids by scanning the whole events() list on each call, so repeated ids
 * count again.
 */
#include "platform/services/analytics.h"

#include <algorithm>

namespace rv {

int Analytics::countEndingWith(std::string_view suffix) const {
    const auto& all = events();
    return static_cast<int>(std::count_if(
        all.begin(), all.end(), [suffix](const std::string& id) { return std::string_view(id).ends_with(suffix); }));
}

}  // namespace rv
