#pragma once
// The shipped houses built into templates, one engine per test, with the generated pictures
// at hand so materials get their textures.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/game_facts.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "scenes/build/house_builder.h"
#include "scenes/house/house_data.h"

namespace rv::scenes::test {

inline const house::HouseSetLoad& shippedHouses() {
    static const house::HouseSetLoad set = house::loadAllHouses(house::defaultHouseFolder());
    return set;
}

// Every object under o (o included), depth first.
template <class F>
void eachObject(Object& o, F&& f) {
    f(o);
    for (int i = 0; i < o.childCount(); ++i) eachObject(*o.child(i), f);
}

// Builds the house of the test's parameter (0 to 3).
struct HouseTemplate : ::testing::TestWithParam<int> {
    Engine engine;
    std::unique_ptr<Resources> resources;
    Object* root = nullptr;

    const house::HouseData& house() const { return shippedHouses().houses[static_cast<size_t>(GetParam())]; }

    void SetUp() override {
        engine.log().setEcho(false);
        game::registerGameFacts();
        ASSERT_TRUE(shippedHouses().ok()) << shippedHouses().error;
        resources = std::make_unique<Resources>(engine.log());
        engine.provide<Resources>(resources.get());
        root = &buildHouseTemplate(engine, house(), hooks());
    }
    virtual HouseBuildHooks hooks() { return {}; }

    Object& roomObject(const house::Room& room) const {
        Object* o = root->findChild(room.objectName());
        if (!o) throw std::runtime_error("no room object " + room.objectName());
        return *o;
    }
};

inline std::string houseName(const ::testing::TestParamInfo<int>& info) {
    return "House" + std::to_string(info.param + 1);
}

}  // namespace rv::scenes::test
