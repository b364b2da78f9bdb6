/*
 * Spells out by hand which pictures, stretchable panels and sound effects must exist after the
 * build, with the size and kind of check for each picture. Each function builds a new list on
 * every call and shares no state with the others. Paths are relative to the assets folder and have
 * no extension; the sound tests add ".wav" themselves. An asset added, renamed or resized in the
 * generator needs the same change here.
 */
#include "generated_assets.h"

namespace assetgen_test {

// The names in expectedNineSlices() appear here too, and they are exactly the entries marked
// Look::Any, so a new one belongs in both lists.
std::vector<Picture> expectedPictures() {
    std::vector<Picture> p;
    // Appends square pictures with transparent corners to p; other shapes and looks are pushed
    // directly.
    auto icons = [&](std::initializer_list<const char*> names, int size) {
        for (const char* n : names) p.push_back({n, size, size, Look::Icon});
    };
    icons({"Tools/Hands", "Tools/Mop", "Tools/Trowel", "Hints/Hands", "Hints/Mop", "Hints/Trowel"}, 256);
    // Gives twelve names, Tools/Hands0 to Tools/Trowel3, besides the plain ones above. The
    // std::string is needed because two C strings cannot be added.
    for (const char* tool : {"Hands", "Mop", "Trowel"})
        for (int i = 0; i < 4; ++i)
            p.push_back({std::string("Tools/") + tool + std::to_string(i), 256, 256, Look::Icon});
    // Greetings count from 1 to 6, while the senders below count from 0 to 5.
    for (int i = 1; i <= 6; ++i) p.push_back({"Greetings/Greeting" + std::to_string(i), 512, 512, Look::Icon});
    for (int i = 0; i < 6; ++i) p.push_back({"Senders/Sender" + std::to_string(i), 256, 256, Look::Icon});
    // The number comes before the word here: Promos/0Ad to Promos/37Ad.
    for (int i = 0; i < 38; ++i) p.push_back({"Promos/" + std::to_string(i) + "Ad", 256, 256, Look::Icon});
    icons({"UI/Coin",         "UI/Lock",       "UI/Star",          "UI/StarEmpty", "UI/Tablet", "UI/Email",
           "UI/PointerArrow", "UI/JoystickBg", "UI/EyeOpen",       "UI/EyeClosed", "UI/Bucket", "UI/Pause",
           "UI/Settings",     "UI/Shop",       "UI/Close",         "UI/ExitDoor",  "UI/Back",   "UI/TaskList",
           "UI/Gift",         "UI/Video",      "UI/Share",         "UI/Round",     "UI/Field",  "Tutorial/Swipe",
           "Tutorial/Drag",   "Tutorial/Tap",  "Tutorial/Joystick"},
          256);
    icons({"UI/Badge", "UI/JoystickHandle", "UI/Check", "UI/ToggleBg"}, 128);
    icons({"UI/Crosshair"}, 64);
    icons({"UI/Trophy", "UI/TrophyDim"}, 256);
    for (const char* n : {"Effects/WetSheen", "Effects/PlasterStroke"}) p.push_back({n, 256, 256, Look::Decal});
    for (const char* n : {"Effects/Suds", "Effects/Streak"}) p.push_back({n, 128, 128, Look::Decal});
    p.push_back({"UI/TaskBar", 536, 96, Look::Icon});
    p.push_back({"UI/Logo", 1024, 512, Look::Icon});
    p.push_back({"UI/Loading", 1920, 1080, Look::Opaque});
    p.push_back({"UI/MenuBg", 1920, 1080, Look::Opaque});
    for (const char* n : {"UI/Panel", "UI/PanelDark", "UI/Button", "UI/ButtonGreen", "UI/ButtonRed", "UI/ButtonGrey",
                          "UI/Tab", "UI/TabSelected"})
        p.push_back({n, 128, 128, Look::Any});
    p.push_back({"UI/Row", 256, 128, Look::Any});
    p.push_back({"UI/RowDone", 256, 88, Look::Any});
    p.push_back({"UI/ProgressBg", 256, 64, Look::Any});
    p.push_back({"UI/ProgressFill", 256, 64, Look::Any});
    for (const char* n : {"FloorWood", "FloorTiles", "FloorCarpet", "WallPaint", "WallPaint2", "Plaster", "Fabric",
                          "Wood", "TrashBag", "Ceiling", "Tiles", "Grass"})
        p.push_back({std::string("Textures/") + n, 512, 512, Look::Tileable});
    // Kept out of the list above because it only has to be opaque; its opposite edges need not
    // meet.
    p.push_back({"Textures/WallDamaged", 512, 512, Look::Opaque});
    for (const char* n : {"Mould0", "Mould1", "Mould2", "Dirt0", "Dirt1", "Dirt2"})
        p.push_back({std::string("Textures/") + n, 512, 512, Look::Decal});
    p.push_back({"Textures/WindowDirt", 512, 512, Look::Overlay});
    p.push_back({"Textures/Glass", 512, 512, Look::Overlay});
    p.push_back({"Textures/Sky", 1024, 512, Look::Opaque});
    return p;
}

std::vector<std::string> expectedNineSlices() {
    return {"UI/Panel", "UI/PanelDark",   "UI/Button", "UI/ButtonGreen", "UI/ButtonRed",  "UI/ButtonGrey",
            "UI/Tab",   "UI/TabSelected", "UI/Row",    "UI/RowDone",     "UI/ProgressBg", "UI/ProgressFill"};
}

// Each name becomes one test case, in which characters other than letters and digits turn into
// underscores: "Sounds/Win Sound" runs as Sounds_Win_Sound. Names must still differ after that,
// since gtest refuses duplicates.
std::vector<std::string> expectedEffects() {
    return {"Sounds/Click",    "Sounds/Pick",      "Sounds/Win Sound", "Sounds/Trash",
            "Sounds/DoorOpen", "Sounds/DoorClose", "Sounds/Land",      "Sounds/Coin",
            "Sounds/Wipe",     "Sounds/Mop",       "Sounds/Plaster",   "Sounds/BagLand",
            "Sounds/Squelch",  "Sounds/Suds",      "Sounds/Smear",     "Sounds/Achievement"};
}

}  // namespace assetgen_test
