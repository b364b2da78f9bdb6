/*
 * Runs scenario texts against recorded and prepared data, so tests can check the parser and the
 * runner by comparing strings. A test fills a FakeHost and passes it to runText, which parses the
 * text, lets ScenarioRunner drive the host and gathers the result in a Trace. Actions append to
 * `calls` in the order they arrive, while readings come from the public fields. An action that the
 * host refuses returns its error before anything is appended. State that has to change during a
 * run is changed from the onFrame hook.
 */
#pragma once
// A scenario host without a game: it writes down every action as a line of text and answers
// readings from fields a test fills in.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/host.h"
#include "app/scenario/parser.h"
#include "app/scenario/runner.h"

namespace rv::app::testing {

// The children are plain pointers, not owned, and normally point into FakeHost::objects. A
// property that is not in `props` makes objectProperty fail, which is how a test gives an object
// without it.
struct FakeObject {
    std::string name, tag = "Untagged";
    std::map<ObjectProperty, ScenarioValue> props;
    std::vector<FakeObject*> children;
    ScreenPoint screen;
};

// No space after the comma, so a point stays one word in a recorded line.
inline std::string pointText(ScreenPoint p) { return formatFloat(p.x) + "," + formatFloat(p.y); }

// The type goes in front of the value, so the int 1 and the string "1" give different lines. An
// empty Value prints as "-", and an object reference prints without its name.
inline std::string argText(const rv::Value& v) {
    struct V {
        std::string operator()(std::monostate) const { return "-"; }
        std::string operator()(bool b) const { return b ? "bool:true" : "bool:false"; }
        std::string operator()(int i) const { return "int:" + std::to_string(i); }
        std::string operator()(float f) const { return "float:" + formatFloat(f); }
        std::string operator()(const std::string& s) const { return "string:" + s; }
        std::string operator()(const rv::Ref<rv::Object>&) const { return "object"; }
    };
    return std::visit(V{}, v);
}

class FakeHost : public ScenarioHost {
public:
    std::vector<std::string> calls;
    int frame = 0;
    // The fixed step makes time() depend on the frame count alone: 60 frames are one second.
    double dt = 1.0 / 60;
    std::function<void(FakeHost&)> onFrame;  // runs after each frame

    // Adding at the end of a deque leaves its present elements where they are, which a vector does
    // not promise. Handles, the references from add() and the children pointers all rely on this,
    // so do not erase or insert in the middle.
    std::deque<FakeObject> objects;  // stable addresses for handles
    std::map<std::string, ScenarioValue> fields;
    // Looked up before `fields`, so a name present in both reads as an object field.
    std::map<std::string, std::string> objectFields;  // field -> object name
    std::map<std::string, ScenarioValue> typeFields;  // "TYPE.FIELD" -> value
    std::set<std::string> buttons;                    // operations press can find
    // The prefSet and prefDelete actions only write lines to `calls`; these three maps change only
    // when the test changes them.
    std::map<std::string, int> prefInts;
    std::map<std::string, float> prefFloats;
    std::map<std::string, std::string> prefStrings;
    // There is a player by default; reset this to make player() fail.
    std::optional<PlayerState> playerState = PlayerState{1, 2, 3, 90, -10, true};
    std::optional<std::string> selectedName;
    std::string promptText;
    int coinCount = 0;
    // No method of the host adds to these lists; the test or its onFrame hook fills them, and the
    // count and last readings look at them.
    std::vector<std::string> logLines, events, ads, sounds, urls;
    std::vector<ShareRecord> shares;
    int vibrations = 0;

    // Stores the name both as the field that lookups compare and as the Name property that a
    // scenario reads; renaming the object later changes only the one that is assigned. Equal names
    // are allowed.
    FakeObject& add(const std::string& name, ScreenPoint screen = {}) {
        FakeObject& o = objects.emplace_back();
        o.name = name;
        o.screen = screen;
        o.props[ObjectProperty::Name] = name;
        return o;
    }
    // With equal names the object added first wins; null when there is none.
    FakeObject* find(const std::string& name) {
        for (FakeObject& o : objects)
            if (o.name == name) return &o;
        return nullptr;
    }
    // A handle carries the bare address of a FakeObject, with null as the empty handle.
    static ObjectHandle handle(const FakeObject* o) { return ObjectHandle{o}; }
    // The cast back is valid only for a handle made by handle() from an object that still exists,
    // so callers must not pass an empty one.
    static const FakeObject& of(ObjectHandle h) { return *static_cast<const FakeObject*>(h.ptr); }

    void runFrame() override {
        // The count and the "frame" line come before the hook, so onFrame sees the number of the
        // frame just run, and lines it adds stand after that frame.
        ++frame;
        calls.push_back("frame");
        if (onFrame) onFrame(*this);
    }
    double frameSeconds() const override { return dt; }
    ScreenSize screenSize() const override { return {1280, 720}; }

    void pointerDown(int id, ScreenPoint p) override {
        calls.push_back("down " + std::to_string(id) + " " + pointText(p));
    }
    void pointerMove(int id, ScreenPoint p) override {
        calls.push_back("move " + std::to_string(id) + " " + pointText(p));
    }
    void pointerUp(int id, ScreenPoint p) override { calls.push_back("up " + std::to_string(id) + " " + pointText(p)); }
    // Both directions go through key(), so an unknown name fails alike for pressing and releasing.
    Result<void> keyDown(const std::string& name) override { return key("keydown", name); }
    Result<void> keyUp(const std::string& name) override { return key("keyup", name); }
    Result<void> focus(bool gained) override {
        calls.push_back(gained ? "focus gained" : "focus lost");
        return {};
    }
    // A fixed centre and range let a test work out the pointer positions it expects: one full
    // range to the right of the centre is 300,150.
    Result<ScreenPoint> joystickCentre() override { return ScreenPoint{200, 150}; }
    float joystickRange() override { return 100; }

    Result<void> press(const std::string& op, int n) override {
        // Only operations listed in `buttons` can be pressed, whereas call() below accepts any
        // name.
        if (!buttons.count(op)) return fail("no button calls " + op);
        calls.push_back("press " + op + " " + std::to_string(n));
        return {};
    }
    Result<void> call(const std::string& op, const rv::Value& arg) override {
        calls.push_back("call " + op + " " + argText(arg));
        return {};
    }
    Result<void> send(ObjectHandle o, const std::string& op, const rv::Value& arg) override {
        calls.push_back("send " + of(o).name + " " + op + " " + argText(arg));
        return {};
    }
    Result<void> seed(std::uint32_t value) override {
        calls.push_back("seed " + std::to_string(value));
        return {};
    }
    Result<void> teleport(float x, float y, float z, std::optional<float> yaw) override {
        // The yaw is written only when it was given, so a missing yaw and a yaw of zero leave
        // different lines.
        calls.push_back("teleport " + formatFloat(x) + "," + formatFloat(y) + "," + formatFloat(z) +
                        (yaw ? " yaw " + formatFloat(*yaw) : ""));
        return {};
    }
    Result<void> look(float pitch, float yaw) override {
        calls.push_back("look " + formatFloat(pitch) + " " + formatFloat(yaw));
        return {};
    }
    Result<void> aim(ObjectHandle o) override {
        calls.push_back("aim " + of(o).name);
        return {};
    }
    Result<void> approach(ObjectHandle o, float d) override {
        // An object named "Far" is the built-in way to test a failing approach.
        if (of(o).name == "Far") return fail("no spot to stand near \"Far\"");
        calls.push_back("approach " + of(o).name + " " + formatFloat(d));
        return {};
    }
    void prefSetInt(const std::string& k, int v) override { calls.push_back("pref " + k + "=" + std::to_string(v)); }
    void prefSetString(const std::string& k, const std::string& v) override {
        calls.push_back("pref " + k + "=\"" + v + "\"");
    }
    void prefDelete(const std::string& k) override { calls.push_back("pref delete " + k); }

    ObjectHandle findObject(const Target& t) override {
        for (const FakeObject& o : objects) {
            // A name or tag is compared directly; any other kind looks for an object whose name is
            // "type " and the text, so a test adds "type Door" to be found as the type Door. The
            // first match in order of adding wins.
            bool match = t.kind == TargetKind::Name  ? o.name == t.text
                         : t.kind == TargetKind::Tag ? o.tag == t.text
                                                     : o.name == "type " + t.text;
            if (match) return handle(&o);
        }
        return {};
    }
    Result<ScreenPoint> screenPoint(ObjectHandle o) override {
        // An object named "Behind" stands for one that has no screen position.
        if (of(o).name == "Behind") return fail("\"Behind\" is not on screen");
        return of(o).screen;
    }
    Result<ScenarioValue> objectProperty(ObjectHandle o, ObjectProperty p) override {
        auto it = of(o).props.find(p);
        if (it == of(o).props.end()) return fail(of(o).name + " has no " + objectPropertyName(p));
        return it->second;
    }
    ObjectHandle child(ObjectHandle o, int n) override {
        const auto& c = of(o).children;
        // Counts from 0: with two children, asking for child 2 gives an empty handle and no error.
        return n < static_cast<int>(c.size()) ? handle(c[static_cast<size_t>(n)]) : ObjectHandle{};
    }
    Result<FieldRead> controllerField(const std::string& name) override {
        if (auto it = objectFields.find(name); it != objectFields.end()) {
            FakeObject* o = find(it->second);
            // A field that names an object not in the host still reads successfully, with an empty
            // value and an empty handle, like a reference that is not set. Only an unknown field
            // name is an error.
            return FieldRead{o ? ScenarioValue(o->name) : ScenarioValue(), handle(o)};
        }
        auto it = fields.find(name);
        if (it == fields.end()) return fail("the controller has no field " + name);
        return FieldRead{it->second, {}};
    }

    Result<FieldRead> componentField(const std::string& type, const std::string& name) override {
        // Type and field form one key, so the field `open` of Door is stored as "Door.open".
        auto it = typeFields.find(type + "." + name);
        if (it == typeFields.end()) return fail(type + " has no field " + name);
        return FieldRead{it->second, {}};
    }

    std::optional<int> prefInt(const std::string& k) override { return get(prefInts, k); }
    std::optional<float> prefFloat(const std::string& k) override { return get(prefFloats, k); }
    std::optional<std::string> prefString(const std::string& k) override { return get(prefStrings, k); }
    bool prefHas(const std::string& k) override {
        // A key counts as present whichever of the three types it was stored under.
        return prefInts.count(k) || prefFloats.count(k) || prefStrings.count(k);
    }
    Result<PlayerState> player() override {
        if (!playerState) return fail("there is no player");
        return *playerState;
    }
    std::optional<std::string> selected() override { return selectedName; }
    int countTag(const std::string& tag) override {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const FakeObject& o : objects) n += o.tag == tag;
        return n;
    }
    int countName(const std::string& name) override {
        int n = 0;
        for (const FakeObject& o : objects) n += o.name == name;
        return n;
    }
    Result<std::string> prompt() override { return promptText; }
    Result<int> coins() override { return coinCount; }
    double time() override { return frame * dt; }
    int logCount(const std::string& text) override {
        int n = 0;
        // Counts lines that contain the text, not occurrences: a line holding it twice adds 1.
        for (const std::string& l : logLines) n += l.find(text) != std::string::npos;
        return n;
    }
    int eventCount(const std::string& suffix) override {
        int n = 0;
        // The length test comes first because the sizes are unsigned, and subtracting a longer
        // suffix would wrap round. With the suffix "open", "shop_open" counts and "opened" does
        // not.
        for (const std::string& e : events)
            n += e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0;
        return n;
    }
    int adCount(const std::string& kind) override { return countOf(ads, kind); }
    int urlCount() override { return static_cast<int>(urls.size()); }
    // back() must not be called on an empty list, so that case gives no value.
    std::optional<std::string> lastUrl() override { return urls.empty() ? std::nullopt : std::optional(urls.back()); }
    int shareCount() override { return static_cast<int>(shares.size()); }
    std::optional<ShareRecord> lastShare() override {
        return shares.empty() ? std::nullopt : std::optional(shares.back());
    }
    int vibrationCount() override { return vibrations; }
    int soundCount(const std::string& clip) override { return countOf(sounds, clip); }

    std::string dump(DumpKind k) override {
        // Prefs and Scene give fixed texts that do not depend on the host's fields; other kinds
        // give an empty string.
        return k == DumpKind::Prefs ? "coins = 3\nname = \"x\"\n" : k == DumpKind::Scene ? "Root\n  Child" : "";
    }
    Result<void> screenshot(const std::string& path) override {
        // Records the path only; no image is written.
        calls.push_back("screenshot " + path);
        return {};
    }

private:
    Result<void> key(const char* what, const std::string& name) {
        // "Bogus" is the one key name refused; any other is recorded as it stands.
        if (name == "Bogus") return fail("unknown key \"Bogus\"");
        calls.push_back(std::string(what) + " " + name);
        return {};
    }
    template <class T>
    static std::optional<T> get(const std::map<std::string, T>& m, const std::string& k) {
        // A missing key gives no value, which keeps it apart from a stored 0 or empty string.
        auto it = m.find(k);
        return it == m.end() ? std::nullopt : std::optional<T>(it->second);
    }
    // Counts whole-string matches, unlike logCount and eventCount, which accept part of a line.
    static int countOf(const std::vector<std::string>& v, const std::string& x) {
        int n = 0;
        for (const std::string& s : v) n += s == x;
        return n;
    }
};

// What a scenario run left behind.
struct Trace {
    std::string calls;  // the host's lines joined with "; "
    std::string out, err;
    // Stays at -1 until runText stores a result.
    int status = -1;
};

inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    // The separator goes in front of a line once there is text before it, so "a" and "b" give "a;
    // b" with nothing at the end.
    for (const std::string& l : lines) s += (s.empty() ? "" : "; ") + l;
    return s;
}

// Parses and runs text as the file "t.scn"; parse errors give status 2 and go to err.
inline Trace runText(FakeHost& host, const std::string& text) {
    Trace t;
    ParsedScenario parsed = parseScenario(text, "t.scn");
    // Returns before a runner exists, so the host is not touched and `calls` and `out` stay empty.
    if (!parsed.ok()) {
        t.status = 2;
        for (const std::string& e : parsed.errors) t.err += e + "\n";
        return t;
    }
    std::ostringstream out, err;
    t.status = ScenarioRunner(host, out, err).run(parsed.scenario).status;
    // Takes all the lines the host holds. They are not cleared first, so a second run on the same
    // host also shows the lines of the first.
    t.calls = joined(host.calls);
    t.out = out.str();
    t.err = err.str();
    return t;
}

}  // namespace rv::app::testing
