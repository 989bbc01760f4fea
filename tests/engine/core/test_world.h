#pragma once
// A headless world for core tests, stepped at 1/60 s.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

namespace coretest {

using support::TestWorld;

// Writes every hook it receives into a shared journal as "<name>.<Hook>".
class Journal : public pe::Component {
  public:
    // Keeps a reference to the log, which therefore has to outlive the component.
    Journal(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override {
        Note("Update");
        if (onUpdate) {
            auto f = onUpdate;  // the callback may clear itself
            f();
        }
    }
    void OnFixedUpdate() override { Note("Fixed"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnAppPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnAppFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnAppQuit() override { Note("Quit"); }
    // Optional. Runs after the "Update" line has been written, so anything it logs itself comes
    // later.
    std::function<void()> onUpdate;

  private:
    void Note(const char* hook) { log_.push_back(name_ + "." + hook); }
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace coretest
