/*
 * Builds animator controllers, right and wrong, and checks what they take in and what an animator
 * then starts from. Base() supplies a small controller with one parameter of each type. The tests
 * add a faulty piece to it, then read the return value, the stored tables and the log. A
 * LogCapture has to exist before the calls whose messages are looked for. The last two tests spawn
 * an animator in an AnimWorld and query it by name.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/anim/anim_fixture.h"

using animtest::AnimWorld;
using pe::Condition;

namespace {

// State "a" is added first and so has index 0, which transitionsFrom(0) and states()[0] below rely
// on. "b" names both a bool parameter and a state: the two kinds of name do not clash.
std::shared_ptr<pe::AnimatorController> Base() {
    auto c = std::make_shared<pe::AnimatorController>("base");
    c->AddFloat("f");
    c->AddInteger("i");
    c->AddBool("b");
    c->AddTrigger("t");
    c->AddState({.name = "a", .loop = true});
    c->AddState({.name = "b", .loop = true});
    return c;
}

TEST(AnimatorController, RejectsTransitionsThatCouldNeverMeanWhatTheySay) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        pe::TransitionDesc desc;
        const char* says;
    };
    // Each row has one fault and is otherwise sound, so the message can only come from that fault.
    // The first row, for instance, tests a real bool but leads to a state "c" that Base() lacks.
    const Case cases[] = {
        {"unknown state", "a", "c", {.conditions = {Condition::IsTrue("b")}}, "unknown state"},
        {"unknown parameter", "a", "b", {.conditions = {Condition::IsTrue("x")}}, "unknown parameter 'x'"},
        {"greater on a bool", "a", "b", {.conditions = {Condition::Greater("b", 0)}}, "bool parameter 'b'"},
        {"equals on a float", "a", "b", {.conditions = {Condition::Equals("f", 1)}}, "float parameter 'f'"},
        {"true on a trigger", "a", "b", {.conditions = {Condition::IsTrue("t")}}, "trigger parameter 't'"},
        {"trigger on a bool", "a", "b", {.conditions = {Condition::Triggered("b")}}, "bool parameter 'b'"},
        {"fires at once, for ever", "a", "b", {}, "neither a condition nor an exit time"},
    };
    // A new controller and a new capture for each row keep an earlier row's message or transition
    // from deciding a later one. The empty list shows that a refused transition is not stored.
    for (const Case& k : cases) {
        auto c = Base();
        pe::LogCapture log;
        EXPECT_FALSE(c->AddTransition(k.from, k.to, k.desc)) << k.name;
        EXPECT_TRUE(log.Contains(k.says)) << k.name;
        EXPECT_TRUE(c->transitionsFrom(0).empty()) << k.name;
    }
    // An exit time is enough without a condition, and a condition without an exit time.
    auto c = Base();
    EXPECT_TRUE(c->AddTransition("a", "b", {.exitTime = 1.0f}));
    EXPECT_TRUE(c->AddAnyStateTransition("b", {.conditions = {Condition::Triggered("t")}}));
    EXPECT_FALSE(c->AddAnyStateTransition("nowhere", {.conditions = {Condition::Triggered("t")}}));
}

TEST(AnimatorController, KeepsTheFirstOfTwoNamesAndAUsableLength) {
    pe::LogCapture log;
    auto c = Base();
    c->AddFloat("i", 3.0f);
    EXPECT_EQ(c->parameters()[static_cast<std::size_t>(c->ParameterIndex("i"))].type, pe::ParameterType::Int);
    EXPECT_EQ(c->AddState({.name = "a", .lengthSeconds = 5.0f}), -1);
    EXPECT_FLOAT_EQ(c->states()[0].lengthSeconds, 1.0f);
    // A bad length or speed parameter does not refuse the state: it is added with a length above
    // zero, as normalized time is counted in lengths, and with -1 for "no speed parameter".
    const int zero =
        c->AddState({.name = "zero", .lengthSeconds = 0.0f, .loop = true, .speedParameter = "b"});
    EXPECT_GT(c->states()[static_cast<std::size_t>(zero)].lengthSeconds, 0.0f);
    EXPECT_EQ(c->states()[static_cast<std::size_t>(zero)].speedParameterIndex, -1);
    EXPECT_TRUE(log.Contains("parameter 'i' added twice"));
    EXPECT_TRUE(log.Contains("state 'a' added twice"));
    EXPECT_TRUE(log.Contains("state 'zero' has length 0"));
    EXPECT_TRUE(log.Contains("speed parameter 'b' is not a float parameter"));
    EXPECT_FALSE(c->SetDefaultState("nowhere"));
    EXPECT_FALSE(c->AddEvent("nowhere", 0.5f, "Op"));
}

TEST(AnimatorController, DefaultStateAndParameterDefaultsStartEveryAnimator) {
    auto c = std::make_shared<pe::AnimatorController>("defaults");
    c->AddFloat("Speed", 0.25f);
    c->AddInteger("Kind", 2);
    c->AddBool("Normal", true);
    c->AddState({.name = "walk", .loop = true});
    c->AddState({.name = "idle", .loop = true});
    // "walk" was added first, so "idle" can only be the starting state through this call.
    c->SetDefaultState("idle");
    AnimWorld w;
    auto m = w.Spawn(c);
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("idle"));
    EXPECT_FLOAT_EQ(m.animator->GetFloat("Speed"), 0.25f);
    EXPECT_EQ(m.animator->GetInteger("Kind"), 2);
    EXPECT_TRUE(m.animator->GetBool("Normal"));
    EXPECT_TRUE(m.animator->HasParameter("Kind"));
    EXPECT_FALSE(m.animator->HasParameter("kind"));
    EXPECT_TRUE(m.animator->HasState("walk"));
}

TEST(AnimatorController, AMisnamedOrMistypedParameterIsReportedOnceAndIgnored) {
    pe::LogCapture log;
    AnimWorld w;
    auto m = w.Spawn(Base());
    for (int f = 0; f < 3; ++f) {
        m.animator->SetFloat("speed", 1.0f);  // the parameter is "f"; this one does not exist
        m.animator->SetFloat("i", 2.5f);      // an int
        m.animator->SetTrigger("b");          // a bool
        w.Step();
    }
    EXPECT_EQ(log.Count("no parameter 'speed'"), 1);
    EXPECT_EQ(log.Count("parameter 'i' is a int, not a float"), 1);
    EXPECT_EQ(log.Count("parameter 'b' is a bool, not a trigger"), 1);
    // The refused writes leave the defaults: 2.5 is not cut down to 2 for the int, and reading a
    // parameter that does not exist gives 0.
    EXPECT_EQ(m.animator->GetInteger("i"), 0);
    EXPECT_FALSE(m.animator->GetBool("b"));
    EXPECT_FLOAT_EQ(m.animator->GetFloat("speed"), 0.0f);
}

}  // namespace
