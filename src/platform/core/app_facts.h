#pragma once
// Facts about the program that the game registers at start-up, before the engine starts: the
// engine shows and uses them (window title, data folder, application info, installed files)
// and keeps neutral ones until then. Set once, read everywhere.
#include <string>

namespace rv {

struct AppFacts {
    std::string productName = "Game";
    std::string packageId = "org.example.game";
    std::string windowTitle = "Game";
    // The folder name of the data folder ($XDG_DATA_HOME/<name>) and of the installed files
    // (<prefix>/share/<name>).
    std::string folderName = "game";
};

void registerAppFacts(AppFacts facts);
const AppFacts& appFacts();

}  // namespace rv
