#include "scenes/hooks/house_hooks.h"

namespace rv::scenes {

void attachTaskObject(Engine&, Object&, const house::WorkItem&, const house::Room&) {}

}  // namespace rv::scenes
