/*
 * One flag: several marks before a take count as one.
 */
#include "game/ui/page_back.h"

namespace rv::game::page_back {
namespace {
bool marked = false;
}  // namespace

void mark() { marked = true; }

bool take() {
    const bool was = marked;
    marked = false;
    return was;
}

}  // namespace rv::game::page_back
