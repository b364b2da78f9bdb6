#pragma once
// Look slots: what a part of a model is made of. A model names slots; the house's looks turn
// each slot into a material for the room or piece at hand (its own colour, the house's trim,
// or one of the fixed colours of the palette).
#include <cstdint>

namespace rv::scenes::build {

enum class Slot : std::uint8_t {
    // Room shells, from the house's scheme and the room's own surfaces.
    Floor,
    Wall,
    Exterior,
    WallTop,
    Trim,
    Cornice,
    Ceiling,
    Door,
    DoorPanel,
    Glass,
    ExteriorTrim,
    Grass,
    LampGlow,
    LampRim,
    // Furniture: the piece's own look, lighter and darker, and fixed materials.
    Look,
    LookDark,
    LookLight,
    Wood,
    WoodDark,
    Linen,
    Pillow,
    Cushion,
    Metal,
    Chrome,
    Black,
    Screen,
    Porcelain,
    Steel,
    Counter,
    Terracotta,
    Soil,
    LeafDark,
    LeafLight,
    Shade,
    Bulb,
    BookRed,
    BookBlue,
    BookYellow,
    BookGreen,
    BookCream,
    BookPurple,
    // Work items.
    TrashBag,
    TrashTie,
    // The garden and the street beyond it.
    Fence,
    Bark,
    Foliage,
    FoliageDark,
    Hedge,
    Path,
    Cloud,
    Neighbour,
    NeighbourAlt,
    NeighbourWarm,
    Roof,
    RoofDark,
    NeighbourWindow,
    NeighbourDoor,
};

}  // namespace rv::scenes::build
