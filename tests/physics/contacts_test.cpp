// Trigger and solid contacts: which pairs report, the enter / stay / exit order over steps,
// colliders leaving while touching, and trigger flags switched while touching.
#include "physics_fixture.h"
#include "platform/physics/physics_internal.h"

#include <algorithm>

namespace rv::test {
namespace {

// Turns contact reports into lines of text and checks their order and number. Objects wrapped in
// logged write what they hear to one shared log, in the order of the calls, as "who: kind phase
// other"; of then picks out one listener's lines. Tests set up an overlap, run some steps and
// often clear the log between phases, so that the next check sees just what the last change
// caused.
struct Contacts : PhysicsFixture {
    std::vector<std::string> log;

    // Matches the name with its colon at the start of a line, so one name that begins another is
    // not mixed up with it. For "gate", the line "gate: trigger enter ball" gives "trigger enter
    // ball"; the order is kept.
    std::vector<std::string> of(const std::string& who) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind(who + ": ", 0) == 0) out.push_back(l.substr(who.size() + 2));
        return out;
    }
    // Returns the same object, so it can wrap the call that makes it.
    Object& logged(Object& o) {
        o.addComponent<ContactLog>(&log);
        return o;
    }
};

TEST_F(Contacts, BodyFallingThroughTriggerEntersStaysAndExitsOnce) {
    logged(box("gate", {0, 0, 0}, {2, 0.5f, 2}, Layers::Default, true));
    logged(ball("ball", {0, 2, 0}));
    steps(100);

    const auto gate = of("gate");
    // Also guards the check of the middle lines: it needs stays between the enter and the exit to
    // say anything.
    ASSERT_GE(gate.size(), 5u);
    EXPECT_EQ(gate.front(), "trigger enter ball");
    EXPECT_EQ(gate.back(), "trigger exit ball");
    EXPECT_TRUE(std::all_of(gate.begin() + 1, gate.end() - 1, [](auto& s) { return s == "trigger stay ball"; }));
    auto ball = of("ball");
    // Swaps the last word, the other's name, so "trigger enter gate" becomes "trigger enter ball"
    // and the two lists can be compared whole.
    for (auto& s : ball) s.replace(s.rfind(' ') + 1, std::string::npos, "ball");
    EXPECT_EQ(ball, gate) << "the ball hears the same, with the gate as the other";
    // Within a step the collider made first speaks first.
    EXPECT_EQ(log[0], "gate: trigger enter ball");
    EXPECT_EQ(log[1], "ball: trigger enter gate");
}

TEST_F(Contacts, AStillKinematicBodyInATriggerStaysWithoutASearchAndExitsWhenMoved) {
    logged(box("zone", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
    Object& bag = logged(ball("bag", {0, 0, 0}));
    // Kinematic, so gravity does not carry it out of the zone.
    bag.getComponent<Rigidbody>()->setKinematic(true);
    steps(3);
    // The counter runs on for the life of the world, so the test compares against its value once
    // the pair has settled.
    const long searched = world->impl().dispatcher.pairsSkipped();
    log.clear();
    steps(10);
    EXPECT_EQ(of("zone"), std::vector<std::string>(10, "trigger stay bag"));
    // One of the ten steps may still search; the stays must come at each step either way.
    EXPECT_GE(world->impl().dispatcher.pairsSkipped() - searched, 9);  // nothing moved: no search
    log.clear();
    bag.transform().setPosition({5, 0, 0});
    // Two steps but a single line: the exit is not repeated.
    steps(2);
    EXPECT_EQ(of("zone"), std::vector<std::string>{"trigger exit bag"});
    bag.transform().setPosition({0.5f, 0, 0});
    steps(1);
    EXPECT_EQ(of("zone").back(), "trigger enter bag");
}

TEST_F(Contacts, FallingBodyLandingOnFloorGetsOneCollisionEnter) {
    logged(ground());
    Object& b = logged(ball("ball", {0, 1, 0}));
    steps(60);

    const auto events = of("ball");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "collision enter floor");
    // A bounce, or a contact that flickers while settling, would show as a second enter or an
    // exit.
    EXPECT_EQ(std::count(events.begin(), events.end(), "collision enter floor"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "collision exit floor"), 0);
    EXPECT_EQ(of("floor").front(), "collision enter ball");

    // The first collision kept is the enter, which holds the speed of the impact; later ones come
    // from a ball at rest.
    const Collision& c = b.getComponent<ContactLog>()->collisions.at(0);
    EXPECT_EQ(c.object->name(), "floor");
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].normal.y, 1.f, 1e-3) << "normals point from the other towards this side";
    // Dropping 0.75 m under normal gravity gives about 3.8 m/s, so -2 leaves a wide margin while
    // still ruling out a speed taken after the floor has stopped the ball.
    EXPECT_LT(c.relativeVelocity.y, -2.f) << "it was falling when it struck";
    // The ball rests with its centre one radius, 0.25, above the floor.
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.02f);
}

// A body asleep on the floor: its contact is still reported every step, the same as while it
// settled, until it is moved away or wakes and rolls off.
TEST_F(Contacts, ABodyAsleepOnTheFloorStaysWithItsContactUntilItIsMoved) {
    logged(ground());
    Object& b = logged(ball("ball", {0, 0.3f, 0}));
    Rigidbody& rb = *b.getComponent<Rigidbody>();
    // Counts stays and keeps the newest, apart from the text log, because this test compares the
    // contact points themselves.
    struct StayCount : ComponentT<StayCount> {
        int stays = 0;
        Collision last;
        void onCollisionStay(const Collision& c) override {
            ++stays;
            last = c;
        }
    };
    auto& heard = b.addComponent<StayCount>();
    // Waits for sleep however long settling takes; the limit keeps a ball that does not sleep from
    // hanging the test.
    for (int i = 0; i < 600 && !rb.isSleeping(); ++i) steps(1);
    ASSERT_TRUE(rb.isSleeping());
    // A copy, since later stays overwrite the original.
    const Collision settled = heard.last;
    ASSERT_FALSE(settled.contacts.empty());
    heard.stays = 0;
    steps(20);
    // One report per step: sleep must neither drop nor double them.
    EXPECT_EQ(heard.stays, 20);
    ASSERT_EQ(heard.last.contacts.size(), settled.contacts.size());
    // Exact equality, because a sleeping body does not move and its contact point must not drift.
    EXPECT_EQ(heard.last.contacts[0].point, settled.contacts[0].point);
    EXPECT_NEAR(heard.last.contacts[0].normal.y, 1.f, 1e-3);
    EXPECT_EQ(heard.last.collider, settled.collider);

    // Moved off the floor while asleep: the contact ends.
    log.clear();
    // High enough that the ball is still falling after two steps, so no new enter mixes with the
    // exit.
    b.transform().setPosition({0, 3, 0});
    steps(2);
    EXPECT_EQ(of("ball"), std::vector<std::string>{"collision exit floor"});

    // Back down and asleep again, then put somewhere else on the floor: the new contact is
    // where it now rests.
    for (int i = 0; i < 900 && !(rb.isSleeping() && of("ball").back() == "collision stay floor"); ++i) steps(1);
    ASSERT_TRUE(rb.isSleeping());
    // Set at resting height, so it touches the floor at once at the new place.
    b.transform().setPosition({4, 0.25f, 0});
    steps(2);
    ASSERT_FALSE(heard.last.contacts.empty());
    // A contact carried over from before the move would still have x near 0.
    EXPECT_NEAR(heard.last.contacts[0].point.x, 4.f, 0.05f);
}

// What body a test box gets; None leaves a plain static collider.
enum class Kind { None, Kinematic, Dynamic };

// Two overlapping boxes, A and B, and what A should hear. A name is also the test's name.
struct RuleCase {
    const char* name;
    bool triggerA;
    Kind bodyA;
    bool triggerB;
    Kind bodyB;
    bool layersCollide;
    const char* expected;  // first thing A hears, "" for nothing
};

class ContactRules : public Contacts, public ::testing::WithParamInterface<RuleCase> {};

// Together the cases fix two rules. A pair with a trigger reports once either side has a body,
// even a kinematic one; two solids report only if at least one body is dynamic. Layers kept apart
// silence the pair whatever its bodies are.
TEST_P(ContactRules, DecideWhichPairsReport) {
    const RuleCase& rc = GetParam();
    // Without gravity the dynamic boxes do not fall out of their overlap.
    world->setGravity({0, 0, 0});
    auto make = [&](const char* name, const glm::vec3& pos, bool trigger, Kind kind, int layer) -> Object& {
        Object& o = logged(box(name, pos, {1, 1, 1}, layer, trigger));
        if (kind != Kind::None) {
            Rigidbody& rb = o.addComponent<Rigidbody>();
            rb.setKinematic(kind == Kind::Kinematic);
            // Frozen, so that solving the overlap does not push the boxes apart. It makes no
            // difference to which kind of body it is.
            rb.setConstraints(RigidbodyConstraints::FreezeAll);
        }
        return o;
    };
    make("A", {0, 0, 0}, rc.triggerA, rc.bodyA, TestLayers::Objects);
    // Unit boxes with centres 0.5 apart overlap by half. The separate layers let the next line
    // switch this pair alone.
    make("B", {0.5f, 0, 0}, rc.triggerB, rc.bodyB, TestLayers::Furniture);
    world->setLayerCollision(TestLayers::Objects, TestLayers::Furniture, rc.layersCollide);
    steps(2);
    const auto heard = of("A");
    EXPECT_EQ(heard.empty() ? std::string() : heard.front(), rc.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ContactRules,
    ::testing::Values(
        RuleCase{"static_trigger_kinematic_body", true, Kind::None, false, Kind::Kinematic, true, "trigger enter B"},
        RuleCase{"static_trigger_static_solid", true, Kind::None, false, Kind::None, true, ""},
        RuleCase{"static_solid_kinematic_body", false, Kind::None, false, Kind::Kinematic, true, ""},
        RuleCase{"static_solid_dynamic_body", false, Kind::None, false, Kind::Dynamic, true, "collision enter B"},
        RuleCase{"dynamic_dynamic", false, Kind::Dynamic, false, Kind::Dynamic, true, "collision enter B"},
        RuleCase{"trigger_on_dynamic_static_solid", true, Kind::Dynamic, false, Kind::None, true, "trigger enter B"},
        RuleCase{"kinematic_trigger_kinematic_solid", true, Kind::Kinematic, false, Kind::Kinematic, true,
                 "trigger enter B"},
        RuleCase{"layers_kept_apart", true, Kind::None, false, Kind::Kinematic, false, ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Contacts, ChildColliderOfABodyReportsToTheBodyObjectToo) {
    logged(box("zone", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
    Object& cart = logged(engine.createObject("cart"));
    cart.addComponent<Rigidbody>().setKinematic(true);
    Object& wheel = logged(box("wheel", {0, 0, 0}, {0.5f, 0.5f, 0.5f}));
    // The wheel has a collider and no body, the cart a body and no collider. Parenting joins them,
    // so the wheel's contacts count as the cart's.
    wheel.setParent(&cart);
    steps(1);
    EXPECT_EQ(of("wheel"), std::vector<std::string>{"trigger enter zone"});
    EXPECT_EQ(of("cart"), std::vector<std::string>{"trigger enter zone"});
    // The zone hears one enter, naming the collider that touched it and not the cart as well.
    EXPECT_EQ(of("zone"), std::vector<std::string>{"trigger enter wheel"});
}

// The ways a collider can drop out of a contact without moving away.
enum class Leave { DisableCollider, DeactivateObject, DestroyObject, DisableBody };

class LeavingWhileTouching : public Contacts, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeavingWhileTouching, GivesOneExit) {
    logged(box("zone", {0, 0, 0}, {3, 3, 3}, Layers::Default, true));
    Object& visitor = logged(box("visitor", {0, 0, 0}, {1, 1, 1}));
    visitor.addComponent<Rigidbody>().setKinematic(true);
    steps(3);
    // Makes sure the pair is settled before the change; otherwise a missing exit could just mean
    // it had not begun.
    ASSERT_EQ(of("zone").back(), "trigger stay visitor");
    log.clear();

    switch (GetParam()) {
        case Leave::DisableCollider: visitor.getComponent<BoxCollider>()->setEnabled(false); break;
        case Leave::DeactivateObject: visitor.setActive(false); break;
        // The visitor may not be used after this, so the checks below read its name from the log
        // and not the object.
        case Leave::DestroyObject: engine.destroy(visitor); break;
        // Both colliders stay in place, but a trigger and a solid without any body do not report,
        // so the pair has to end.
        case Leave::DisableBody: visitor.getComponent<Rigidbody>()->setEnabled(false); break;
    }
    steps(4);
    const auto zone = of("zone");
    ASSERT_FALSE(zone.empty());
    EXPECT_EQ(zone.back(), "trigger exit visitor");
    // Four steps are run, so an exit sent again on a later step would be counted.
    EXPECT_EQ(std::count(zone.begin(), zone.end(), "trigger exit visitor"), 1);
    const bool visitorStillActive = GetParam() == Leave::DisableCollider || GetParam() == Leave::DisableBody;
    const auto visitorHeard = of("visitor");
    EXPECT_EQ(std::count(visitorHeard.begin(), visitorHeard.end(), "trigger exit zone"), visitorStillActive ? 1 : 0)
        << "an inactive object hears nothing";
}

std::string leaveName(Leave l) {
    switch (l) {
        case Leave::DisableCollider: return "DisableCollider";
        case Leave::DeactivateObject: return "DeactivateObject";
        case Leave::DestroyObject: return "DestroyObject";
        case Leave::DisableBody: return "DisableBody";
    }
    // Reached only by a value outside the enum.
    return "Other";
}

INSTANTIATE_TEST_SUITE_P(Physics, LeavingWhileTouching,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateObject, Leave::DestroyObject,
                                           Leave::DisableBody),
                         [](const auto& test) { return leaveName(test.param); });

TEST_F(Contacts, SwitchingTheTriggerFlagWhileTouchingEndsOneKindAndStartsTheOther) {
    Object& block = logged(box("block", {0, 0, 0}, {2, 1, 2}));
    // Its underside is at 0.1 and the block's top at 0.5, so the two overlap by 0.4 at the start.
    // The frozen body keeps it that way through the test.
    Object& mover = logged(box("mover", {0, 0.6f, 0}, {1, 1, 1}));
    mover.addComponent<Rigidbody>().setConstraints(RigidbodyConstraints::FreezeAll);
    steps(2);
    ASSERT_EQ(of("block"), (std::vector<std::string>{"collision enter mover", "collision stay mover"}));

    log.clear();
    block.getComponent<BoxCollider>()->setTrigger(true);
    // The first step gives both the exit of the old kind and the enter of the new, in that order;
    // the second gives the stay.
    steps(2);
    EXPECT_EQ(of("block"),
              (std::vector<std::string>{"collision exit mover", "trigger enter mover", "trigger stay mover"}));
    EXPECT_EQ(of("mover"),
              (std::vector<std::string>{"collision exit block", "trigger enter block", "trigger stay block"}));

    log.clear();
    block.getComponent<BoxCollider>()->setTrigger(false);
    // A single step is enough to show that both lines of the change come together.
    steps(1);
    EXPECT_EQ(of("block"), (std::vector<std::string>{"trigger exit mover", "collision enter mover"}));
}

class Thrower : public ComponentT<Thrower> {
public:
    void onTriggerEnter(Collider&) override { throw std::runtime_error("handler failed"); }
};

TEST_F(Contacts, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    Object& zone = box("zone", {0, 0, 0}, {3, 3, 3}, Layers::Default, true);
    // Added ahead of the log on the same object, so the failing handler comes before the one that
    // must still hear.
    zone.addComponent<Thrower>();
    logged(zone);
    Object& visitor = box("visitor", {0, 0, 0}, {1, 1, 1});
    visitor.addComponent<Rigidbody>().setKinematic(true);
    steps(1);
    EXPECT_EQ(of("zone"), std::vector<std::string>{"trigger enter visitor"});
    EXPECT_EQ(engine.log().count("during trigger enter: handler failed"), 1);
}

// Switches the other object off from inside the report, while the step's contacts are still being
// told.
class Bouncer : public ComponentT<Bouncer> {
public:
    void onTriggerEnter(Collider& other) override { other.object().setActive(false); }
};

TEST_F(Contacts, AHandlerThatSendsTheOtherAwayGivesItsExitAfterTheReport) {
    Object& zone = box("zone", {0, 0, 0}, {3, 3, 3}, Layers::Default, true);
    zone.addComponent<Bouncer>();
    logged(zone);
    Object& visitor = box("visitor", {0, 0, 0}, {1, 1, 1});
    visitor.addComponent<Rigidbody>().setKinematic(true);
    steps(3);
    // The exit follows the enter and comes once, though the pair was ended in the middle of the
    // first report.
    EXPECT_EQ(of("zone"), (std::vector<std::string>{"trigger enter visitor", "trigger exit visitor"}));
    EXPECT_FALSE(visitor.activeSelf());
}

TEST_F(Contacts, LoadingASceneEndsPairsWithoutReports) {
    // The builder runs again at each load, so the new scene's zone writes to the same log as the
    // old one's.
    engine.registerScene("room", [this](Engine&) {
        logged(box("zone", {0, 0, 0}, {3, 3, 3}, Layers::Default, true));
        box("visitor", {0, 0, 0}, {1, 1, 1}).addComponent<Rigidbody>().setKinematic(true);
    });
    engine.loadSceneNow(0);
    steps(2);
    ASSERT_EQ(of("zone").front(), "trigger enter visitor");
    engine.loadScene(0);
    // Cleared after the load is asked for, so whatever the change of scene reports is still seen
    // in the steps that follow.
    log.clear();
    steps(3);
    const auto zone = of("zone");
    EXPECT_EQ(std::count(zone.begin(), zone.end(), "trigger exit visitor"), 0);
    EXPECT_EQ(std::count(zone.begin(), zone.end(), "trigger enter visitor"), 1) << "the new scene's pair starts afresh";
    // Just the new zone and visitor; the old scene's colliders are gone from the world.
    EXPECT_EQ(world->colliderCount(), 2);
}

}  // namespace
}  // namespace rv::test
