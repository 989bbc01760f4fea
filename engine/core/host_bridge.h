#pragma once
// The application's host on the device: on a phone, the activity that owns the window and the advertising
// and store services. The game calls its methods by name; the host answers with messages to named scene
// objects, which may arrive on any thread and are delivered on the main thread at the start of a frame.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pe {

class HostBridge {
  public:
    virtual ~HostBridge() = default;
    // Calls a method that takes nothing and answers nothing. False when the host has no such method or
    // the call raised an error (logged by the bridge); the game goes on either way.
    virtual bool Call(std::string_view method) = 0;
    // Calls a method that takes one string.
    virtual bool Call(std::string_view method, std::string_view argument) = 0;
    // Calls a method that takes nothing and answers a boolean; empty when the call failed.
    virtual std::optional<bool> CallBool(std::string_view method) = 0;
};

// A message from the host: an operation of the scene object with that name, with one text argument.
struct HostMessage {
    std::string object;
    std::string operation;
    std::string argument;
};

// Messages waiting for the main thread. Posting is safe from any thread.
class HostMessages {
  public:
    void Post(HostMessage message) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(message));
    }
    std::vector<HostMessage> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(pending_, {});
    }

  private:
    std::mutex mutex_;
    std::vector<HostMessage> pending_;
};

}  // namespace pe
