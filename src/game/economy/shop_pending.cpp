/*
 * Empty bodies for the same six methods shop.cpp defines, so a program can link just one of the
 * two.
 */
#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::ActivateProducts() {}
void rayCastSript::Shop() {}
void rayCastSript::SelectedCatagory([[maybe_unused]] int catagory) {}
Routine rayCastSript::ScrollerNormalisation() { co_return; }
void rayCastSript::SelectedPurchaseable() {}
void rayCastSript::UnlockItem([[maybe_unused]] int index) {}

}  // namespace rv::game
