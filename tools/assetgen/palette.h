#pragma once
// The one palette every picture draws from, so menus, icons and textures read as one game.
#include "color.h"

namespace ag::pal {

inline const Color cream = hex(0xFFF4E0);
inline const Color creamDeep = hex(0xF6E3C4);
inline const Color teal = hex(0x2EC4B6);
inline const Color tealDeep = hex(0x1B9C90);
inline const Color yellow = hex(0xFFC93C);
inline const Color yellowDeep = hex(0xF0A81C);
inline const Color coral = hex(0xFF6B6B);
inline const Color coralDeep = hex(0xE04F5A);
inline const Color navy = hex(0x26355D);
inline const Color navySoft = hex(0x3D4F7C);
inline const Color green = hex(0x6BCB77);
inline const Color greenDeep = hex(0x45A557);
inline const Color grey = hex(0xB9C2CF);
inline const Color greyDeep = hex(0x8C97A8);
inline const Color sky = hex(0x8FD3FE);
inline const Color skyDeep = hex(0x5AB5EE);
inline const Color pink = hex(0xFF9EC4);
inline const Color purple = hex(0x9B7BFF);
inline const Color orange = hex(0xFF9F45);
inline const Color wood = hex(0xC98B5A);
inline const Color woodDeep = hex(0x935C37);
inline const Color white = hex(0xFFFFFF);
inline const Color skin0 = hex(0xFFD7B5);
inline const Color skin1 = hex(0xE8B08A);
inline const Color skin2 = hex(0xC68863);
inline const Color skin3 = hex(0x8D5A3B);
inline const Color clear = Color{0, 0, 0, 0};

// Outline width used on 256 px icons; thinner on small art.
inline constexpr float outline = 7.0f;

}  // namespace ag::pal
