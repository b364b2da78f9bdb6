#pragma once
// How far the work of one room has come, from the task lists, and the work items still open
// in it: what the map and the room pictures ask of the task state.
#include <string>
#include <vector>

namespace rv {
class Object;
}

namespace rv::game {

class PlayParts;

struct RoomProgress {
    int total = 0;  // tasks of the room in this job, every kind
    int done = 0;
    // Whole percent done, rounded down; a room without work counts as done.
    int percent() const { return total > 0 ? done * 100 / total : 100; }
    bool finished() const { return done >= total; }
    // Three quarters or more done, with something left.
    bool nearlyDone() const { return total > 0 && done < total && done * 4 >= total * 3; }
};

RoomProgress roomProgress(const PlayParts& c, const std::string& roomObjectName);

// The work items still to do under the object (a room or the whole house): active, tagged as
// work and not finished in this visit.
std::vector<Object*> openItems(const PlayParts& c, const Object& under);

// The kind of an open item by its tag: 0 trash, 1 dirt or mould, 2 window, 3 wall; -1 none.
int itemKind(const Object& item);

}  // namespace rv::game
