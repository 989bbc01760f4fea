/*
 * Assembles a world with its stores, platform, clock and services, then drives it by whole frames.
 * The constructor's order matters: the stores are installed and the platform chosen before the
 * world exists, and services are added so that later ones can use earlier ones. After that, time
 * moves only through World::Frame, which scene loading, stepping and clicking all reach. The
 * destructor takes things down with the world first, while the stores it may use are still there.
 */
#include "app/runtime/runtime.h"

#include <cmath>
#include <cstdlib>

#include "content/content.h"
#include "engine/anim/anim.h"
#include "engine/app/sdl_platform.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "game/core/platform/mouse_lock.h"
#include "game/core/platform/sdk.h"
#ifdef __ANDROID__
#include "engine/android/jni_host_bridge.h"
#endif
#include "game/core/state/game_state.h"
#include "game/localization/localizator.h"

namespace runtime {

std::filesystem::path PreferenceFile(const std::filesystem::path& dataDir) { return dataDir / "prefs.db"; }
std::filesystem::path FileStoreFile(const std::filesystem::path& dataDir) {
    return dataDir / "filestore.json";
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "primeval-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards
        // holds the real path.
        if (!mkdtemp(pattern.data())) {
            pe::Log::Error(pe::Fmt("runtime: cannot make a temporary data directory {}", pattern));
            std::abort();
        }
        dataDir_ = pattern;
        // Lets the destructor delete the directory; one given by the caller is left alone.
        ownsDataDir_ = true;
        if (options_.navCacheDirectory.empty()) options_.navCacheDirectory = dataDir_ / "nav-cache";
    } else {
        dataDir_ = options_.dataDir;
    }
    pe::Log::SetDevelopment(options_.development);
    prefs_ = pe::OpenPreferenceStore(PreferenceFile(dataDir_));
    fileStore_ = pe::OpenFileStore(FileStoreFile(dataDir_));
    // Raw pointers go into state outside this object, so the destructor must clear them before the
    // stores are freed.
    pe::Prefs::Install(prefs_.get(), fileStore_.get());

    if (options_.platform) {
        // The caller keeps ownership and must keep the platform alive as long as the runtime.
        // ownedPlatform_ stays null, so headless() returns null as well.
        platform_ = options_.platform;
    } else {
        ownedPlatform_ =
            std::make_unique<pe::HeadlessPlatform>(pe::PlatformOptions{.productName = options_.productName});
        platform_ = ownedPlatform_.get();
    }
    platform_->SetDevelopmentBuild(options_.development);

    world_ = std::make_unique<pe::World>(*platform_, pe::WorldOptions{.seed = options_.seed});
    // clock_ is declared before world_ and so outlives it.
    world_->SetClock(&clock_);
    // The game's class-level state belongs to this world, so every run starts it from nothing.
    GameState::Install(*world_);
    MouseLock::Bind(platform_);
    SDK::Bind(platform_);
#ifdef __ANDROID__
    // The host's activity, reached once, before anything can ask for an advert.
    if (!platform_->hostBridge() && !options_.hostPlayerClass.empty()) {
        void* vm = pe::ProcessJavaVm();
        platform_->SetHostBridge(pe::JniHostBridge::Open(vm, {.playerClass = options_.hostPlayerClass}));
        pe::RegisterHostMessageSink(vm, options_.hostPlayerClass, "sendMessage", &platform_->hostMessages());
    }
#endif
    // The world owns its services; the pointers kept here are borrowed and end with it.
    input_ = &world_->AddService(std::make_unique<pe::Input>());
    // After the input: its start-of-frame pass reads this frame's pointer.
    ui_ = &world_->AddService(std::make_unique<pe::UISystem>());
    // After the interface: it draws the interface's end-of-frame layout. Headless: the null renderer.
    renderer_ = &world_->AddService<pe::Renderer>(pe::CreateRenderer(*platform_));
    world_->AddService(std::make_unique<pe::PhysicsWorld>());
    pe::NavigationOptions nav;
    if (!options_.navCacheDirectory.empty()) nav.cacheDirectory = options_.navCacheDirectory.string();
    world_->AddService(std::make_unique<pe::NavigationWorld>(nav));
    world_->AddService(std::make_unique<pe::AnimatorSystem>());
    world_->AddService(std::make_unique<pe::AudioSystem>(pe::OpenAudio({.headless = !options_.soundOutput})));
    if (!options_.resourcesDir.empty()) world_->resources().SetOverrideDirectory(options_.resourcesDir);
    // The string table reads this world's resources and language.
    Localizator::Bind(&world_->resources(), platform_);
    if (options_.installContent) content::InstallContent(*world_);
    // The result is not checked: a name outside the build list is logged and the runtime is still
    // constructed, without that scene.
    if (!options_.startScene.empty()) LoadScene(options_.startScene);
}

Runtime::~Runtime() {
    // What this world's objects do on their way out reaches this world's game state.
    if (auto* state = world_->Service<GameState>()) state->MakeCurrent();
    // Goes before the stores, so objects being destroyed can still reach the preferences.
    world_.reset();
    pe::Prefs::Install(nullptr, nullptr);
    fileStore_.reset();
    prefs_.reset();
    if (ownsDataDir_) {
        // The error_code overload reports failure without throwing, which would end the program if
        // it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

bool Runtime::LoadScene(std::string_view name) {
    if (!world_->CanLoad(name)) {
        pe::Log::Error(pe::Fmt("runtime: no scene \"{}\" in the build list", name));
        return false;
    }
    // Only asks for the switch; the frame below carries it out, with a delta of zero so that no
    // game time passes.
    world_->LoadScene(name);
    // The switch happens at the end of a frame.
    world_->Frame(0);
    // Means the name was accepted and the frame ran; the scene now active is not compared with the
    // name.
    return true;
}

void Runtime::Step(int frames) {
    // A count of zero or less runs no frame.
    for (int i = 0; i < frames; ++i) world_->Frame(options_.fixedStepSeconds);
}

void Runtime::StepSeconds(double seconds) {
    // Rounds up, so a part of a step costs a whole frame: at 1/60, 0.11 seconds is 6.6 steps and
    // runs 7. The small subtraction absorbs division error, so a quotient a hair above 6 stays 6
    // frames.
    int frames = static_cast<int>(std::ceil(seconds / options_.fixedStepSeconds - 1e-9));
    Step(frames);
}

// No such object and an object without a Label both give nullopt; an empty string means a label
// that is there but blank.
std::optional<std::string> Runtime::Text(std::string_view objectName) {
    pe::Object* o = world_->Find(objectName);
    if (!o) return std::nullopt;
    if (auto* label = o->GetComponent<pe::Label>()) return label->text;
    return std::nullopt;
}

void Runtime::Quit() { world_->DeliverQuit(); }

bool Runtime::Screenshot(const std::filesystem::path& file) {
    return renderer_->SaveScreenshot(file.string());
}

bool Runtime::Click(std::string_view objectName, std::string* why) {
    pe::Object* o = world_->Find(objectName);
    if (!o) {
        if (why) *why = "no active object by that name";
        return false;
    }
    // A refused click returns before any frame runs, so the world has not advanced.
    if (!ui_->InjectClick(*o, why)) return false;
    // Pressed in the next frame, released in the one after.
    Step(2);
    return true;
}

}  // namespace runtime
