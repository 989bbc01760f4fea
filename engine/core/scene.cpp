/*
 * Keeps the objects and components of one scene, and decides when components wake and which of
 * them the frame's passes visit. New objects go into objects_ and their components into
 * components_; Wake then runs OnCreate and OnEnable, or queues the component while a BuildScope is
 * open. Waking, adopting, releasing and compacting mark the pass lists stale, and AwakeComponents
 * rebuilds them when next asked. Objects being destroyed stay in objects_ until released, so the
 * lookups filter them out.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/world.h"

namespace pe {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

Object& Scene::NewObject(std::string objectName, Object* parent) {
    auto o = std::unique_ptr<Object>(new Object(*this, std::move(objectName)));
    Object& ref = *o;
    objects_.push_back(std::move(o));
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
    }
    // Under an inactive parent the object starts inactive too, so Wake passes over its components
    // for now.
    ref.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    return ref;
}

Object& Scene::Create(std::string objectName, Object* parent) {
    return NewObject(std::move(objectName), parent);
}

Object& Scene::Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation, Object* parent) {
    // Opened before anything is built, so that components added by tmpl.build queue up; the parent
    // and pose are already set when the build runs.
    BuildScope scope(*this);
    Object& root = NewObject(tmpl.name, parent);
    root.SetPosition(position);
    root.SetRotation(rotation);
    if (tmpl.build) tmpl.build(root);
    return root;
}

Object& Scene::Instantiate(const Template& tmpl, Object* parent) {
    BuildScope scope(*this);
    Object& root = NewObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(root);
    return root;
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->parent_ && !o->destroying_) out.push_back(o.get());
    return out;
}

std::vector<Object*> Scene::Objects() const {
    std::vector<Object*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (!o->destroying_) out.push_back(o.get());
    return out;
}

int Scene::ObjectCount() const {
    return static_cast<int>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroying_; }));
}

// A plain name matches an active object at any depth, but a path must start at a root. For
// "a/b/c", first is "a" and FindChild gets "b/c"; if that fails or finds an inactive object, the
// search goes on to the next root named "a".
Object* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroying_ || !o->activeInHierarchy_ || o->name != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->parent_) continue;
        if (Object* found = o->FindChild(path.substr(slash + 1)); found && found->activeInHierarchy_)
            return found;
    }
    return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
    return out;
}

void Scene::Register(Component& c) { components_.push_back(&c); }

void Scene::Wake(Component& c) {
    if (buildDepth_ > 0) {
        wakeQueue_.emplace_back(&c);
        return;
    }
    // Leaves created_ false on an inactive object, so OnCreate still runs at a later Wake.
    if (c.destroying_ || !c.object_->activeInHierarchy_) return;
    if (!c.created_) {
        // Set before the call, so a Wake made from inside OnCreate cannot run it twice.
        c.created_ = true;
        awakeStale_ = true;
        c.OnCreate();
    }
    if (c.enabled_ && !c.passListed_ && (c.passes_ != 0 || !c.started_)) awakeStale_ = true;
    // Checks everything again because OnCreate may have switched the component off, destroyed it
    // or deactivated its object.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroying_ && c.object_->activeInHierarchy_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
}

void Scene::Wake(Object& o) {
    // Goes by index and rereads the size, since a hook may add components and reallocate the
    // vector.
    for (std::size_t i = 0; i < o.components_.size(); ++i) Wake(*o.components_[i]);
}

void Scene::FlushWakeQueue() {
    // Components woken here may build more objects; those wake at once (the scope is closed).
    auto queue = std::move(wakeQueue_);
    wakeQueue_.clear();
    // The Ref skips components destroyed while queued, and the scene is looked up afresh in case
    // the object has moved to another one.
    for (auto& ref : queue)
        if (Component* c = ref.Get()) c->object_->scene().Wake(*c);
}

void Scene::Adopt(std::unique_ptr<Object> o) {
    o->scene_ = this;
    for (auto& c : o->components_) components_.push_back(c.get());
    objects_.push_back(std::move(o));
    awakeStale_ = true;
}

// Gives up ownership of `o`, which must belong to this scene. Component slots are nulled, not
// erased, so the indices held in the pass lists keep their meaning until CompactComponents.
std::unique_ptr<Object> Scene::Release(Object& o) {
    for (auto& c : o.components_) {
        auto it = std::find(components_.begin(), components_.end(), c.get());
        if (it != components_.end()) {
            *it = nullptr;
            componentsHaveHoles_ = true;
            awakeStale_ = true;  // the lists must not keep it
        }
    }
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &o; });
    std::unique_ptr<Object> out = std::move(*it);
    objects_.erase(it);
    return out;
}

void Scene::DropAll() {
    components_.clear();
    componentsHaveHoles_ = false;
    awakeStale_ = true;
    // Newest first: children usually come after their parents.
    std::vector<std::unique_ptr<Object>> objects = std::move(objects_);
    // Emptied before the first destructor runs, so lookups made during teardown find no objects.
    objects_.clear();
    while (!objects.empty()) objects.pop_back();
}

void Scene::CompactComponents() {
    if (!componentsHaveHoles_) return;
    // Shifts later slots down: in [A, null, B], B moves from index 2 to 1, so every stored index
    // must be rebuilt.
    std::erase(components_, nullptr);
    componentsHaveHoles_ = false;
    awakeStale_ = true;
}

// Returns a reference to a member list that the next rebuild refills in place; awakeGeneration_
// tells a caller that this happened. For example, a component with only kLateUpdatePass sits in
// the update, fixed and late lists until it starts, then in the late list alone.
const std::vector<Scene::Listed>& Scene::AwakeComponents(uint8_t pass) {
    if (awakeStale_ || awakeStarted_) {
        awake_.clear();
        awakeUpdate_.clear();
        awakeFixedUpdate_.clear();
        awakeLateUpdate_.clear();
        awakeGui_.clear();
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c || !c->created_ || c->destroying_) continue;
            const Listed index{c, i};
            awake_.push_back(index);
            // A switched-off component, or one on an inactive object, runs in no pass: the passes would
            // look at it every frame for nothing (a crowd's markers and obstacles that wait switched off
            // for a later event). Waking it marks the lists stale.
            c->passListed_ = c->enabled_ && c->object_->activeInHierarchy_;
            if (!c->passListed_) continue;
            // The update passes also start components; one that has not started yet is visited by both.
            if ((c->passes_ & kUpdatePass) || !c->started_) awakeUpdate_.push_back(index);
            if ((c->passes_ & kFixedUpdatePass) || !c->started_) awakeFixedUpdate_.push_back(index);
            if (c->passes_ & kLateUpdatePass) awakeLateUpdate_.push_back(index);
            if (c->passes_ & kGuiPass) awakeGui_.push_back(index);
        }
        awakeStale_ = false;
        awakeStarted_ = false;
        ++awakeGeneration_;
    }
    switch (pass) {
        case kUpdatePass:
            return awakeUpdate_;
        case kFixedUpdatePass:
            return awakeFixedUpdate_;
        case kLateUpdatePass:
            return awakeLateUpdate_;
        case kGuiPass:
            return awakeGui_;
        default:
            return awake_;
    }
}

BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

BuildScope::~BuildScope() {
    // Nested scopes only count down, so a depth of 2 drops to 1 without waking anything. While
    // loaded_ is false the queue is kept, even at depth 0.
    if (--scene_.buildDepth_ == 0 && scene_.loaded_) scene_.FlushWakeQueue();
}

}  // namespace pe
