/*
 * Stores values in a chain where each node owns the next and head owns the first. Access by index
 * goes through At, which checks the range and then walks from head. count_ must match the length
 * of the chain, because At and RemoveAt rely on it and do not test for null while walking.
 */
#pragma once
// A small singly linked list with index access. Appending walks the whole list (there is no tail pointer).
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

template <typename T>
class GenerCls {
  public:
    class Unit {
      public:
        explicit Unit(T value) : Value(std::move(value)) {}
        T Value;
        std::unique_ptr<Unit> Next;
    };

    GenerCls() = default;
    // Nodes have a single owner, so the list cannot be copied.
    GenerCls(const GenerCls&) = delete;
    GenerCls& operator=(const GenerCls&) = delete;
    ~GenerCls() {
        // Unlink iteratively so a long list does not recurse once per node.
        while (head) head = std::move(head->Next);
    }

    std::unique_ptr<Unit> head;
    int Count() const { return count_; }

    void Add(T item) {
        auto node = std::make_unique<Unit>(std::move(item));
        if (!head) {
            head = std::move(node);
            count_ = 1;
            return;
        }
        Unit* last = head.get();
        while (last->Next) last = last->Next.get();
        last->Next = std::move(node);
        ++count_;
    }

    // Throws std::out_of_range for an index outside [0, Count).
    const T& GetValue(int index) const { return At(index).Value; }
    void SetValue(int index, T value) { At(index).Value = std::move(value); }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    int IndexOf(const T& value) const {
        int i = 0;
        // Compares from the head, so among duplicates the lowest index wins.
        for (const Unit* u = head.get(); u; u = u->Next.get(), ++i)
            if (u->Value == value) return i;
        return -1;
    }

    // Ignores an index outside [0, Count).
    void RemoveAt(int index) {
        if (!head || index < 0 || index >= count_) return;
        if (index == 0) {
            // The move takes the rest of the chain out of the old head before that node is
            // destroyed, so the remaining nodes survive.
            head = std::move(head->Next);
        } else {
            Unit* before = head.get();
            // Stops one node before the target: for index 2 in A, B, C, D the loop runs once and
            // ends on B, which is then linked to D.
            for (int i = 0; i < index - 1; ++i) before = before->Next.get();
            before->Next = std::move(before->Next->Next);
        }
        --count_;
    }

    void DebugAll() const {
        for (const Unit* u = head.get(); u; u = u->Next.get()) {
            std::ostringstream line;
            // Chosen at compile time: streamable values are printed, reference-like ones show
            // whether they hold an object, and other types log an empty line.
            if constexpr (requires { line << u->Value; })
                line << u->Value;
            else if constexpr (requires { u->Value.Get(); })
                line << (u->Value.Get() ? "object" : "null");
            pe::Log::Info(line.str());
        }
    }

  private:
    // Returns a changeable node although the method is const, so GetValue and SetValue can share
    // it.
    Unit& At(int index) const {
        // With three items, index 2 is the last valid one and 3 throws; the upper bound in the
        // message is exclusive.
        if (index < 0 || !head || index >= count_)
            throw std::out_of_range("GenerCls: index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(count_));
        Unit* u = head.get();
        for (int i = 0; i < index; ++i) u = u->Next.get();
        return *u;
    }
    int count_ = 0;
};
