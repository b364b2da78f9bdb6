/*
 * Defines mail operations of rayCastSript with empty bodies, so calling them changes no state;
 * NewLineReplace returns InText exactly as it came, whatever the other two arguments hold.
 */
#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::GenrateEmail() {}
void rayCastSript::CreateEmailUI([[maybe_unused]] const Email& email) {}
std::string rayCastSript::NewLineReplace([[maybe_unused]] std::string InText, [[maybe_unused]] const std::string& subToReplace, [[maybe_unused]] const std::string& replaceWith) { return InText; }
void rayCastSript::LoadEmails() {}
void rayCastSript::openEmails() {}
void rayCastSript::openEmail() {}
void rayCastSript::ChangeHouse([[maybe_unused]] Ref<Object> _houseObj) {}
void rayCastSript::MyHouse() {}

}  // namespace rv::game
