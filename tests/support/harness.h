#pragma once
// The simulation harness: a world with the game's content on the null services, its own data directory and
// stores, stepped at a fixed delta. Tests drive it directly; `primeval --script` drives it through the
// script runner.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace pe {
class Label;
class UISystem;
class Renderer;
}  // namespace pe

namespace support {

struct HarnessOptions {
    // Where the stores live; empty: a fresh temporary directory removed when the harness ends.
    std::filesystem::path dataDir;
    // Directory whose text resources replace the built-in ones ("loc").
    std::filesystem::path resourcesDir;
    uint64_t seed = 1;
    double fixedStepSeconds = 1.0 / 60.0;
    bool development = false;
    // Register the game's scenes and resources (off for tests that build worlds of their own).
    bool installContent = true;
    // Load this build-list scene at start; empty: none.
    std::string startScene;
    // The platform to run on; null: a headless platform owned by the harness.
    pe::Platform* platform = nullptr;
    // The name of that headless platform's data and cache directories; empty: it names none.
    std::string productName;
    // Real sound output through OpenAL (a window run); otherwise the null device, whose clock still runs.
    bool soundOutput = false;
};

class Harness {
  public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    pe::World& world() { return *world_; }
    pe::Platform& platform() { return *platform_; }
    // The headless platform, or nullptr when the harness runs on another one.
    pe::HeadlessPlatform* headless() { return ownedPlatform_.get(); }
    pe::Input& input() { return *input_; }
    pe::UISystem& ui() { return *ui_; }
    pe::PreferenceStore& prefs() { return *prefs_; }
    pe::PreferenceStore& fileStore() { return *fileStore_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    double fixedStep() const { return options_.fixedStepSeconds; }

    // Loads a build-list scene now (between frames).
    bool LoadScene(std::string_view name);
    // Builds a test's own scene now.
    pe::Scene& Build(std::string name, const std::function<void(pe::Scene&)>& build);

    void Step(int frames = 1);
    // Runs frames at the fixed step until `seconds` of real time have passed.
    void StepSeconds(double seconds);
    // Runs frames until `predicate` holds or `maxFrames` ran; returns whether it held.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 10000);

    void PressKey(pe::Key key) { input_->InjectKeyPress(key); }
    void HoldKey(pe::Key key) { input_->InjectKeyDown(key); }
    void ReleaseKey(pe::Key key) { input_->InjectKeyUp(key); }

    // The active object with this name (or path), in the active or the persistent scene.
    pe::Object* Find(std::string_view name) const { return world_->Find(name); }
    // The label text of the named object, or nullopt when it has no label.
    std::optional<std::string> Text(std::string_view objectName) const;

    // Clicks the named object with the pointer, as a player would (it must be visible, interactable and
    // on top), and runs the two frames of the press. On failure `why` says what stood in the way.
    bool Click(std::string_view objectName, std::string* why = nullptr);

    // Writes what the window shows (interface included) as a PNG; false (logged) headless or on failure.
    bool Screenshot(const std::filesystem::path& file);

    // Ends the run the way the platform's quit does: OnAppQuit reaches every component.
    void Quit();

  private:
    HarnessOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<pe::PreferenceStore> prefs_;
    std::unique_ptr<pe::PreferenceStore> fileStore_;
    std::unique_ptr<pe::HeadlessPlatform> ownedPlatform_;
    pe::Platform* platform_ = nullptr;
    std::unique_ptr<pe::World> world_;
    pe::Input* input_ = nullptr;
    pe::UISystem* ui_ = nullptr;
    pe::Renderer* renderer_ = nullptr;
};

// Paths of the two store files inside a data directory.
std::filesystem::path PreferenceFile(const std::filesystem::path& dataDir);
std::filesystem::path FileStoreFile(const std::filesystem::path& dataDir);

}  // namespace support
