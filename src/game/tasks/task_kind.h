#pragma once
// The four kinds of work item; the key letter of each is "t", "d", "w", "p". On its own so that
// what names a kind needs nothing of the controller.

namespace rv::game {

enum class TaskKind { Trash, Dirt, Window, Plaster };

}  // namespace rv::game
