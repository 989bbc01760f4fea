#pragma once
// The game's composition root: one world with the game's content, its two stores in the run's data
// directory, the localization bound to it, stepped at a fixed delta or by the caller's clock. `primeval`
// runs on it (window, headless and scripted), and so do the tests and the benchmarks.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/commands/script_commands.h"
#include "engine/core/clock.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace pe {
class UISystem;
class Renderer;
}  // namespace pe

namespace runtime {

struct RuntimeOptions {
    // Where the stores live; empty: a scratch run, in a fresh temporary directory removed when the runtime
    // ends (navigation meshes are then cached there too, never in the user's cache).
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
    // The platform to run on; null: a headless platform owned by the runtime, named after this product
    // (its data and cache directories follow the name; an empty name has none).
    pe::Platform* platform = nullptr;
    std::string productName;
    // Real sound output through OpenAL (a window run); otherwise the null device, whose clock still runs.
    bool soundOutput = false;
    // Where navigation meshes are cached; empty: the user's cache directory.
    std::filesystem::path navCacheDirectory;
    // On a phone: the host's player class (slashes, as JNI names it), whose static "currentActivity" holds
    // the activity the bridge calls and whose static native "sendMessage" carries the host's messages.
    std::string hostPlayerClass;
};

// Paths of the two store files inside a data directory.
std::filesystem::path PreferenceFile(const std::filesystem::path& dataDir);
std::filesystem::path FileStoreFile(const std::filesystem::path& dataDir);

class Runtime : public commands::ScriptHost {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    pe::World& world() override { return *world_; }
    pe::Platform& platform() override { return *platform_; }
    pe::HeadlessPlatform* headless() override { return ownedPlatform_.get(); }
    pe::Input& input() override { return *input_; }
    pe::UISystem& ui() { return *ui_; }
    pe::PreferenceStore& prefs() override { return *prefs_; }
    // The world's wall clock: the system's, until a script or a test moves it.
    pe::AdjustableClock& wallClock() override { return clock_; }
    pe::PreferenceStore& fileStore() { return *fileStore_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    double fixedStep() const { return options_.fixedStepSeconds; }

    // Loads a build-list scene now (between frames).
    bool LoadScene(std::string_view name) override;

    void Step(int frames = 1) override;
    // Runs frames at the fixed step until `seconds` of real time have passed.
    void StepSeconds(double seconds) override;

    // The active object with this name (or path), in the active or the persistent scene.
    pe::Object* Find(std::string_view name) const { return world_->Find(name); }
    std::optional<std::string> Text(std::string_view objectName) override;

    // Clicks the named object with the pointer, as a player would (it must be visible, interactable and
    // on top), and runs the two frames of the press. On failure `why` says what stood in the way.
    bool Click(std::string_view objectName, std::string* why = nullptr) override;

    // Writes what the window shows (interface included) as a PNG; false (logged) headless or on failure.
    bool Screenshot(const std::filesystem::path& file) override;

    // Ends the run the way the platform's quit does: OnAppQuit reaches every component.
    void Quit() override;

  private:
    RuntimeOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<pe::PreferenceStore> prefs_;
    std::unique_ptr<pe::PreferenceStore> fileStore_;
    std::unique_ptr<pe::HeadlessPlatform> ownedPlatform_;
    pe::Platform* platform_ = nullptr;
    pe::SystemClock systemClock_;
    pe::AdjustableClock clock_{systemClock_};
    std::unique_ptr<pe::World> world_;
    pe::Input* input_ = nullptr;
    pe::UISystem* ui_ = nullptr;
    pe::Renderer* renderer_ = nullptr;
};

}  // namespace runtime
