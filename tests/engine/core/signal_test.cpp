/*
 * Checks who is called, and in what order, when a signal is raised, including when a running
 * callback changes the list. Listeners append their name and value to a shared journal, so one
 * comparison covers both questions. Further tests cover a component destroyed while subscribed and
 * an event whose argument is bound on subscription.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "tests/engine/core/test_world.h"

using ::testing::ElementsAre;

namespace {

// The signal and other pointers are needed only by AddsOther and RemovesOther, which follow them
// unchecked.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    pe::Signal<int>* signal = nullptr;
    Listener* other = nullptr;
    void On(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "*" + std::to_string(v)); }
    void AddsOther(int v) {
        On(v);
        signal->Add(other, &Listener::On);
    }
    void RemovesOther(int v) {
        On(v);
        signal->Remove(other, &Listener::On);
    }
};

TEST(Signal, RaisesInSubscriptionOrderAndRemovesByIdentity) {
    std::vector<std::string> log;
    pe::Signal<int> s;
    Listener a{&log, "a"}, b{&log, "b"};
    s.Add(&a, &Listener::On);
    s.Add(&b, &Listener::On);
    s.Add(&a, &Listener::Other);
    s.Raise(1);
    // Leaves b.On and a.Other in the list, which is why the second raise gives b2 and then a*2.
    s.Remove(&a, &Listener::On);     // same object, other member stays
    s.Remove(&b, &Listener::Other);  // never added: nothing happens
    s.Raise(2);
    EXPECT_THAT(log, ElementsAre("a1", "b1", "a*1", "b2", "a*2"));
    EXPECT_EQ(s.Count(), 2);
}

TEST(Signal, ARaiseKeepsTheListItStartedWith) {
    std::vector<std::string> log;
    pe::Signal<int> s;
    Listener late{&log, "late"}, victim{&log, "victim"};
    Listener adder{&log, "adder", &s, &late};
    Listener remover{&log, "remover", &s, &victim};
    s.Add(&adder, &Listener::AddsOther);
    s.Add(&remover, &Listener::RemovesOther);
    s.Add(&victim, &Listener::On);
    s.Raise(1);
    EXPECT_THAT(log, ElementsAre("adder1", "remover1", "victim1"));
    log.clear();
    // The list is now adder, remover, late. The adder adds late again during this raise, but that
    // cannot count before the next one, so late2 appears once.
    s.Raise(2);
    EXPECT_THAT(log, ElementsAre("adder2", "remover2", "late2"));
}

TEST(Signal, SkipsDestroyedComponents) {
    coretest::TestWorld t;
    struct Counter : pe::Component {
        int hits = 0;
        void Hit() { ++hits; }
    };
    // Static, so it outlives the world and keeps its entry past the component's end. The Clear
    // drops whatever an earlier run in the same process left behind.
    static pe::Signal<> s;
    s.Clear();
    pe::Object* o = nullptr;
    t.Build([&](pe::Scene& sc) { o = &sc.Create("o"); });
    auto& c = o->AddComponent<Counter>();
    s.Add(&c, &Counter::Hit);
    s.Raise();
    EXPECT_EQ(c.hits, 1);
    t.world.Destroy(*o);
    t.Step();
    s.Raise();  // must not touch the freed component
    s.Clear();
}

TEST(SceneEvent, BoundArgumentsAndRemoveAll) {
    struct Target {
        std::vector<int> got;
        void Take(int v) { got.push_back(v); }
    } target;
    pe::SceneEvent<> click;
    // Invoke passes no value, so the 5 fixed here is what Take receives.
    click.Add(&target, &Target::Take, 5);
    click.Add([&] { target.got.push_back(9); });
    click.Invoke();
    click.RemoveAll();
    click.Invoke();
    EXPECT_THAT(target.got, ElementsAre(5, 9));
}

}  // namespace
