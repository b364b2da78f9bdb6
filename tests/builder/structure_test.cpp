// The template of each shipped house holds what the game finds by name, index, tag and layer.
#include <cctype>
#include <map>

#include "builder_fixture.h"
#include "game/core/game_facts.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/layers.h"
#include "scenes/build/dust_cover.h"

namespace rv::scenes::test {
namespace {

using house::ItemKind;

// Walks the house data and looks up the matching object for each room, opening, work item and
// piece of furniture in the inactive template, then compares tags, layers, colliders and child
// order. Order counts because the spawn point, door leaves, handles and window parts are reached
// by index. Hooked builds the first house with callbacks that record their calls, while Plain
// builds it with an engine of its own, outside the fixture.
struct Template : HouseTemplate {};

TEST_P(Template, IsAnInactiveRootNamedAsTheHouseWithTheSpawnPointFirst) {
    EXPECT_EQ(root->name(), house().name);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->parent(), nullptr);
    Object& spawn = *root->child(0);
    EXPECT_EQ(spawn.name(), kSpawnPointName);
    EXPECT_EQ(spawn.componentCount(), 0);
    const glm::vec3 p = spawn.transform().position();
    // The spawn position is a point on the floor plan: its x is the world x and its y the world z.
    EXPECT_NEAR(p.x, house().spawn.position.x, 1e-4);
    EXPECT_EQ(p.y, 0.f);
    EXPECT_NEAR(p.z, house().spawn.position.y, 1e-4);
    // The difference is taken as an angle, so a yaw of -90 in the data matches 270 read back from
    // the transform.
    EXPECT_NEAR(math::deltaAngle(spawn.transform().eulerAngles().y, house().spawn.yaw), 0.f, 1e-3);
}

TEST_P(Template, RoomsAreNamedByNameAndSizeAndHoldTheirShell) {
    for (const house::Room& room : house().rooms) {
        SCOPED_TRACE(room.objectName());
        Object& r = roomObject(room);
        EXPECT_EQ(r.parent(), root);
        // A comma without a space joins the two parts: "Hall" and "Small" give "Hall,Small".
        // Lookups by name need exactly this form.
        EXPECT_EQ(r.name(), room.displayName + "," + room.sizeLabel);

        Object* floor = r.findChild(kFloorName);
        ASSERT_TRUE(floor);
        EXPECT_EQ(floor->tag(), "Floor");
        EXPECT_EQ(floor->layer(), GameLayers::Floor);
        ASSERT_TRUE(floor->getComponent<BoxCollider>());
        // Centre plus half the size is the top of the box, which must lie at y = 0: a box 0.1
        // thick has its centre at -0.05.
        EXPECT_NEAR(
            floor->getComponent<BoxCollider>()->center().y + floor->getComponent<BoxCollider>()->size().y * 0.5f, 0.f,
            1e-5);

        Object* walls = r.findChild(kWallsName);
        ASSERT_TRUE(walls);
        EXPECT_EQ(walls->layer(), GameLayers::Walls);
        EXPECT_TRUE(walls->isStatic());
        // A lower bound only, since openings cut a wall into several boxes and the count differs
        // from room to room.
        EXPECT_GE(walls->getComponents<BoxCollider>().size(), 4u);
        EXPECT_EQ(r.findChild(kCeilingName)->layer(), GameLayers::Walls);

        Object* volume = r.findChild(kRoomVolumeName);
        ASSERT_TRUE(volume);
        EXPECT_EQ(volume->layer(), Layers::IgnoreRaycast);
        ASSERT_TRUE(volume->getComponent<BoxCollider>());
        // As a trigger the volume blocks nobody, and its layer is not among those the look ray
        // asks for.
        EXPECT_TRUE(volume->getComponent<BoxCollider>()->isTrigger());
    }
}

TEST_P(Template, EveryWorkItemIsAChildOfItsRoomByNameWithItsTagLayerAndCollider) {
    // Dirt and mould carry the same tag, so the tag alone does not tell the two kinds apart.
    const std::map<ItemKind, std::string> tags = {{ItemKind::TrashBag, "TRASH BAG"},
                                                  {ItemKind::Dirt, "mould"},
                                                  {ItemKind::Mould, "mould"},
                                                  {ItemKind::DirtyWindow, "dirtWindow"},
                                                  {ItemKind::DamagedWall, "DryWall"}};
    for (const house::Room& room : house().rooms)
        for (const house::WorkItem& item : room.items) {
            SCOPED_TRACE(room.objectName() + " / " + item.name);
            Object* o = roomObject(room).findChild(item.name);
            ASSERT_TRUE(o);
            // A kind absent from the table makes at() throw, so a new kind of work item fails here
            // until it is given a tag.
            EXPECT_EQ(o->tag(), tags.at(item.kind));
            EXPECT_EQ(o->layer(), GameLayers::Objects);
            ASSERT_TRUE(o->getComponent<BoxCollider>());
            EXPECT_FALSE(o->getComponent<BoxCollider>()->isTrigger());
            // A dirty window draws nothing itself; its visible parts are its third and fourth
            // children.
            EXPECT_EQ(o->getComponent<MeshRenderer>() != nullptr, item.kind != ItemKind::DirtyWindow);
        }
}

TEST_P(Template, DirtyWindowsLeaveTheirFirstChildrenToTheWipingViewAndShowGrime) {
    for (const house::Room& room : house().rooms)
        for (const house::WorkItem& item : room.items) {
            if (item.kind != ItemKind::DirtyWindow) continue;
            SCOPED_TRACE(room.objectName() + " / " + item.name);
            Object& w = *roomObject(room).findChild(item.name);
            // The count is exact because the children are used by index: two hidden ones first,
            // then two visible, see-through ones with the grime last.
            ASSERT_EQ(w.childCount(), 4);
            EXPECT_EQ(w.child(0)->name(), kWipeViewName);
            EXPECT_EQ(w.child(1)->name(), kCleanerName);
            EXPECT_FALSE(w.child(0)->activeSelf());
            EXPECT_FALSE(w.child(1)->activeSelf());
            for (int i : {2, 3}) {
                EXPECT_TRUE(w.child(i)->activeSelf());
                ASSERT_TRUE(w.child(i)->getComponent<MeshRenderer>());
                EXPECT_TRUE(w.child(i)->getComponent<MeshRenderer>()->sharedMaterial()->transparent());
            }
            EXPECT_EQ(w.child(3)->name(), kGrimeName);
            // The clean window stays behind when the dirty one is done.
            const house::Opening& opening = room.openings[static_cast<size_t>(item.window)];
            // This object hangs on the room and not on the work item, so it does not depend on the
            // item staying.
            EXPECT_TRUE(roomObject(room).findChild("Window " + opening.name));
        }
}

TEST_P(Template, DoorsAreAFrameVolumeAroundAHingedLeafAroundAHandle) {
    for (const house::Room& room : house().rooms) {
        int doors = 0;
        // The comparison adds 1 for a door and 0 for another opening.
        for (const house::Opening& o : room.openings) doors += o.kind == house::OpeningKind::Door;
        Object& r = roomObject(room);
        int frames = 0;
        // All frames have the same name, so they are counted by walking the children and not by a
        // lookup by name.
        for (int i = 0; i < r.childCount(); ++i) {
            Object& frame = *r.child(i);
            if (frame.name() != kDoorFrameName) continue;
            ++frames;
            SCOPED_TRACE(room.objectName() + " / door " + std::to_string(frames));
            ASSERT_TRUE(frame.getComponent<BoxCollider>());
            EXPECT_TRUE(frame.getComponent<BoxCollider>()->isTrigger());
            // Shifting the mask right by the layer number brings that layer's bit to the lowest
            // place; a frame on layer 3 tests bit 3. The bit must be clear, or the frame's volume
            // could stop the ray before the door.
            EXPECT_FALSE((Layers::mask({"Objects", "Bucket"}) >> frame.layer()) & 1)
                << "the look ray must reach the leaf";
            Object& door = *frame.child(0);
            EXPECT_EQ(door.tag(), "Door");
            EXPECT_EQ(door.layer(), GameLayers::Objects);
            EXPECT_EQ(door.name().back(), '0');
            // "Door 0" would pass, while "Door2 0" has two digits and would fail.
            EXPECT_EQ(std::count_if(door.name().begin(), door.name().end(), ::isdigit), 1)
                << "only the state digit flips";
            EXPECT_EQ(door.transform().localEulerAngles(), glm::vec3(0.f)) << "closed is local y = 0";
            ASSERT_TRUE(door.getComponent<BoxCollider>());
            EXPECT_FALSE(door.getComponent<BoxCollider>()->isTrigger());
            ASSERT_GE(door.childCount(), 1);
            EXPECT_EQ(door.child(0)->name(), kHandleName);
            EXPECT_TRUE(door.child(0)->getComponent<MeshRenderer>());
            EXPECT_EQ(door.child(0)->transform().localEulerAngles(), glm::vec3(0.f));
        }
        // The leaf checks above run only for frames that were found, so this equality is what
        // shows a missing or surplus door.
        EXPECT_EQ(frames, doors) << room.objectName();
    }
}

TEST_P(Template, MovableFurnitureCanBeCarriedAndTheRestStandsStill) {
    for (const house::Room& room : house().rooms)
        for (const house::Furniture& piece : room.furniture) {
            SCOPED_TRACE(room.objectName() + " / " + piece.name);
            Object* o = roomObject(room).findChild(piece.name);
            ASSERT_TRUE(o);
            ASSERT_TRUE(o->getComponent<MeshRenderer>());
            if (piece.movable) {
                EXPECT_EQ(o->tag(), "moveableObj");
                EXPECT_EQ(o->layer(), GameLayers::Objects);
                ASSERT_TRUE(o->getComponent<Rigidbody>());
                EXPECT_GT(o->getComponent<Rigidbody>()->mass(), 0.f);
                ASSERT_TRUE(o->getComponent<BoxCollider>());
                // The box stands clear of the floor: a piece slid over it must not touch it.
                const BoxCollider& box = *o->getComponent<BoxCollider>();
                // Both limits together: a piece 0.8 high with a box 0.78 high centred at 0.41 runs
                // from 0.02 to 0.8, clear of the floor and level with the top.
                EXPECT_GT(box.center().y - box.size().y * 0.5f, 0.01f);
                EXPECT_NEAR(box.center().y + box.size().y * 0.5f, piece.size.y, 1e-4);
            } else {
                EXPECT_EQ(o->tag(), "Untagged");
                EXPECT_EQ(o->layer(), GameLayers::Furniture);
                EXPECT_TRUE(o->isStatic());
                EXPECT_FALSE(o->getComponent<Rigidbody>());
                // A rug is the one kind of fixed piece without a collider, so it is not an
                // obstacle on the floor.
                EXPECT_EQ(o->getComponent<BoxCollider>() != nullptr, piece.kind != house::FurnitureKind::Rug);
            }
        }
}

TEST_P(Template, PiecesOfOneKindAndSizeShareTheirMesh) {
    std::map<std::string, std::shared_ptr<Mesh>> seen;
    int shared = 0;
    for (const house::Room& room : house().rooms)
        for (const house::Furniture& piece : room.furniture) {
            // Kind and all three sizes make the key. The sizes are written with six decimals, so
            // pieces differing by less than that count as alike.
            const std::string key = std::string(house::kindName(piece.kind)) + std::to_string(piece.size.x) +
                                    std::to_string(piece.size.y) + std::to_string(piece.size.z);
            auto mesh = roomObject(room).findChild(piece.name)->getComponent<MeshRenderer>()->mesh;
            // The first piece with a key stores its mesh; emplace leaves that entry alone for
            // later ones, which are then compared with it. The comparison is of pointers, so an
            // equal but separate mesh fails.
            auto [it, fresh] = seen.emplace(key, mesh);
            if (!fresh) {
                EXPECT_EQ(it->second, mesh) << piece.name;
                ++shared;
            }
        }
    EXPECT_GT(shared, 0) << "every shipped house has pieces alike";
}

TEST_P(Template, DustLiesHiddenOnFurnitureTopsAndBelongsToOnePatchOfItsRoom) {
    using K = house::FurnitureKind;
    int layers = 0;
    for (const house::Room& room : house().rooms) {
        Object& ro = roomObject(room);
        // Counts, for each dust layer, how many covers in this room list it. It must be filled
        // from the work items before the furniture is looked at.
        std::map<const Object*, int> owners;
        bool patches = false;
        for (const house::WorkItem& item : room.items) {
            if (item.kind != ItemKind::Dirt && item.kind != ItemKind::Mould) continue;
            // Set even when the patch has no cover, since a room with any dirt or mould needs dust
            // on its low tops.
            patches = true;
            if (const auto* cover = ro.findChild(item.name)->getComponent<DustCover>())
                for (const Ref<Object>& layer : cover->layers) ++owners[layer.get()];
        }
        for (const house::Furniture& piece : room.furniture) {
            SCOPED_TRACE(room.objectName() + " / " + piece.name);
            Object* dust = ro.findChild(piece.name)->findChild(kDustName);
            // Low tables, night tables and seats are what a player looks down on.
            const bool lowTop = piece.kind == K::Table || piece.kind == K::CoffeeTable || piece.kind == K::Desk ||
                                piece.kind == K::Nightstand || piece.kind == K::Sofa || piece.kind == K::Armchair;
            // This goes one way only: other kinds of furniture may have dust or not, but in a room
            // without patches no piece may have it.
            if (patches && lowTop) {
                EXPECT_TRUE(dust);
            }
            if (!patches) {
                EXPECT_FALSE(dust);
            }
            if (!dust) continue;
            ++layers;
            EXPECT_FALSE(dust->activeSelf());
            EXPECT_FALSE(dust->getComponent<Collider>());
            // A layer nobody lists reads as 0 here and one listed by two patches as 2, so both
            // cases fail.
            EXPECT_EQ(owners[dust], 1);
            // On the piece's top surfaces, not on the floor and not floating over it.
            const Aabb b = dust->getComponent<MeshRenderer>()->bounds();
            EXPECT_GT(b.min.y, 0.3f);
            // For a piece 0.75 high the dust must end below 0.81. Together with the lower limit
            // this keeps it between the floor and just over the top.
            EXPECT_LT(b.max.y, piece.size.y + 0.06f);
        }
    }
    EXPECT_GT(layers, 3);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Template, testing::Range(0, house::kHouseCount), houseName);

TEST(Plain, WithoutTheGamesPicturesTheHouseIsBuiltInPlainColours) {
    Engine engine;
    engine.log().setEcho(false);
    // Stops the test before the list is indexed if the houses could not be read.
    ASSERT_TRUE(shippedHouses().ok());
    Object& root = buildHouseTemplate(engine, shippedHouses().houses[0]);
    int drawn = 0;
    eachObject(root, [&](Object& o) {
        if (auto* r = o.getComponent<MeshRenderer>()) {
            ++drawn;
            // Every material of each renderer is checked, since one mesh may use several.
            for (const auto& m : r->sharedMaterials()) EXPECT_FALSE(m->mainTexture()) << o.name();
        }
    });
    // Keeps the test from passing on a house with hardly anything drawn, where the check above
    // would rarely run.
    EXPECT_GT(drawn, 50);
}

// The hooks, with the first house.
struct Hooked : HouseTemplate {
    std::vector<std::string> calls;
    // Read by the item hook at each call and not when the hooks are made, so a test can set it
    // after the set-up.
    bool fail = false;
    // The hooks hold a pointer to this fixture, so they may run only while it lives. Each writes a
    // line that starts with its kind, and adds WRONG when the objects it is given do not fit the
    // data.
    HouseBuildHooks hooks() override {
        HouseBuildHooks h;
        h.onItem = [this](Object& o, const house::WorkItem& item, const house::Room& room) {
            if (fail) throw std::runtime_error("broken hook");
            calls.push_back("item " + o.parent()->name() + "/" + o.name() + (o.name() == item.name ? "" : " WRONG") +
                            (o.parent()->name() == room.objectName() ? "" : " WRONG ROOM"));
        };
        h.onDoor = [this](Object& frame, Object& door, const house::Opening&) {
            calls.push_back(std::string("door ") + (frame.child(0) == &door ? "ok" : "WRONG"));
        };
        h.onRoom = [this](Object& room, Object& volume, const house::Room& data) {
            calls.push_back("room " + room.name() +
                            (volume.parent() == &room && room.name() == data.objectName() ? "" : " WRONG"));
        };
        h.onFurniture = [this](Object& piece, const house::Furniture& data) {
            calls.push_back("piece " + piece.name() + (piece.name() == data.name ? "" : " WRONG"));
        };
        return h;
    }
};

TEST_P(Hooked, EachHookRunsOnceForEveryObjectItIsFor) {
    int items = 0, doors = 0, pieces = 0;
    for (const house::Room& room : house().rooms) {
        items += static_cast<int>(room.items.size());
        pieces += static_cast<int>(room.furniture.size());
        for (const house::Opening& o : room.openings) doors += o.kind == house::OpeningKind::Door;
    }
    auto count = [&](const std::string& prefix) {
        // Finding the prefix at position 0 means the line starts with it, so a piece with "door "
        // inside its name is not counted as a door.
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("item "), items);
    EXPECT_EQ(count("door "), doors);
    EXPECT_EQ(count("room "), static_cast<long>(house().rooms.size()));
    EXPECT_EQ(count("piece "), pieces);
    for (const std::string& c : calls) EXPECT_EQ(c.find("WRONG"), std::string::npos) << c;
}

TEST_P(Hooked, AHookThatFailsIsLoggedAndTheBuildGoesOn) {
    fail = true;
    calls.clear();
    // Earlier lines are dropped so that the count below belongs to this build alone.
    engine.log().clearLines();
    Object& again = buildHouseTemplate(engine, house(), hooks());
    EXPECT_GT(engine.log().count("broken hook"), 0);
    // The same number of children as in the first build shows that the failing item hooks cost the
    // house none of its rooms.
    EXPECT_EQ(again.childCount(), root->childCount());
}

INSTANTIATE_TEST_SUITE_P(First, Hooked, testing::Values(0), houseName);

}  // namespace
}  // namespace rv::scenes::test
