/*
 * Exercises a singly linked list that is read and changed by index. One helper copies it out
 * through Count and GetValue, and the removal test also follows the links from the head, so the
 * count and the chain are checked against each other. Bad indices differ by call: RemoveAt ignores
 * them, while GetValue and SetValue throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/gener_cls.h"

namespace {

std::vector<int> Values(const GenerCls<int>& list) {
    std::vector<int> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetValue(i));
    return out;
}

TEST(GenerCls, RemoveAtKeepsTheChainAndCount) {
    struct Case {
        int remove;
        std::vector<int> left;
    };
    // Removes the middle, the first and the last of 5, 7, 9; indices 3 and -1 are out of range and
    // leave all three values.
    for (const Case& c :
         {Case{1, {5, 9}}, Case{0, {7, 9}}, Case{2, {5, 7}}, Case{3, {5, 7, 9}}, Case{-1, {5, 7, 9}}}) {
        GenerCls<int> list;
        for (int v : {5, 7, 9}) list.Add(v);
        list.RemoveAt(c.remove);
        EXPECT_EQ(Values(list), c.left) << "remove " << c.remove;
        EXPECT_EQ(list.Count(), static_cast<int>(c.left.size()));
        int reachable = 0;
        for (auto* u = list.head.get(); u; u = u->Next.get()) ++reachable;
        EXPECT_EQ(reachable, list.Count());
    }
}

TEST(GenerCls, LookupsAndBadIndices) {
    GenerCls<int> list;
    EXPECT_THROW(list.GetValue(0), std::out_of_range);
    list.RemoveAt(0);  // ignored on an empty list
    EXPECT_EQ(list.IndexOf(3), -1);
    EXPECT_FALSE(list.Contains(3));
    for (int v : {3, 4, 3}) list.Add(v);
    EXPECT_EQ(list.IndexOf(3), 0) << "first of two";
    EXPECT_TRUE(list.Contains(4));
    list.SetValue(2, 8);
    EXPECT_EQ(list.GetValue(2), 8);
    EXPECT_THROW(list.SetValue(3, 1), std::out_of_range);
    EXPECT_THROW(list.GetValue(-1), std::out_of_range);
    pe::LogCapture log;
    list.DebugAll();
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[2].text, "8");
}

TEST(GenerCls, HoldsObjectReferencesAndLongListsFreeWithoutRecursion) {
    GenerCls<pe::Ref<pe::Object>> refs;
    refs.Add(pe::Ref<pe::Object>());
    EXPECT_EQ(refs.Count(), 1);
    EXPECT_TRUE(refs.Contains(pe::Ref<pe::Object>()));

    auto big = std::make_unique<GenerCls<int>>();
    // Appending walks the list, so build a long one by hand.
    big->Add(0);
    auto* tail = big->head.get();
    // Nodes 1 to 199999 are hung behind the first, each owned by the one before it. Plain nested
    // destruction would go one call deeper per node.
    for (int i = 1; i < 200000; ++i) {
        tail->Next = std::make_unique<GenerCls<int>::Unit>(i);
        tail = tail->Next.get();
    }
    big.reset();  // must not overflow the stack
}

}  // namespace
