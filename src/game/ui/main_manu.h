#pragma once
// The main menu: writes the first-run tool selection, slides the title and the lower button
// bar in each time it shows, and links to the maker's page on the social network.
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rv::game {

class MainManu : public ComponentT<MainManu> {
public:
    std::vector<Ref<Object>> title;     // [0] moves, [1] on-screen place, [2] start off screen
    std::vector<Ref<Object>> lowerBar;  // the same for the lower button bar
    std::vector<Ref<Object>> dailyReward;
    std::string fb = "fb://page/renovara3d";
    std::string facebook = "https://www.facebook.com/renovara3d";

    void awake() override;
    void onEnable() override;

    void TitleAnimation();
    void PlayBtn();
    void LikeUs();
    std::string GetLink();
    bool checkPackageAppIsPresent(const std::string& package);

    static void describe(TypeBuilder<MainManu>& b);
};

}  // namespace rv::game
