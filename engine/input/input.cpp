#include "engine/input/input.h"

namespace pe {

void Input::BeginFrame(World&) {
    down_.reset();
    up_.reset();
    // Keys pressed by InjectKeyPress last frame go up now.
    for (Key k : releasing_) queue_.insert(queue_.begin(), KeyEvent{k, false});
    releasing_ = std::move(releaseNext_);
    releaseNext_.clear();
    for (const KeyEvent& e : queue_) {
        std::size_t i = Index(e.key);
        if (e.down && !held_[i]) {
            held_.set(i);
            down_.set(i);
        } else if (!e.down && held_[i]) {
            held_.reset(i);
            up_.set(i);
        }
    }
    queue_.clear();
}

}  // namespace pe
