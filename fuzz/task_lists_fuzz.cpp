// Any bytes as a stored task list ("Kitchen,15m/Hall,20m/" or "1/0/"): splitting, reading the
// counts and writing the list back keep their promises whatever the store held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/tasks/task_kinds.h"

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view stored(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> items = rv::game::splitList(stored);
    std::vector<int> counts;
    for (const std::string& item : items) {
        check(!item.empty() && item.find('/') == std::string::npos);
        if (const std::optional<int> n = rv::game::parseCount(item)) {
            check(*n >= 0);
            counts.push_back(*n);
        }
    }
    // Written back, a list reads as the same items, and counts as the same numbers.
    const std::string again = rv::game::encodeList(items);
    check(rv::game::splitList(again) == items);
    std::vector<int> reread;
    for (const std::string& item : rv::game::splitList(rv::game::encodeList(counts)))
        reread.push_back(rv::game::parseCount(item).value_or(-1));
    check(reread == counts);
    return 0;
}
