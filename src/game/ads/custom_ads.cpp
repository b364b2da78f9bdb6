/*
 * Deals the promoted games round-robin to six holders. AdsSequence is the order, currentAdIndex
 * the place to deal from next, and a holder's object name the app index it shows. awake must fill
 * appUrls before start loads the order, because the list's length decides how many places are
 * read. switchAds serves both the opening deal and the taps: a holder whose name is already in
 * DisplayAdsIndex counts as tapped.
 */
#include "game/ads/custom_ads.h"

#include <algorithm>
#include <charconv>

#include "game/ads/promo_games.h"
#include "game/core/pref_keys.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// The whole name must be a number: "12" gives 12, while "12a" or an empty name throws.
int holderIndex(const Object& holder) {
    const std::string& n = holder.name();
    int k = 0;
    auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), k);
    if (ec != std::errc() || p != n.data() + n.size())
        throw std::runtime_error("carousel holder \"" + n + "\" is not named by an app index");
    return k;
}

// An id missing from the table gives an empty name, not an error.
std::string gameName(const std::string& packageId) {
    for (const PromoGame& g : kPromoGames)
        if (g.packageId == packageId) return std::string(g.name);
    return {};
}

}  // namespace

// i runs from 0 to 5 and is not checked; 0 is Ad_Holder1.
Ref<Object> CustomAds::holder(int i) const {
    const Ref<Object>* all[] = {&Ad_Holder1, &Ad_Holder2, &Ad_Holder3, &Ad_Holder4, &Ad_Holder5, &Ad_Holder6};
    return *all[i];
}

void CustomAds::awake() {
    // Only the first carousel of a run outlives its scene; later ones belong to theirs.
    if (!ads_intialised) {
        // The flag is class-wide and is set even when this carousel has a parent and is not kept.
        ads_intialised = true;
        // Only a root object can outlive its scene; a carousel inside a panel stays with it.
        if (!object().parent()) engine().dontDestroyOnLoad(object());
    }
    // Table order matters: the position here becomes the app index that is stored in the
    // preferences and used in the picture's path.
    for (const PromoGame& g : kPromoGames) appUrls.emplace_back(g.packageId);
    engine().log().info(std::to_string(appUrls.size()) + " Apps");
}

void CustomAds::start() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    // A zero or absent flag means no order has been stored yet; later starts leave the stored
    // order alone.
    if (prefs.getInt(pref::kLatestAds, 0) == 0) {
        prefs.setInt(pref::kLatestAds, 1);
        ResetSequenceOfAds();
    }
    // The cursor is static and would otherwise carry on from an earlier carousel instead of the
    // front of the order.
    currentAdIndex = 0;
    updateAdsSequence();
    AssignListnersToHolders();
    for (int i = 0; i < 6; ++i) switchAds(holder(i));
}

// Writes the store only; AdsSequence keeps its old order until updateAdsSequence reads it back.
void CustomAds::ResetSequenceOfAds() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    for (int i = 0; i < static_cast<int>(appUrls.size()); ++i)
        prefs.setInt(pref::kAdsIndexPrefix + std::to_string(i), i);
}

// A place with no stored value falls back to its own number, so an app added at the end of the
// table gets its own index.
void CustomAds::updateAdsSequence() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    AdsSequence.clear();
    for (int i = 0; i < static_cast<int>(appUrls.size()); ++i)
        AdsSequence.push_back(prefs.getInt(pref::kAdsIndexPrefix + std::to_string(i), i));
}

void CustomAds::AssignListnersToHolders() {
    for (int i = 0; i < 6; ++i) {
        Ref<Object> h = holder(i);
        if (!h) throw NullReferenceError("CustomAds has no holder " + std::to_string(i + 1));
        Button* b = h->getComponent<Button>();
        if (!b) throw NullReferenceError("carousel holder \"" + h->name() + "\" has no button");
        // The listener is bound by name, so describe must register the operation under the same
        // one. The holder travels as the argument, which lets one operation serve all six.
        b->onClick().addListener(this, "switchAds", Value(h));
    }
}

// Example: with order 0 to 37 and the cursor at 6, a tap on the holder showing 2 opens app 2 and
// moves the cursor to 5. The order becomes 0, 1, 3, 4, 5, 6 ... 37, 2, so place 5 deals app 6.
// Without the step back app 6 would be passed over.
void CustomAds::switchAds(Ref<Object> Holder) {
    if (!Holder) throw NullReferenceError("switchAds without a holder");
    const int k = holderIndex(*Holder);
    if (DisplayAdsIndex.count(k)) {
        openAppUrl(k);
        auto at = std::find(AdsSequence.begin(), AdsSequence.end(), k);
        const int p = static_cast<int>(at - AdsSequence.begin());
        // The removal shifts the apps after p one place forward; the cursor follows them.
        if (at != AdsSequence.end() && p < currentAdIndex) --currentAdIndex;
        swapAdsValues(k);
    }
    const int n = RandomAdsIndex();
    // The next tap reads the app index back from this name.
    Holder->setName(std::to_string(n));
    DisplayAdsIndex[n] = n;
    if (Image* img = Holder->getComponent<Image>()) {
        Resources* res = engine().find<Resources>();
        img->sprite = res ? res->sprite("Promos/" + std::to_string(n) + "Ad") : nullptr;
    }
    if (Text* t = Holder->getComponentInChildren<Text>(true))
        t->text = n >= 0 && n < static_cast<int>(appUrls.size()) ? gameName(appUrls[static_cast<size_t>(n)]) : "";
}

// Takes the app at the cursor and moves on one place, with no chance involved; after the last
// place it returns to 0. The range check comes first because the cursor is shared and may not fit
// this sequence.
int CustomAds::RandomAdsIndex() {
    if (AdsSequence.empty()) throw std::runtime_error("the carousel has no apps");
    if (currentAdIndex < 0 || currentAdIndex >= static_cast<int>(AdsSequence.size())) currentAdIndex = 0;
    const int n = AdsSequence[static_cast<size_t>(currentAdIndex)];
    ++currentAdIndex;
    if (currentAdIndex >= static_cast<int>(AdsSequence.size())) currentAdIndex = 0;
    return n;
}

// An id that is not in the order is simply added at the back.
void CustomAds::swapAdsValues(int old_Ad_Id) {
    auto at = std::find(AdsSequence.begin(), AdsSequence.end(), old_Ad_Id);
    if (at != AdsSequence.end()) AdsSequence.erase(at);
    AdsSequence.push_back(old_Ad_Id);
    setSequenceOfAds();
}

// Writes each place, since one removal shifts all the apps behind it.
void CustomAds::setSequenceOfAds() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    for (int i = 0; i < static_cast<int>(AdsSequence.size()); ++i)
        prefs.setInt(pref::kAdsIndexPrefix + std::to_string(i), AdsSequence[static_cast<size_t>(i)]);
}

// An index without a package id only logs a warning, so switchAds still deals the holder a new
// app.
void CustomAds::openAppUrl(int id) {
    if (id < 0 || id >= static_cast<int>(appUrls.size())) {
        engine().log().warning("carousel: no store id for app " + std::to_string(id));
        return;
    }
    engine().get<Services>().urls().open("market://details?id=" + appUrls[static_cast<size_t>(id)]);
}

void CustomAds::describe(TypeBuilder<CustomAds>& b) {
    b.field("appUrls", &CustomAds::appUrls).field("AdsSequence", &CustomAds::AdsSequence);
    b.field("DisplayAdsIndex", &CustomAds::DisplayAdsIndex);
    b.field("Ad_Holder1", &CustomAds::Ad_Holder1).field("Ad_Holder2", &CustomAds::Ad_Holder2);
    b.field("Ad_Holder3", &CustomAds::Ad_Holder3).field("Ad_Holder4", &CustomAds::Ad_Holder4);
    b.field("Ad_Holder5", &CustomAds::Ad_Holder5).field("Ad_Holder6", &CustomAds::Ad_Holder6);
    b.field("currentAdIndex", &currentAdIndex).field("ads_intialised", &ads_intialised);
    b.op("switchAds", &CustomAds::switchAds).op("ResetSequenceOfAds", &CustomAds::ResetSequenceOfAds);
    b.op("updateAdsSequence", &CustomAds::updateAdsSequence).op("setSequenceOfAds", &CustomAds::setSequenceOfAds);
    b.op("AssignListnersToHolders", &CustomAds::AssignListnersToHolders).op("openAppUrl", &CustomAds::openAppUrl);
}

}  // namespace rv::game
