/*
 * Implements what a component does through its owner: reaching scene and world, switching on and
 * off, and passing timed calls and routines to the world's scheduler with itself as owner. Named
 * operations are the exception, as they live in the component's own list.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace pe {

Component::~Component() = default;

// These accessors follow object_ unchecked, as do the scheduler calls below that go through
// world(). They need an attached component, so a constructor cannot use them.
Scene& Component::scene() const { return object_->scene(); }
World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return world().time(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_) return;
    if (enabled) {
        // On an inactive object only the flag changes.
        if (object_->activeInHierarchy()) object_->scene().Wake(*this);
    } else if (enabledCalled_) {
        // Cleared before the hook, so a SetEnabled call made inside OnDisable cannot run it a
        // second time for the same OnEnable. A component that never got OnEnable gets no OnDisable
        // either.
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::Invoke(std::string name, double delaySeconds, std::function<void()> fn) {
    world().scheduler().Invoke(*this, std::move(name), delaySeconds, std::move(fn));
}
void Component::InvokeRealtime(std::string name, double delaySeconds, std::function<void()> fn) {
    world().scheduler().Invoke(*this, std::move(name), delaySeconds, std::move(fn), true);
}
void Component::InvokeRepeating(std::string name, double firstDelaySeconds, double intervalSeconds,
                                std::function<void()> fn) {
    world().scheduler().InvokeRepeating(*this, std::move(name), firstDelaySeconds, intervalSeconds,
                                        std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { world().scheduler().Cancel(*this, name); }
void Component::CancelInvoke() { world().scheduler().CancelAll(*this); }
bool Component::IsInvoking(const std::string& name) const {
    return world().scheduler().IsInvoking(*this, name);
}

// Returns the id that StopRoutine takes, or 0 when nothing was started. The enabled flag is not
// tested, so a disabled component on an active object gets past this check.
uint64_t Component::StartRoutine(Routine routine) {
    // Like a disabled object, a component that is not awake runs no routines.
    if (!object_ || !object_->activeInHierarchy() || destroying_) return 0;
    return world().scheduler().Start(*this, std::move(routine));
}
void Component::StopRoutine(uint64_t id) { world().scheduler().Stop(id); }
void Component::StopAllRoutines() { world().scheduler().StopAll(*this); }

void Component::ExposeOperation(std::string name, std::function<void(std::string_view)> fn) {
    operations_.emplace_back(std::move(name), std::move(fn));
}

bool Component::CallOperation(std::string_view name, std::string_view argument) {
    for (auto& [opName, fn] : operations_)
        if (opName == name) {
            // Adding an operation can reallocate the list and destroy the function while it runs,
            // hence the copy. Returning right after the call also keeps the loop off stale
            // iterators. If a name was exposed twice, the first one is called.
            auto call = fn;  // the operation may expose more operations
            call(argument);
            return true;
        }
    return false;
}

bool Component::HasOperation(std::string_view name) const {
    for (const auto& op : operations_)
        if (op.first == name) return true;
    return false;
}

std::string Component::TypeName() const {
    int status = 0;
    // typeid sees the dynamic type, so a derived class gets its own name without overriding this.
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc; the text is already copied, and freeing null
    // after a failure does nothing.
    std::free(demangled);
    auto colon = name.rfind("::");
    // pe::Door becomes Door; a name without a namespace is returned whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace pe
