#pragma once
// The game's class-level state (the static instances, the event channels, the cached progress and
// settings) belongs to a world: a GameState service holds one slot for every WorldStatic facade, so a new
// world starts from nothing and two worlds in one process share nothing.
//
// "The current world" is the GameState made last, or the one whose world is running a frame or loading or
// tearing down a scene; facades reach the current one. When it is destroyed, the live state made last
// before it becomes current (none once no world is left).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace game_state_detail {

struct SlotBase {
    virtual ~SlotBase() = default;
};

template <typename T>
struct Slot final : SlotBase {
    explicit Slot(const T& initial) : value(initial) {}
    T value;
};

using SlotFactory = std::unique_ptr<SlotBase> (*)(const void* initial);

// Gives each facade its dense slot index; called during static initialisation.
std::size_t Register(SlotFactory make, const void* initial);

}  // namespace game_state_detail

class GameState : public pe::WorldService {
  public:
    explicit GameState(pe::World& world);
    ~GameState() override;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Adds the world's GameState unless it has one; returns it. The new state becomes current.
    static GameState& Install(pe::World& world);
    // The state facades read; nullptr when no world has one.
    static GameState* Current() { return current_; }

    void MakeCurrent() { current_ = this; }
    // For the few places that hold a state of no world.
    static void SetCurrent(GameState* state) { current_ = state; }
    pe::World& world() const { return world_; }

    void BeginFrame(pe::World&) override { current_ = this; }
    void SceneLoaded(pe::World&, pe::Scene&) override { current_ = this; }
    void SceneUnloading(pe::World&, pe::Scene&) override { current_ = this; }

    template <typename T>
    T& At(std::size_t index) {
        if (index >= slots_.size()) [[unlikely]]
            MakeSlots();
        return static_cast<game_state_detail::Slot<T>*>(slots_[index].get())->value;
    }

  private:
    void MakeSlots();

    pe::World& world_;
    std::vector<std::unique_ptr<game_state_detail::SlotBase>> slots_;
    static inline GameState* current_ = nullptr;
    static inline std::vector<GameState*> live_;
};
