#include "game/text/texts.h"

namespace rv::game {

// A translation is a table with the English table's keys (texts_en.cpp) and its own texts,
// placeholders kept; add it here under its name for --locale. Keys it lacks show in English.
const std::vector<Locale>& translations() {
    static const std::vector<Locale> list;
    return list;
}

}  // namespace rv::game
