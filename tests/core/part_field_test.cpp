// Fields of a part a component holds behind an accessor, read by their plain names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace rv {
namespace {

// Checks that a component can publish fields of an object it owns as if they were its own. Holder
// registers them with an accessor and a member pointer, and the test reads them by name through
// the type information while it changes the Score underneath.
struct Score {
    int points = 0;
    std::string name;
    std::vector<int> rounds;
};

class Holder : public ComponentT<Holder> {
public:
    Holder() : score_(std::make_unique<Score>()) {}
    // A unique_ptr cannot be copied, so the copy makes its own Score and the two holders do not
    // share one.
    Holder(const Holder& o) : ComponentT<Holder>(o), score_(std::make_unique<Score>(*o.score_)) {}
    Score& score() { return *score_; }
    const Score& score() const { return *score_; }
    int own = 7;

    static void describe(TypeBuilder<Holder>& b) {
        b.field("points", &Holder::score, &Score::points);
        b.field("name", &Holder::score, &Score::name);
        b.field("rounds", &Holder::score, &Score::rounds);
        b.field("own", &Holder::own);
    }

private:
    std::unique_ptr<Score> score_;
};

TEST(PartField, ReadsThePartsCurrentValueUnderItsPlainNameBesideOwnFields) {
    Engine engine;
    engine.log().setEcho(false);
    Holder& h = engine.createObject("h").addComponent<Holder>();
    const TypeInfo& info = h.typeInfo();
    auto read = [&](const char* n) { return info.fields.at(n)(h); };

    EXPECT_EQ(std::get<int>(read("points")), 0);
    // Written after a first read of 0, so the reads below show that the reader fetches the value
    // when called and keeps no earlier one.
    h.score().points = 12;
    h.score().name = "Mia";
    h.score().rounds = {3, 4};
    EXPECT_EQ(std::get<int>(read("points")), 12);
    EXPECT_EQ(std::get<std::string>(read("name")), "Mia");
    EXPECT_EQ(std::get<std::vector<int>>(read("rounds")), (std::vector<int>{3, 4}));
    EXPECT_EQ(std::get<int>(read("own")), 7);
    // Follows the order of the calls in describe().
    EXPECT_EQ(info.fieldOrder, (std::vector<std::string>{"points", "name", "rounds", "own"}));
}

}  // namespace
}  // namespace rv
