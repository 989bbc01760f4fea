#include "game/core/state/game_state.h"

namespace game_state_detail {
namespace {

struct SlotKind {
    SlotFactory make;
    const void* initial;
};

// A function's static, so facades in any translation unit can register during static initialisation.
std::vector<SlotKind>& Kinds() {
    static std::vector<SlotKind> kinds;
    return kinds;
}

}  // namespace

std::size_t Register(SlotFactory make, const void* initial) {
    Kinds().push_back({make, initial});
    return Kinds().size() - 1;
}

}  // namespace game_state_detail

GameState::GameState(pe::World& world) : world_(world) {
    MakeSlots();
    live_.push_back(this);
    current_ = this;
}

GameState::~GameState() {
    // The slots go while this state is still current: a listener or instance that dies with them may
    // reach a facade on its way out.
    GameState* previous = current_;
    current_ = this;
    slots_.clear();
    std::erase(live_, this);
    current_ = previous != this ? previous : live_.empty() ? nullptr : live_.back();
}

GameState& GameState::Install(pe::World& world) {
    if (auto* existing = world.Service<GameState>()) {
        existing->MakeCurrent();
        return *existing;
    }
    return world.AddService(std::make_unique<GameState>(world));
}

void GameState::MakeSlots() {
    const auto& kinds = game_state_detail::Kinds();
    slots_.reserve(kinds.size());
    for (std::size_t i = slots_.size(); i < kinds.size(); ++i)
        slots_.push_back(kinds[i].make(kinds[i].initial));
}

#include "engine/core/check.h"
#include "engine/core/platform.h"
#include "game/core/state/world_static.h"

namespace game_state_detail {

GameState* NoWorld() {
    PE_REQUIRE(GameState::Current(), "game state reached with no world current");
    // Release only: a state of no world, so the caller carries on without touching any world's.
    static pe::HeadlessPlatform platform;
    static pe::World world(platform);
    static GameState* detached = [] {
        GameState* previous = GameState::Current();
        auto* state = new GameState(world);
        GameState::SetCurrent(previous);
        return state;
    }();
    return detached;
}

}  // namespace game_state_detail
