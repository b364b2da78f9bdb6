// Order of the moments across a scene load, activation, instantiate and destruction.
#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace rv {
namespace {

// One list shared by all probes of a test, so the order of moments across different objects can be
// compared as a whole.
struct Journal {
    std::vector<std::string> lines;
};

// Writes its moments to the journal as "label:moment". The per-frame calls are only counted, which
// keeps the journal short enough to compare line by line.
class Probe : public ComponentT<Probe> {
public:
    // Both arguments have defaults so that tests which only need the counters can add a probe
    // without a journal; note() then does nothing.
    explicit Probe(Journal* j = nullptr, std::string tag = "") : journal(j), label(std::move(tag)) {}
    Journal* journal;
    std::string label;
    Ref<Object> other;
    Ref<Probe> peer;
    int updates = 0, fixed = 0;

    void note(const char* m) {
        if (journal) journal->lines.push_back(label + ":" + m);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixed; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void Ping() { note("ping"); }
    // The joined text is a temporary that lives until the end of the statement, which is enough
    // because note() copies it into the journal.
    void Say(const std::string& s) { note(("say " + s).c_str()); }
    void Count(int n) { note(("count " + std::to_string(n)).c_str()); }
    void Boom() { throw std::runtime_error("boom"); }

    // These names are what call(), sendMessage() and the type information find. The peer reference
    // is not described here, yet instantiate must still remap it, so copying may not depend on
    // this list.
    static void describe(TypeBuilder<Probe>& b) {
        b.op("Ping", &Probe::Ping).op("Say", &Probe::Say).op("Count", &Probe::Count).op("Boom", &Probe::Boom);
        b.field("updates", &Probe::updates).field("label", &Probe::label).field("other", &Probe::other);
    }
};

// Has no operations at all. It shares an object with a Probe to show that one component without
// the operation does not fail a message.
class Quiet : public ComponentT<Quiet> {};

struct Fixture : ::testing::Test {
    Engine engine;
    Journal j;
    void SetUp() override { engine.log().setEcho(false); }
};

// While the builder runs, objects are only put together. The moments follow once it returns,
// parent before child, with awake and enable paired per component. The inactive object writes
// nothing.
TEST_F(Fixture, SceneLoadCreatesEverythingBeforeAnyFirstFrame) {
    engine.registerScene("A", [&](Engine& e) {
        Object& a = e.createObject("a");
        a.addComponent<Probe>(&j, "a");
        Object& b = e.createObject("b", &a);
        b.addComponent<Probe>(&j, "b");
        Object& off = e.createObject("off", nullptr, false);
        off.addComponent<Probe>(&j, "off");
        EXPECT_TRUE(j.lines.empty());  // nothing runs while the builder works
    });
    engine.loadSceneNow(0);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable"}));
    engine.tick(1.f / 60);
    EXPECT_EQ(j.lines.back(), "b:start");
    // The four creation lines fill places 0 to 3, so the first start lands at 4. The same tick
    // also runs the first update, which the count of 1 below shows.
    EXPECT_EQ(j.lines[4], "a:start");
    EXPECT_EQ(engine.findObject("a")->getComponent<Probe>()->updates, 1);
}

// The child is active by its own flag but sits under an inactive parent, and that alone holds back
// its awake. Switching the parent changes only the child's state in the hierarchy, not its own
// flag.
TEST_F(Fixture, InactiveObjectIsCreatedAtFirstActivationAndDeactivatesChildren) {
    Object& p = engine.createObject("p", nullptr, false);
    p.addComponent<Probe>(&j, "p");
    Object& c = engine.createObject("c", &p);
    c.addComponent<Probe>(&j, "c");
    EXPECT_TRUE(j.lines.empty());
    EXPECT_FALSE(c.activeInHierarchy());
    p.setActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p:awake", "p:enable", "c:awake", "c:enable"}));
    j.lines.clear();
    p.setActive(false);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p:disable", "c:disable"}));
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    j.lines.clear();
    p.setActive(true);  // creation happens once only
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p:enable", "c:enable"}));
}

// The component is switched off before its first frame, so start has not run yet. It is put off
// until the first frame in which the component is enabled, which is why it comes last in the
// journal, after the second enable.
TEST_F(Fixture, DisabledComponentGetsNoFrameCalls) {
    Object& o = engine.createObject("o");
    Probe& p = o.addComponent<Probe>(&j, "o");
    p.setEnabled(false);
    for (int i = 0; i < 10; ++i) engine.tick(0.02f);
    EXPECT_EQ(p.updates, 0);
    EXPECT_EQ(p.fixed, 0);
    p.setEnabled(true);
    engine.tick(0.02f);
    EXPECT_EQ(p.updates, 1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"o:awake", "o:enable", "o:disable", "o:enable", "o:start"}));
}

TEST_F(Fixture, PhysicsStepsFollowGameTime) {
    Object& o = engine.createObject("o");
    Probe& p = o.addComponent<Probe>();
    engine.tick(0.f);    // first frame: starts
    engine.tick(0.05f);  // 2 steps due (0.02, 0.04)
    EXPECT_EQ(p.fixed, 2);
    engine.tick(0.01f);  // 0.06 due
    EXPECT_EQ(p.fixed, 3);
    // Time reaches 0.06 + 0.3333 = 0.3933 s. With steps of 0.02 s, 19 are due by then (the 19th at
    // 0.38, the next only at 0.40), and 3 have already run, leaving 16.
    engine.tick(5.f);  // clamped to 1/3 s
    EXPECT_NEAR(engine.time().time(), 0.06f + 1.f / 3, 1e-5);
    EXPECT_EQ(p.fixed, 3 + 16);
}

// References to objects or components inside the copied tree must point at their copies, while a
// reference leading out of the tree keeps its target.
TEST_F(Fixture, InstantiateCopiesTreeRemapsInsideRefsAndKeepsOutsideOnes) {
    Object& outside = engine.createObject("outside");
    Object& tmpl = engine.createObject("House", nullptr, false);
    tmpl.setTag("T");
    tmpl.transform().setPosition({1, 2, 3});
    Object& kid = engine.createObject("Kid", &tmpl);
    Probe& top = tmpl.addComponent<Probe>(&j, "top");
    Probe& low = kid.addComponent<Probe>(&j, "low");
    // Two references stay inside the tree, one to an object and one to a component, and the third
    // leaves it, so each kind is covered.
    top.other = &kid;
    top.peer = &low;
    low.other = &outside;

    Object& copy = engine.instantiate(tmpl);
    EXPECT_EQ(copy.name(), "House(Clone)");
    EXPECT_FALSE(copy.activeSelf());  // inactive template, inactive copy
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(copy.tag(), "T");
    EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 3));
    Probe* ctop = copy.getComponent<Probe>();
    ASSERT_NE(ctop, &top);
    EXPECT_EQ(ctop->other.get(), copy.child(0));
    EXPECT_EQ(ctop->peer.get(), copy.child(0)->getComponent<Probe>());
    EXPECT_EQ(copy.child(0)->getComponent<Probe>()->other.get(), &outside);
    EXPECT_EQ(top.other.get(), &kid);  // the template is untouched

    // Activating the template runs its own creation moments. They are cleared so that the journal
    // then holds only those of the second copy, which writes to the same journal under the same
    // labels.
    tmpl.setActive(true);
    j.lines.clear();
    Object& live = engine.instantiate(tmpl);
    // Creation moments run inside the call, parent before child.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"top:awake", "top:enable", "low:awake", "low:enable"}));
    EXPECT_TRUE(live.activeInHierarchy());
}

// destroy() only marks the object: until the frame ends it can still be found and references to it
// still hold. Afterwards the whole subtree is gone, and references to the child and its component
// read null too.
TEST_F(Fixture, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNull) {
    Object& o = engine.createObject("o");
    Object& c = engine.createObject("c", &o);
    c.addComponent<Probe>(&j, "c");
    Ref<Object> ro(o), rc(c);
    Ref<Probe> rp(c.getComponent<Probe>());
    engine.destroy(o);
    EXPECT_TRUE(ro);
    EXPECT_EQ(engine.findObject("o"), &o);
    engine.tick(0.01f);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rp);
    EXPECT_TRUE(rp.isDestroyed());
    // Use through a dead reference raises an error that can be caught, instead of reaching freed
    // memory.
    EXPECT_THROW(rp->Ping(), NullReferenceError);
    EXPECT_EQ(engine.rootCount(), 0);
    EXPECT_EQ(j.lines.back(), "c:destroy");
    // The last two lines fix the order: a component is disabled first and destroyed after.
    EXPECT_EQ(j.lines[j.lines.size() - 2], "c:disable");
}

// The counter goes up before the null reference throws, so a count of 2 after two frames shows
// that a failing component is logged and called again in the next frame, not switched off.
TEST_F(Fixture, ErrorsInMomentsAreLoggedAndPlayGoesOn) {
    struct Faulty : ComponentT<Faulty> {
        Ref<Object> missing;
        int after = 0;
        void update() override {
            ++after;
            missing->setName("x");  // null reference
        }
    };
    Object& o = engine.createObject("faulty");
    Faulty& f = o.addComponent<Faulty>();
    engine.tick(0.01f);
    engine.tick(0.01f);
    EXPECT_EQ(f.after, 2);
    EXPECT_EQ(engine.log().count("error in"), 2);
    EXPECT_EQ(engine.log().count("on 'faulty' during frame: null reference"), 2);
}

TEST_F(Fixture, OperationsByNameAndMessages) {
    Object& o = engine.createObject("o");
    Probe& p = o.addComponent<Probe>(&j, "o");
    o.addComponent<Quiet>();
    // Outside a scene builder the creation moments run at once, so their lines are dropped before
    // the operations are looked at.
    j.lines.clear();
    EXPECT_TRUE(p.call("Ping"));
    EXPECT_TRUE(p.call("Say", std::string("hi")));
    // The number is cut, not rounded: 2.9 arrives as 2, as the journal shows below.
    EXPECT_TRUE(p.call("Count", 2.9f));  // a float where an int is taken
    EXPECT_FALSE(p.call("Nope"));
    EXPECT_FALSE(p.call("Say"));     // argument missing
    EXPECT_FALSE(p.call("Say", 3));  // wrong kind
    // The exception does not reach the caller. It turns into a false result and a line in the log.
    EXPECT_FALSE(p.call("Boom"));    // caught
    EXPECT_TRUE(o.sendMessage("Ping"));
    // A message nobody takes is logged as having no receiver and not as a missing operation, so
    // the count for 'Nope' below stays at the one from call().
    EXPECT_FALSE(o.sendMessage("Nope"));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"o:ping", "o:say hi", "o:count 2", "o:ping"}));
    EXPECT_EQ(engine.log().count("no operation 'Nope'"), 1);
    EXPECT_EQ(engine.log().count("has no receiver"), 1);
    EXPECT_EQ(engine.log().count("boom"), 1);
    const TypeInfo& t = p.typeInfo();
    EXPECT_EQ(t.name, "Probe");
    p.updates = 7;
    // Described fields are read through the type information from the live object. std::get would
    // throw if the value were held as anything but an int.
    EXPECT_EQ(std::get<int>(t.fields.at("updates")(p)), 7);
}

// The hidden "x" comes first among the children, so finding the second one shows that searches
// skip inactive objects and do not simply take the first match. Only the call that passes true
// reaches the hidden one.
TEST_F(Fixture, FindRules) {
    Object& a = engine.createObject("a");
    Object& hidden = engine.createObject("x", &a, false);
    hidden.addComponent<Probe>();
    Object& x2 = engine.createObject("x", &a);
    Probe& visible = x2.addComponent<Probe>();
    EXPECT_EQ(engine.findObject("x"), &x2);
    EXPECT_EQ(engine.findObjectOfType<Probe>(), &visible);
    EXPECT_EQ(a.getComponentInChildren<Probe>(), &visible);
    EXPECT_EQ(a.getComponentInChildren<Probe>(true), hidden.getComponent<Probe>());
    EXPECT_EQ(a.getComponentsInChildren<Probe>().size(), 1u);
    // The search upwards begins at the object itself, so its own component is the answer.
    EXPECT_EQ(x2.getComponentInParent<Probe>(), &visible);
    EXPECT_EQ(x2.siblingIndex(), 1);
    x2.setSiblingIndex(0);
    EXPECT_EQ(a.child(0), &x2);
    EXPECT_EQ(a.child(5), nullptr);
}

TEST_F(Fixture, SceneLoadAtEndOfFrameKeepsPersistentObjects) {
    int built = 0;
    engine.registerScene("Start", [&](Engine& e) {
        ++built;
        e.createObject("start");
    });
    engine.registerScene("SampleScene", [&](Engine& e) { e.createObject("play"); });
    engine.loadSceneNow(0);
    Object& keep = engine.createObject("keep");
    engine.dontDestroyOnLoad(keep);
    // This only asks for the load. The old scene stays in place until the tick ends, so code later
    // in the same frame can still use its objects.
    engine.loadScene("SampleScene");
    EXPECT_NE(engine.findObject("start"), nullptr);
    engine.tick(0.01f);
    EXPECT_EQ(engine.findObject("start"), nullptr);
    EXPECT_NE(engine.findObject("play"), nullptr);
    EXPECT_NE(engine.findObject("keep"), nullptr);
    // Build indexes follow the order of registration: "Start" is 0 and "SampleScene" is 1.
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.activeSceneName(), "SampleScene");
    // An unknown index is reported by the call itself, with no tick needed.
    engine.loadScene(7);
    EXPECT_EQ(engine.log().count("no scene with build index 7"), 1);
}

// With true the child stays where it is in the world and its local pose is worked out anew. With
// false the local pose is kept, so the child moves with its new parent: local 0,0,1 turns to 1,0,0
// and lands at 11,0,0.
TEST_F(Fixture, SetParentKeepsWorldPoseOrLocal) {
    Object& p = engine.createObject("p");
    p.transform().setPosition({10, 0, 0});
    p.transform().setEulerAngles({0, 90, 0});
    Object& c = engine.createObject("c");
    c.transform().setPosition({0, 0, 5});
    c.setParent(&p, true);
    EXPECT_NEAR(glm::distance(c.transform().position(), glm::vec3(0, 0, 5)), 0, 1e-4);
    Object& d = engine.createObject("d");
    d.transform().setLocalPosition({0, 0, 1});
    d.setParent(&p, false);
    // Forward of a body turned 90 degrees about y is world +x.
    EXPECT_NEAR(glm::distance(d.transform().position(), glm::vec3(11, 0, 0)), 0, 1e-4);
    Object& off = engine.createObject("off", nullptr, false);
    // Moving an active object under an inactive parent makes it inactive in the hierarchy at once.
    c.setParent(&off);
    EXPECT_FALSE(c.activeInHierarchy());
}

}  // namespace
}  // namespace rv
