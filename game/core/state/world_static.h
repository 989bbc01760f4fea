#pragma once
// WorldStatic<T>: a class-level field whose value lives in the current world's GameState. It reads and
// writes like the field it stands for: `instance = this`, `if (instance) instance->Shoot()`,
// `coin.Add(this, &X::F)`, `money + 5`. Each facade gets a dense slot index at static initialisation, so
// a read is an index into the current state's slots, not a lookup.
//
// Reaching a facade with no current world is a wiring mistake: development and sanitizer builds stop;
// a release build logs once and uses a value that belongs to no world.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "game/core/state/game_state.h"

namespace game_state_detail {
// The release build's stand-in when no world is current.
[[gnu::cold]] GameState* NoWorld();
}  // namespace game_state_detail

template <typename T>
class WorldStatic {
  public:
    WorldStatic() : WorldStatic(T{}) {}
    WorldStatic(T initial)
        : initial_(std::move(initial)), index_(game_state_detail::Register(&Make, &initial_)) {}
    WorldStatic(const WorldStatic&) = delete;
    WorldStatic& operator=(const WorldStatic&) = delete;

    T& get() const {
        GameState* state = GameState::Current();
        if (!state) [[unlikely]]
            state = game_state_detail::NoWorld();
        return state->At<T>(index_);
    }
    operator T&() const { return get(); }

    template <typename U>
    requires std::is_assignable_v<T&, U&&> WorldStatic& operator=(U&& value) {
        get() = std::forward<U>(value);
        return *this;
    }

    // Pointer-like values (Ref<T>) chain to their own ->; any other value is reached through a pointer.
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T>)
            return get();
        else if constexpr (requires(T & t) { t.operator->(); })
            return get();
        else
            return &get();
    }
    decltype(auto) operator*() const requires requires(T& t) { *t; }
    { return *get(); }
    explicit operator bool() const requires std::is_class_v<T> { return static_cast<bool>(get()); }

    template <typename U>
    bool operator==(const U& other) const requires requires(const T& t, const U& u) {
        t == u;
    }
    { return get() == other; }

    // Arithmetic fields keep their compound assignments.
    template <typename U>
    WorldStatic& operator+=(const U& v) requires requires(T& t, const U& u) {
        t += u;
    }
    {
        get() += v;
        return *this;
    }
    template <typename U>
    WorldStatic& operator-=(const U& v) requires requires(T& t, const U& u) {
        t -= u;
    }
    {
        get() -= v;
        return *this;
    }
    T& operator++() requires std::is_arithmetic_v<T> { return ++get(); }
    T operator++(int) requires std::is_arithmetic_v<T> { return get()++; }
    T& operator--() requires std::is_arithmetic_v<T> { return --get(); }
    T operator--(int) requires std::is_arithmetic_v<T> { return get()--; }

    // Channel facades: the Signal operations of the value.
    template <typename... A>
    decltype(auto) Add(A&&... a) const {
        return get().Add(std::forward<A>(a)...);
    }
    template <typename... A>
    decltype(auto) AddCallback(A&&... a) const {
        return get().AddCallback(std::forward<A>(a)...);
    }
    template <typename... A>
    decltype(auto) Remove(A&&... a) const {
        return get().Remove(std::forward<A>(a)...);
    }
    template <typename... A>
    decltype(auto) RemoveCallbacks(A&&... a) const {
        return get().RemoveCallbacks(std::forward<A>(a)...);
    }
    template <typename... A>
    decltype(auto) Raise(A&&... a) const {
        return get().Raise(std::forward<A>(a)...);
    }
    template <typename... A>
    decltype(auto) operator()(A&&... a) const {
        return get()(std::forward<A>(a)...);
    }
    decltype(auto) Clear() const requires requires(T& t) { t.Clear(); }
    { return get().Clear(); }
    decltype(auto) HasListeners() const requires requires(T& t) { t.HasListeners(); }
    { return get().HasListeners(); }
    decltype(auto) Count() const requires requires(T& t) { t.Count(); }
    { return get().Count(); }
    decltype(auto) Get() const requires requires(T& t) { t.Get(); }
    { return get().Get(); }
    template <typename... A>
    decltype(auto) Reset(A&&... a) const {
        return get().Reset(std::forward<A>(a)...);
    }
    // Containers: range-for walks the value.
    decltype(auto) begin() const requires requires(T& t) { t.begin(); }
    { return get().begin(); }
    decltype(auto) end() const requires requires(T& t) { t.end(); }
    { return get().end(); }

  private:
    static std::unique_ptr<game_state_detail::SlotBase> Make(const void* initial) {
        return std::make_unique<game_state_detail::Slot<T>>(*static_cast<const T*>(initial));
    }

    T initial_;
    std::size_t index_;
};
