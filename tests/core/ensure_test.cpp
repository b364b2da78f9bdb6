// Checks that say where they failed, and null references that name their field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ensure.h"
#include "platform/scene/engine.h"

namespace rv {
namespace {

// Each test gets its own engine and so an empty log. Echo is off because the tests fail checks on
// purpose and read the lines back with count().
struct Ensure : ::testing::Test {
    Engine engine;
    void SetUp() override { engine.log().setEcho(false); }
};

// The place as the log writes it: at(12) gives "(at tests/core/ensure_test.cpp:12)". The path is
// spelled out, so it has to change if this file moves.
std::string at(int line) { return "(at tests/core/ensure_test.cpp:" + std::to_string(line) + ")"; }

// One slot per helper below, holding the line of its check. Case::line in the first test is the
// index, so the numbering of helpers and table must agree.
int ensureLine[5];
// Set only after a check has passed; still false after a failed call, it shows that the helper
// returned early.
bool reached = false;

void plain(bool ok) {
    // __LINE__ + 1 means the check must stay on the very next line, here and in the other helpers.
    ensureLine[0] = __LINE__ + 1;
    RV_ENSURE(ok, "the panel is missing");
    reached = true;
}

// The third macro argument is what a failed check returns, so -1 means refused and 7 means the end
// was reached.
int withValue(bool ok) {
    ensureLine[1] = __LINE__ + 1;
    RV_ENSURE(ok, std::string("no row ") + std::to_string(3), -1);
    reached = true;
    return 7;
}

void reference(const Ref<Object>& target) {
    ensureLine[2] = __LINE__ + 1;
    // The message takes its name from the argument as written: renaming the parameter would change
    // "null reference: target" and break the table below.
    RV_ENSURE_REF(target);
    reached = true;
}

bool pointer(const Object* label) {
    ensureLine[3] = __LINE__ + 1;
    RV_ENSURE_REF(label, false);
    reached = true;
    return true;
}

// The function form keeps the caller's guard: it logs and gives null.
int guarded(const Ref<Object>& panel) {
    ensureLine[4] = __LINE__ + 1;
    // Here the name is passed as text. Adding 1 to the child count keeps an object without
    // children (1) apart from a null reference (0).
    if (Object* p = ensureRef(panel, "panel")) {
        reached = true;
        return p->childCount() + 1;
    }
    return 0;
}

// Runs each form of the check twice, first with a good argument and then with a bad one, and
// compares return value, early exit and log line.
TEST_F(Ensure, AnEnsureThatFailsLogsItsFileAndLineAndReturns) {
    Object& o = engine.createObject("o");
    struct Case {
        const char* name;
        // The void helpers are wrapped with the comma operator, as in (plain(ok), 0), so that one
        // signature fits all forms.
        std::function<int(bool)> call;  // the return value, or 0 for the void forms
        int failed;                     // what the failed call returns
        int line;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"void", [](bool ok) { return plain(ok), 0; }, 0, 0, "ensure failed: the panel is missing"},
        {"value", [](bool ok) { return withValue(ok); }, -1, 1, "ensure failed: no row 3"},
        {"ref", [&](bool ok) { return reference(ok ? Ref<Object>(o) : Ref<Object>()), 0; }, 0, 2,
         "null reference: target"},
        {"pointer", [&](bool ok) { return pointer(ok ? &o : nullptr) ? 1 : 0; }, 0, 3, "null reference: label"},
        {"function", [&](bool ok) { return guarded(ok ? Ref<Object>(o) : Ref<Object>()); }, 0, 4,
         "null reference: panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.log().clearLines();
        reached = false;
        const int held = c.call(true);
        EXPECT_TRUE(reached);
        EXPECT_NE(held, -1);
        EXPECT_EQ(engine.log().count("failed"), 0);
        EXPECT_EQ(engine.log().count("null reference"), 0);

        reached = false;
        EXPECT_EQ(c.call(false), c.failed);
        EXPECT_FALSE(reached);
        // ensureLine is filled in by the helper during the call, so the expected text can only be
        // put together afterwards.
        EXPECT_EQ(engine.log().count(c.text + " " + at(ensureLine[c.line])), 1);
    }
}

TEST_F(Ensure, EnsureLinesGoToTheEngineThatLivesAndBackToTheOneBefore) {
    EXPECT_EQ(ensureLog(), &engine.log());
    {
        Engine inner;
        inner.log().setEcho(false);
        plain(false);
        EXPECT_EQ(inner.log().count("the panel is missing"), 1);
    }
    // With inner gone, the line must land in the outer log. A count of 1 there also shows that the
    // failure inside the block did not reach it.
    plain(false);
    EXPECT_EQ(engine.log().count("the panel is missing"), 1);
}

// A component whose moments read one of its references, chosen by `use`.
class Reader : public ComponentT<Reader> {
public:
    struct Part {
        Ref<Object> label;
    };
    Ref<Object> target;
    std::vector<Ref<Object>> rows;
    Ref<Object> unlisted;
    Part part;
    std::string use;

    const Part& parts() const { return part; }
    // Every branch dereferences a null reference; they differ in where that reference is stored,
    // which decides whether the log can name a field.
    void Read() {
        if (use == "target") target->name();
        if (use == "rows") rows[1]->name();
        if (use == "unlisted") unlisted->name();
        if (use == "label") part.label->name();
        if (use == "copy") Ref<Object>(target)->name();
    }
    Routine readLater() {
        // The wait moves the read out of startRoutine into a step run by engine.tick, which is
        // logged as a routine step instead of an operation.
        co_await wait::nextFrame();
        Read();
    }
    static void describe(TypeBuilder<Reader>& b) {
        b.op("Read", &Reader::Read);
        // These names are what the log prints. label sits inside a nested struct and is registered
        // through the getter plus a member pointer; unlisted is left out on purpose.
        b.field("target", &Reader::target).field("rows", &Reader::rows).field("label", &Reader::parts, &Part::label);
    }
};

// Another component on the same object, reading the reader's references.
class Neighbour : public ComponentT<Neighbour> {
public:
    void Read() { object().getComponent<Reader>()->target->name(); }
    static void describe(TypeBuilder<Neighbour>& b) { b.op("Read", &Neighbour::Read); }
};

TEST_F(Ensure, ANullReferenceNamesTheFieldItWasReadFrom) {
    struct Case {
        std::string use;
        std::string suffix;  // after "null reference"
    };
    const std::vector<Case> cases = {
        {"target", " in field 'target'"},
        {"rows", " in field 'rows[1]'"},
        {"label", " in field 'label'"},
        {"unlisted", ""},  // not registered: nothing to name
        {"copy", ""},      // a copy of the field is not the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        Object& o = engine.createObject("reader");
        Reader& r = o.addComponent<Reader>();
        // Only the middle entry is null, so the index in 'rows[1]' is really looked up. target,
        // unlisted and part.label keep their null defaults.
        r.rows = {Ref<Object>(o), Ref<Object>(), Ref<Object>(o)};
        r.use = c.use;
        engine.log().clearLines();
        EXPECT_FALSE(r.call("Read"));
        EXPECT_EQ(engine.log().count("on 'reader' during operation"), 1);
        EXPECT_EQ(engine.log().count("null reference" + c.suffix), 1);
        // For an empty suffix the count above would also match a line that names a field, so this
        // one checks that no field is named.
        EXPECT_EQ(engine.log().count("in field"), c.suffix.empty() ? 0 : 1);

        // The same from a routine step.
        engine.log().clearLines();
        r.startRoutine(r.readLater());
        engine.tick(0.01f);
        EXPECT_EQ(engine.log().count("during routine step: null reference" + c.suffix), 1);
        engine.destroy(o);
        // A destroyed object lingers until the engine ticks; this clears it away before the next
        // case makes another 'reader'.
        engine.tick(0.01f);
    }
}

TEST_F(Ensure, ANullReferenceOfANeighbourNamesItsComponentAndField) {
    Object& o = engine.createObject("pair");
    o.addComponent<Reader>();
    Neighbour& n = o.addComponent<Neighbour>();
    // The null field belongs to Reader while Neighbour's operation is running, so the field name
    // alone would mislead and the type is logged with it.
    EXPECT_FALSE(n.call("Read"));
    // The type's name as the engine spells it (qualified), then the field.
    EXPECT_EQ(engine.log().count("Reader.target'"), 1);
    EXPECT_EQ(engine.log().count("null reference in field '"), 1);
}

TEST_F(Ensure, PreconditionsAreCheckedInDebugBuildsOnly) {
    int evaluated = 0;
    // The condition is false when evaluated (1 < 0) and counts its own evaluation. With NDEBUG it
    // is not evaluated at all, so a precondition must not carry side effects the program needs.
    auto check = [&] { RV_EXPECT(++evaluated < 0, "never holds"); };
    check();
#ifndef NDEBUG
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(engine.log().count("precondition failed: never holds (at tests/core/ensure_test.cpp:"), 1);
#else
    EXPECT_EQ(evaluated, 0);
    EXPECT_EQ(engine.log().count("precondition failed"), 0);
#endif
}

#ifndef NDEBUG
TEST_F(Ensure, EntryPointsCheckTheirPreconditions) {
    Object& tmpl = engine.createObject("template");
    Object& parent = engine.createObject("parent");
    Object& child = engine.createObject("child");
    engine.destroy(parent);
    // No tick since destroy, so parent is still a valid object that is merely marked; both calls
    // below depend on that.
    engine.instantiate(tmpl, &parent);
    EXPECT_EQ(engine.log().count("precondition failed: instantiate: the parent 'parent' is being destroyed"), 1);
    child.setParent(&parent);
    EXPECT_EQ(engine.log().count("precondition failed: setParent: the new parent of 'child' is being destroyed"), 1);
}
#endif

}  // namespace
}  // namespace rv
