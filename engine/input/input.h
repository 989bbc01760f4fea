#pragma once
// Input state for one world: keys pressed, held and released this frame. Devices (the window's events, a
// test, a script, the bot) feed it through the Inject calls; the state a frame sees changes only at the
// start of the frame.
#include <bitset>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/keys.h"

namespace pe {

class Input final : public WorldService {
public:
    bool GetKey(Key k) const { return held_[Index(k)]; }
    bool GetKeyDown(Key k) const { return down_[Index(k)]; }
    bool GetKeyUp(Key k) const { return up_[Index(k)]; }
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }

    // Queued for the start of the next frame.
    void InjectKeyDown(Key k) { queue_.push_back({k, true}); }
    void InjectKeyUp(Key k) { queue_.push_back({k, false}); }
    // Down in the next frame, up in the one after.
    void InjectKeyPress(Key k) {
        InjectKeyDown(k);
        releaseNext_.push_back(k);
    }

    void BeginFrame(World&) override;

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }

    std::bitset<static_cast<std::size_t>(Key::Count)> held_, down_, up_;
    std::vector<KeyEvent> queue_;
    std::vector<Key> releaseNext_;
    std::vector<Key> releasing_;
};

}  // namespace pe
