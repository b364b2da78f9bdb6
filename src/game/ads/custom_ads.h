#pragma once
// The cross-promotion carousel: six holders show the maker's other games in a rotation order
// kept in the preferences store. A tap opens the shown game's store page, sends that game to
// the back of the order and puts the next game of the order into the holder.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::game {

class CustomAds : public ComponentT<CustomAds> {
public:
    std::vector<std::string> appUrls;    // store package ids; an app index is a position here
    std::map<int, int> DisplayAdsIndex;  // app index given to a holder, under that index
    std::vector<int> AdsSequence;        // the rotation order of the app indices
    // Each holder has a button and an image; its name is the app index it shows. The
    // holder's first text (in its children) shows the game's name.
    Ref<Object> Ad_Holder1, Ad_Holder2, Ad_Holder3, Ad_Holder4, Ad_Holder5, Ad_Holder6;

    static inline std::int32_t currentAdIndex = 0;
    static inline bool ads_intialised = false;

    void awake() override;
    void start() override;

    void ResetSequenceOfAds();
    void updateAdsSequence();
    void AssignListnersToHolders();
    void switchAds(Ref<Object> Holder);
    int RandomAdsIndex();
    void swapAdsValues(int old_Ad_Id);
    void setSequenceOfAds();
    void openAppUrl(int id);

    static void describe(TypeBuilder<CustomAds>& b);

private:
    Ref<Object> holder(int i) const;
};

}  // namespace rv::game
