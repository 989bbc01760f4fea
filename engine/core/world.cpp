/*
 * Runs a game world frame by frame and owns its active and its persistent scene. Frame sets the
 * clock, delivers events, runs fixed steps, updates, scheduled work and late updates, and then
 * applies queued destroys and a pending scene load. Component passes go through ForEachLive, which
 * visits the active scene before the persistent one. Destroy and LoadScene only record a request,
 * so objects outlive the pass that asked for their end, whereas LoadSceneNow acts at once.
 * Services are called between these stages, and also before a scene is torn down and after a new
 * one becomes active.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pe {

World::World(Platform& platform, WorldOptions options)
    : platform_(platform), options_(options), random_(options.seed) {
    time_.fixedDeltaTime = options.fixedDeltaTime;
    // Both scenes exist from the start, so later code uses them without a null check. Index -1
    // marks a scene that has no place in the build list.
    active_ = std::make_unique<Scene>(*this, "", -1);
    persistent_ = std::make_unique<Scene>(*this, "KeptAcrossScenes", -1);
}

World::~World() {
    // A scene still being staged goes first. The other two are torn down while the services exist,
    // because TearDown calls SceneUnloading on each service.
    pending_.reset();
    TearDown(*active_);
    TearDown(*persistent_);
    // Services go before the scenes' memory, so none of them holds a pointer into freed objects.
    for (auto it = services_.rbegin(); it != services_.rend(); ++it) it->reset();
}

// Each component is tested right before its turn, so one that an earlier callback disabled or
// marked as destroyed is passed over.
template <typename F>
void World::ForEachLive(F&& f, uint8_t pass) {
    auto live = [](const Component* c) {
        return c && c->enabled_ && !c->destroying_ && c->created_ && c->object_->activeInHierarchy_;
    };
    for (Scene* s : {active_.get(), persistent_.get()}) {
        const std::size_t n = s->components_.size();
        // Only woken components can run. Should one wake during the pass (or a nested pass rebuild the
        // list), every index after the last one visited is checked, as if the whole list were walked.
        const std::vector<Scene::Listed>& awake = s->AwakeComponents(pass);
        const uint64_t generation = s->awakeGeneration_;
        auto changed = [&] { return s->awakeStale_ || s->awakeGeneration_ != generation; };
        std::size_t next = 0;  // the first index not looked at yet
        // A listed pointer is good until the lists change: a component leaving components_ marks them.
        for (std::size_t k = 0; k < awake.size() && !changed(); ++k) {
            const Scene::Listed e = awake[k];  // a copy: a nested pass may rebuild the list
            if (live(e.component)) f(*e.component);
            next = e.index + 1;
        }
        // Say indices 2, 5 and 7 are awake and the callback at 5 wakes 3 and 6. The short list is
        // abandoned with next at 6, so the walk finds 6 and 7, while 3 is already behind and waits
        // for the next pass. Plain indexing keeps working if callbacks make components_ grow.
        if (changed())
            for (std::size_t i = next; i < n; ++i)
                if (Component* c = s->components_[i]; live(c)) f(*c);
    }
}

void World::ForEachComponent(const std::function<void(Component&)>& f, uint8_t pass) { ForEachLive(f, pass); }

void World::Frame(double realDeltaSeconds) {
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    // Only the scaled delta is capped. A stall of 0.5 seconds with a cap of 1/3 and a time scale
    // of 0.5 gives a deltaTime of about 0.167, while unscaledTime still grows by 0.5.
    time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += realDeltaSeconds;

    platform_.PumpEvents(*this);
    DeliverAppEvents();
    for (auto& s : services_) s->BeginFrame(*this);

    RunFixedSteps();
    RunUpdates();
    scheduler_.Tick(time_);
    for (auto& s : services_) s->AfterUpdate(*this);
    RunLateUpdates();

    // Delayed destroys count game time.
    for (auto& d : delayedDestroys_) {
        // A delay set during this frame's updates already loses this frame's delta. With 0.05
        // seconds at 0.02 per frame, remaining goes to 0.03, 0.01 and -0.01, so the object is
        // queued in the third frame.
        d.remaining -= time_.deltaTime;
        if (d.remaining <= 1e-6)
            if (Object* o = d.object.Get()) destroyObjects_.emplace_back(o);
    }
    // The bound must match the one in the loop: an entry queued there but kept here would be
    // queued again next frame, and one dropped too early would never be destroyed.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.remaining <= 1e-6 || !d.object; });
    // Destroys come before the scene change, so they are carried out in the scene where they were
    // asked for. What the scene change itself queues waits for the next frame.
    ProcessDestroyQueue();
    AdvanceSceneLoad();

    if (platform_.quitRequested()) DeliverQuit();
    for (auto& s : services_) s->EndFrame(*this);
}

void World::DeliverQuit() {
    platform_.Quit();
    // The request may still stand in later frames, so the flag limits OnAppQuit to one round. It
    // is set before the callbacks run, which also covers a call made from inside them.
    if (quitDelivered_) return;
    quitDelivered_ = true;
    ForEachLive([](Component& c) { c.OnAppQuit(); });
}

void World::DeliverAppEvents() {
    for (AppEvent e : platform_.TakeEvents()) {
        switch (e) {
            case AppEvent::Pause:
                ForEachLive([](Component& c) { c.OnAppPause(true); });
                break;
            case AppEvent::Resume:
                ForEachLive([](Component& c) { c.OnAppPause(false); });
                break;
            case AppEvent::FocusLost:
                ForEachLive([](Component& c) { c.OnAppFocus(false); });
                break;
            case AppEvent::FocusGained:
                ForEachLive([](Component& c) { c.OnAppFocus(true); });
                break;
            // Components are not told here. They hear of it near the end of Frame, when
            // quitRequested leads to DeliverQuit.
            case AppEvent::Quit:
                platform_.Quit();
                break;
        }
    }
    for (HostMessage& m : platform_.hostMessages().Take()) {
        Object* target = Find(m.object);
        if (!target) {
            Log::Warning(Fmt("host message \"{}\" for \"{}\": no such object", m.operation, m.object));
            continue;
        }
        if (target->CallOperation(m.operation, m.argument) == 0)
            Log::Warning(Fmt("host message \"{}\": \"{}\" has no such operation", m.operation, m.object));
    }
}

// A component's start comes before its first fixed step or update, whichever pass reaches it first.
void World::StartOnce(Component& c) {
    if (c.started_) return;
    // Set before OnStart, so that a nested pass begun from there cannot start the component twice.
    c.started_ = true;
    c.object_->scene_->awakeStarted_ = true;
    c.OnStart();
}

// Turns uneven frame times into whole steps and carries the rest over. With a step of 0.02 and
// frames of 0.05, the first frame runs 2 steps and keeps 0.01; the second then has 0.06 and runs
// 3. The 1e-7 margin keeps rounding from putting off a step that is due.
void World::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ + 1e-7 >= step && steps < options_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        time_.inFixedStep = true;
        // Callbacks and services see the step length as deltaTime during a step. The frame's own
        // value is put back afterwards, because the later passes and the delayed destroys count
        // with it.
        time_.deltaTime = time_.fixedDeltaTime;
        ForEachLive(
            [](Component& c) {
                StartOnce(c);
                // OnStart may have switched the component off, so its state is asked again.
                if (c.isActiveAndEnabled()) c.OnFixedUpdate();
            },
            kFixedUpdatePass);
        for (auto& s : services_) s->FixedStep(*this, time_.fixedDeltaTime);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    // At the limit, the backlog is cut to one step, so a slow frame does not burden the ones after
    // it. With a limit of 5 and 0.3 seconds due at 0.02, 5 steps leave 0.2, which becomes 0.02;
    // the rest of that time is never simulated.
    if (steps == options_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void World::RunUpdates() {
    // Components added during this pass start and update from the next frame on.
    ForEachLive(
        [](Component& c) {
            StartOnce(c);
            if (c.isActiveAndEnabled()) c.OnUpdate();
        },
        kUpdatePass);
}

void World::RunLateUpdates() {
    ForEachLive(
        [](Component& c) {
            // This pass starts nothing: a component that woke after the update pass gets its first
            // OnLateUpdate once a fixed step or an update has started it.
            if (c.started_ && c.isActiveAndEnabled()) c.OnLateUpdate();
        },
        kLateUpdatePass);
}

// --- destruction

void World::Destroy(Object& object, float delaySeconds) {
    // Nothing is destroyed during the call, so references to the object stay good until the queue
    // is processed. A delay of zero or less means the next time that happens, usually the end of
    // this frame.
    if (delaySeconds > 0)
        delayedDestroys_.push_back({Ref<Object>(&object), delaySeconds});
    else
        destroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) { destroyComponents_.emplace_back(&component); }

void World::ProcessDestroyQueue() {
    // OnDestroy may destroy more; keep going until the queues are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The batch is moved out before the loop, so a callback can add to the queue without
        // disturbing the iteration. Refs whose target has gone in the meantime give null and are
        // skipped.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (Object* o = ref.Get()) DestroyNow(*o);
    }
    // Slots emptied by destroys are removed only now, after the callbacks, because closing them
    // shifts the indices of the components behind.
    active_->CompactComponents();
    persistent_->CompactComponents();
}

void World::DestroyNow(Component& c) {
    if (c.destroying_) return;
    // OnDisable is owed only if the component was enabled before. Clearing the flag first keeps a
    // nested call from sending it twice.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    c.destroying_ = true;
    if (c.created_) c.OnDestroy();
    scheduler_.Forget(c);
    c.KillToken();
    Object& o = *c.object_;
    Scene& s = o.scene();
    auto it = std::find(s.components_.begin(), s.components_.end(), &c);
    // The slot is set to null and not erased, so the indices held by a running ForEachLive stay
    // right.
    if (it != s.components_.end()) {
        *it = nullptr;
        s.componentsHaveHoles_ = true;
        s.awakeStale_ = true;  // the pass lists must not keep it
    }
    auto owned = std::find_if(o.components_.begin(), o.components_.end(),
                              [&](const auto& p) { return p.get() == &c; });
    // The component leaves its object's list before it is freed, which happens when keep goes out
    // of scope at the end of this function.
    std::unique_ptr<Component> keep = std::move(*owned);
    o.components_.erase(owned);
}

// Ends a whole subtree in rounds: every component gets the OnDisable it is owed before the first
// OnDestroy, so an OnDestroy finds its neighbours already disabled. With release false the objects
// stay in the scene's lists for TearDown to drop together.
void World::DestroyNow(Object& object, bool release) {
    if (object.destroying_) return;
    // Collect the subtree first: callbacks may re-parent or create objects.
    std::vector<Object*> subtree;
    object.ForEachInHierarchy([&](Object& o) { subtree.push_back(&o); });
    for (Object* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                c.OnDisable();
            }
        }
    for (Object* o : subtree) {
        o->destroying_ = true;
        o->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.destroying_ = true;
            if (c.created_) c.OnDestroy();
            scheduler_.Forget(c);
            c.KillToken();
        }
        o->KillToken();
    }
    // Only the top object is taken out of its parent's list, since the other parents in the
    // subtree end with it.
    if (object.parent_) {
        auto& list = object.parent_->children_;
        list.erase(std::find(list.begin(), list.end(), &object));
        object.parent_ = nullptr;
    }
    // Children first so that no parent pointer outlives its object.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* o = *it;
        o->children_.clear();
        o->parent_ = nullptr;
        if (release) o->scene().Release(*o);
    }
}

void World::TearDown(Scene& scene) {
    // Services are told first, while the objects still exist and can be looked at.
    for (auto& s : services_) s->SceneUnloading(*this, scene);
    // Every object hears of its end as a single destroy would tell it; the scene then drops them all at
    // once instead of searching its lists object by object.
    for (Object* root : scene.Roots()) DestroyNow(*root, false);
    scene.DropAll();
}

// --- scenes

void World::AddToBuildList(SceneDef def) { buildList_.push_back(std::move(def)); }

void World::AddToBuildList(std::string name, std::function<void(Scene&)> build) {
    buildList_.push_back(SceneDef{std::move(name), {std::move(build)}});
}

// Returns a reference, so an index out of range needs a lasting empty string to refer to; a
// temporary would be gone on return.
const std::string& World::SceneNameAt(int index) const {
    static const std::string none;
    return CanLoad(index) ? buildList_[static_cast<std::size_t>(index)].name : none;
}

// With duplicate names the first entry wins, so a later one can be loaded only by its index.
int World::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

void World::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error(Fmt("scene \"{}\" is not in the build list; staying in \"{}\"", name, active_->name()));
        return;
    }
    LoadScene(index);
}

void World::LoadScene(int index) {
    if (!CanLoad(index)) {
        Log::Error(Fmt("scene index {} is not in the build list; staying in \"{}\"", index, active_->name()));
        return;
    }
    // The load itself waits for AdvanceSceneLoad near the end of the frame. There is one slot, so
    // a newer request replaces the older one.
    pending_ = std::make_unique<PendingLoad>();
    pending_->index = index;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error(Fmt("scene \"{}\" is not in the build list; nothing to load", name));
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int index) {
    if (!CanLoad(index)) {
        Log::Error(Fmt("scene index {} is not in the build list; nothing to load", index));
        return nullptr;
    }
    pending_ = std::make_unique<PendingLoad>();
    pending_->index = index;
    pending_->async = true;
    pending_->op = std::make_shared<AsyncOperation>();
    pending_->staging =
        std::make_unique<Scene>(*this, buildList_[static_cast<std::size_t>(index)].name, index);
    pending_->staging->loaded_ = false;
    // Raising the build depth holds back the wakes of staged objects while the old scene still
    // plays. AdvanceSceneLoad lowers it again when the scene is shown.
    ++pending_->staging->buildDepth_;
    return pending_->op;
}

bool World::SceneChangePending() const { return pending_ != nullptr; }

void World::AdvanceSceneLoad() {
    if (!pending_) return;
    const SceneDef& def = buildList_[static_cast<std::size_t>(pending_->index)];
    if (!pending_->async) {
        // The request is taken out before any callback runs, so a LoadScene called during teardown
        // or building is kept for the next frame and not lost.
        auto p = std::move(pending_);
        TearDown(*active_);
        auto scene = std::make_unique<Scene>(*this, def.name, p->index);
        {
            BuildScope scope(*scene);
            for (const auto& step : def.steps) step(*scene);
        }
        ActivateScene(std::move(scene));
        return;
    }
    PendingLoad& p = *pending_;
    const std::size_t total = std::max<std::size_t>(def.steps.size(), 1);
    if (p.nextStep < def.steps.size()) {
        // One step runs per frame, which spreads the cost of building. With 3 steps, progress
        // reads 0.3, 0.6 and 0.9; it stays at 0.9 until activation is allowed and becomes 1 only
        // when the scene is shown.
        def.steps[p.nextStep++](*p.staging);
        p.op->progress = 0.9f * static_cast<float>(p.nextStep) / static_cast<float>(total);
        // A scene whose last step was just built and may be shown replaces the current one in this frame.
        if (p.nextStep < def.steps.size()) return;
    }
    p.op->progress = 0.9f;
    if (!p.op->allowSceneActivation) return;
    auto done = std::move(pending_);
    TearDown(*active_);
    done->staging->loaded_ = true;
    std::unique_ptr<Scene> scene = std::move(done->staging);
    Scene& ref = *scene;
    active_ = std::move(scene);
    // The held wakes run after active_ has been switched, so a waking component that calls Find
    // searches the new scene. Only then is the operation marked as done.
    if (--ref.buildDepth_ == 0) ref.FlushWakeQueue();
    done->op->progress = 1;
    done->op->isDone = true;
    for (auto& s : services_) s->SceneLoaded(*this, ref);
    sceneLoaded.Raise(ref);
}

void World::ActivateScene(std::unique_ptr<Scene> scene) {
    active_ = std::move(scene);
    // Services hear of the scene before the sceneLoaded listeners, so a listener can count on them
    // having handled it.
    for (auto& s : services_) s->SceneLoaded(*this, *active_);
    sceneLoaded.Raise(*active_);
}

// Replaces the scene within the call and discards a pending load. A name outside the build list is
// accepted and gives index -1, and an empty build function gives an empty scene.
Scene& World::LoadSceneNow(std::string name, const std::function<void(Scene&)>& build) {
    pending_.reset();
    TearDown(*active_);
    // Looked up before the next line moves name away.
    const int index = BuildIndexOf(name);
    auto scene = std::make_unique<Scene>(*this, std::move(name), index);
    {
        BuildScope scope(*scene);
        if (build) build(*scene);
    }
    ActivateScene(std::move(scene));
    return *active_;
}

void World::KeepAcrossScenes(Object& object) {
    // A parent would stay behind in the old scene, so the object becomes a root first. This
    // happens even if it is already in the persistent scene.
    if (object.parent_) object.SetParent(nullptr, true);
    Scene& from = object.scene();
    if (&from == persistent_.get()) return;
    // Gathered before the move, because Release takes objects out of the scene while they are
    // handed over one by one.
    std::vector<Object*> subtree;
    object.ForEachInHierarchy([&](Object& o) { subtree.push_back(&o); });
    // The scene's component list may be under iteration; its holes are compacted at the end of the frame.
    for (Object* o : subtree) persistent_->Adopt(from.Release(*o));
}

// The active scene wins when both hold the name; the persistent one is searched only if nothing is
// found there.
Object* World::Find(std::string_view name) const {
    if (Object* o = active_->Find(name)) return o;
    return persistent_->Find(name);
}

Object* World::FindWithTag(std::string_view tag) const {
    if (Object* o = active_->FindWithTag(tag)) return o;
    return persistent_->FindWithTag(tag);
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    auto out = active_->FindAllWithTag(tag);
    for (Object* o : persistent_->FindAllWithTag(tag)) out.push_back(o);
    return out;
}

}  // namespace pe
