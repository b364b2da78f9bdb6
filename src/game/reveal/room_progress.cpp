/*
 * Reads the task state for one room or object tree and changes nothing. Progress is summed from
 * the task lists of every kind, while the open items are found by walking the scene and leaving
 * out those recorded as finished.
 */
#include "game/reveal/room_progress.h"
#include "game/core/play_parts.h"

#include <algorithm>

#include "game/core/tags.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_state.h"
#include "platform/scene/object.h"

namespace rv::game {

RoomProgress roomProgress(const PlayParts& c, const std::string& roomObjectName) {
    RoomProgress p;
    for (TaskKind kind : kTaskKinds) {
        const TaskLists l = taskLists(c, kind);
        const int i = roomIndex(l, roomObjectName);
        // A kind that does not list this room adds nothing.
        if (i < 0) continue;
        const auto at = static_cast<size_t>(i);
        // Each list's length is checked separately, and a negative count is taken as zero.
        if (at < l.tasks.size()) p.total += std::max(0, l.tasks[at]);
        if (at < l.done.size()) p.done += std::max(0, l.done[at]);
    }
    // Done never passes total, so 5 done of 4 reads as 4 and the percentage stops at 100.
    p.done = std::min(p.done, p.total);
    return p;
}

int itemKind(const Object& item) {
    const std::string& tag = item.tag();
    if (tag == tags::kTrashBag) return 0;
    if (tag == tags::kMould) return 1;
    if (tag == tags::kDirtWindow) return 2;
    if (tag == tags::kDryWall) return 3;
    return -1;
}

std::vector<Object*> openItems(const PlayParts& c, const Object& under) {
    std::vector<Object*> out;
    const auto& finished = c.taskState().finishedItems_;
    // The lambda takes itself as a parameter, since it cannot name itself to recurse.
    auto walk = [&](auto&& self, const Object& o) -> void {
        for (int i = 0; i < o.childCount(); ++i) {
            Object& child = *o.child(i);
            // An inactive child is skipped with everything below it.
            if (!child.activeSelf()) continue;
            if (itemKind(child) >= 0) {
                const bool done = std::any_of(finished.begin(), finished.end(),
                                              [&](const Ref<Object>& r) { return r.get() == &child; });
                if (!done) out.push_back(&child);
                // The search does not go below a work item, finished or not.
                continue;
            }
            self(self, child);
        }
    };
    // The starting object is not tested as an item itself; if it is inactive in the scene the
    // result is empty.
    if (under.activeInHierarchy()) walk(walk, under);
    return out;
}

}  // namespace rv::game
