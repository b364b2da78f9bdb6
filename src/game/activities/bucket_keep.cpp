/*
 * Saves the buckets of the current house as text in the preferences and builds them again from it.
 * Both directions take their key from bucketSpotsKey, so the house name and opened mail must be
 * the same at both times for the spots to be found.
 */
#include "game/activities/bucket_keep.h"

#include <cstdio>
#include <sstream>

#include "game/activities/bucket_script.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"

namespace rv::game {
namespace {

// A spot far outside any house is a damaged value, not a bucket.
constexpr float kFarthest = 1000.f;

bool readSpot(const std::string& text, glm::vec3& out) {
    char tail = 0;
    // The extra %c catches trailing text: "1,2,3" reads three items and passes, "1,2,3x" reads
    // four and "1,2" two, and both fail.
    if (std::sscanf(text.c_str(), "%f,%f,%f%c", &out.x, &out.y, &out.z, &tail) != 3) return false;
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well.
    for (int i = 0; i < 3; ++i)
        if (!(out[i] > -kFarthest && out[i] < kFarthest)) return false;
    return true;
}

}  // namespace

std::string bucketSpotsKey(const rayCastSript& c) {
    return pref::kBucketSpotsPrefix + c.mailState().HouseName + std::to_string(c.mailState().OpenedEmail);
}

void keepBuckets(rayCastSript& c) {
    Object* house = c.mailState().currHouse.get();
    auto* prefs = c.engine().find<PrefsStore>();
    if (!house || !prefs) return;
    std::string spots;
    for (BucketScript* b : house->getComponentsInChildren<BucketScript>(false)) {
        const glm::vec3 p = b->transform().localPosition();
        char buf[96];
        // Three decimals are kept, so 1.23456 comes back as 1.235.
        std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f/", static_cast<double>(p.x), static_cast<double>(p.y),
                      static_cast<double>(p.z));
        spots += buf;
    }
    // With no buckets left the key goes, or an earlier list would bring them back.
    if (spots.empty()) prefs->deleteKey(bucketSpotsKey(c));
    else prefs->setString(bucketSpotsKey(c), spots);
    prefs->save();
}

void restoreBuckets(rayCastSript& c) {
    Object* house = c.mailState().currHouse.get();
    Object* bucket = c.shopState().plasterBucket.get();
    auto* prefs = c.engine().find<PrefsStore>();
    if (!house || !bucket || !prefs) return;
    std::istringstream list(prefs->getString(bucketSpotsKey(c), ""));
    std::string item;
    // The slash after the last spot yields no extra item: "a/b/" gives a and b.
    while (std::getline(list, item, '/')) {
        glm::vec3 at;
        if (!readSpot(item, at)) {
            if (!item.empty()) c.engine().log().warning("a kept bucket's spot does not read: " + item);
            continue;
        }
        Object& copy = c.engine().instantiate(*bucket);
        copy.setParent(house, false);
        copy.transform().setLocalPosition(at);
        // Set before the copy is activated: BucketScript's update and collision handler return
        // early on SetDown, so a restored bucket does not start the placing view.
        if (auto* b = copy.getComponent<BucketScript>()) b->SetDown = true;
        copy.setActive(true);
    }
}

}  // namespace rv::game
