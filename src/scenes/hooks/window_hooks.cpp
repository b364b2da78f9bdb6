#include "scenes/hooks/house_hooks.h"

namespace rv::scenes {

void attachWindowView(Engine&, Object&, const house::WorkItem&) {}

}  // namespace rv::scenes
