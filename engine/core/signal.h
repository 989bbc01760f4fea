#pragma once
// Typed event channels. Listeners are an object and one of its member functions, added and removed by
// identity; a raise calls the listeners in subscription order over a snapshot of the list.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace pe {

template <typename... Args>
class Signal {
  public:
    // Subscribes `method` of `object`. Adding the same pair twice subscribes it twice.
    template <typename T, typename M>
    void Add(T* object, M method) {
        Listener l = MakeListener(object, method);
        auto next = std::make_shared<std::vector<Listener>>(*Current());
        next->push_back(std::move(l));
        list_ = std::move(next);
    }

    // Subscribes a free callable; `owner` is its identity for Remove(owner).
    void AddCallback(const void* owner, std::function<void(Args...)> fn) {
        Listener l;
        l.object = owner;
        l.callback = std::move(fn);
        auto next = std::make_shared<std::vector<Listener>>(*Current());
        next->push_back(std::move(l));
        list_ = std::move(next);
    }

    // Removes the last subscription of this exact object and member; does nothing if there is none.
    template <typename T, typename M>
    void Remove(T* object, M method) {
        Listener probe = MakeListener(object, method);
        RemoveWhere([&](const Listener& l) { return l.object == probe.object && l.member == probe.member; });
    }

    // Removes every callback subscribed with AddCallback(owner, ...).
    void RemoveCallbacks(const void* owner) {
        auto next = std::make_shared<std::vector<Listener>>();
        for (const auto& l : *Current())
            if (!(l.callback && l.object == owner)) next->push_back(l);
        list_ = std::move(next);
    }

    void Clear() { list_.reset(); }

    // Calls every listener subscribed when the raise began. A listener whose component has been destroyed
    // is skipped.
    void Raise(Args... args) const {
        auto snapshot = list_;
        if (!snapshot) return;
        for (const auto& l : *snapshot) {
            if (l.callback) {
                l.callback(args...);
            } else if (!l.guarded || !l.life.expired()) {
                l.thunk(const_cast<void*>(l.object), l.member, args...);
            }
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    bool HasListeners() const { return Count() > 0; }

  private:
    using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        const void* object = nullptr;
        MemberBytes member{};
        void (*thunk)(void*, const MemberBytes&, Args...) = nullptr;
        std::function<void(Args...)> callback;
        bool guarded = false;
        std::weak_ptr<char> life;
    };

    template <typename T, typename M>
    static Listener MakeListener(T* object, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(MemberBytes));
        Listener l;
        l.object = object;
        std::memcpy(l.member.data(), &method, sizeof(M));
        l.thunk = [](void* obj, const MemberBytes& bytes, Args... args) {
            M m;
            std::memcpy(&m, bytes.data(), sizeof(M));
            (static_cast<T*>(obj)->*m)(args...);
        };
        if constexpr (std::is_base_of_v<Trackable, T>) {
            l.guarded = true;
            l.life = object->LifeToken();
        }
        return l;
    }

    template <typename Pred>
    void RemoveWhere(Pred pred) {
        const auto& cur = *Current();
        for (std::size_t i = cur.size(); i-- > 0;) {
            if (!cur[i].callback && pred(cur[i])) {
                auto next = std::make_shared<std::vector<Listener>>(cur);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return;
            }
        }
    }

    const std::shared_ptr<const std::vector<Listener>>& Current() const {
        static const std::shared_ptr<const std::vector<Listener>> empty =
            std::make_shared<const std::vector<Listener>>();
        return list_ ? list_ : empty;
    }

    std::shared_ptr<const std::vector<Listener>> list_;
};

// A binding made in a scene: callables with their bound arguments, invoked in the order they were added.
template <typename... Args>
class SceneEvent {
  public:
    using Fn = std::function<void(Args...)>;

    void Add(Fn fn) { calls_.push_back(std::move(fn)); }

    // Binds `method` of a component or object, with extra arguments fixed now. Skipped once the target is
    // destroyed.
    template <typename T, typename R, typename... MArgs, typename... Bound>
    void Add(T* target, R (T::*method)(MArgs...), Bound... bound) {
        std::weak_ptr<char> life;
        if constexpr (std::is_base_of_v<Trackable, T>) life = target->LifeToken();
        calls_.push_back([target, method, life, bound...](Args... args) {
            if constexpr (std::is_base_of_v<Trackable, T>)
                if (life.expired()) return;
            if constexpr (sizeof...(Bound) > 0)
                (target->*method)(bound...);
            else if constexpr (sizeof...(MArgs) == sizeof...(Args))
                (target->*method)(args...);
            else
                (target->*method)();
        });
    }

    void RemoveAll() { calls_.clear(); }
    int Count() const { return static_cast<int>(calls_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = calls_;
        for (const auto& fn : snapshot) fn(args...);
    }

  private:
    std::vector<Fn> calls_;
};

}  // namespace pe
