/*
 * Collects the pairs found during one step, compares them with the pairs kept from the step
 * before, and calls enter and exit callbacks for the difference. BeginStep empties the per-step
 * sets, Overlap and Touch fill them, and EndStep turns them into the new baseline before it
 * delivers anything. Forget may run from inside a callback, so delivery walks local copies while
 * Forget edits the stored sets.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <functional>

#include "engine/physics/access.h"

namespace pe::physics_detail {

namespace {

// The objects told about a collider's contacts: its own and, when another, its body's.
template <typename F>
void ForEachListener(Collider& c, F&& call) {
    // The second slot stays null when there is no body or the body sits on the collider's own
    // object, so that object's components are not told twice.
    Object* objects[2] = {&c.object(), nullptr};
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->object() != objects[0]) objects[1] = &rb->object();
    for (Object* o : objects) {
        if (!o) continue;
        // A callback may add or destroy components; walk a snapshot and skip what has gone.
        std::vector<Ref<Component>> listeners;
        listeners.reserve(o->components().size());
        for (const auto& comp : o->components()) listeners.emplace_back(comp.get());
        for (auto& ref : listeners)
            if (Component* comp = ref.Get(); comp && comp->isActiveAndEnabled()) call(*comp);
    }
}

void TriggerEnter(const Ref<Collider>& a, const Ref<Collider>& b) {
    if (!a || !b) return;
    ForEachListener(*a, [&](Component& comp) {
        // Tested for each listener, because an earlier one in the same walk may have destroyed b.
        if (b) comp.OnTriggerEnter(*b);
    });
    // Side a's listeners may have destroyed either collider; b's side then hears nothing.
    if (!a || !b) return;
    ForEachListener(*b, [&](Component& comp) {
        if (a) comp.OnTriggerEnter(*a);
    });
}

void TriggerExit(const Ref<Collider>& a, const Ref<Collider>& b) {
    if (!a || !b) return;
    ForEachListener(*a, [&](Component& comp) {
        if (b) comp.OnTriggerExit(*b);
    });
    if (!a || !b) return;
    ForEachListener(*b, [&](Component& comp) {
        if (a) comp.OnTriggerExit(*a);
    });
}

Collision Told(const Ref<Collider>& other, const Vec3& point, const Vec3& normal,
               const Vec3& relativeVelocity) {
    Collision c;
    c.collider = other;
    if (other) c.rigidbody = other->attachedRigidbody();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = relativeVelocity;
    return c;
}

}  // namespace

// Puts the smaller id first, so ids (7, 3) and (3, 7) both give {3, 7} and a pair has one key
// whichever way round it is reported.
ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
    uint64_t ia = Access::Id(a), ib = Access::Id(b);
    return ia < ib ? Key{ia, ib} : Key{ib, ia};
}

void ContactTracker::BeginStep() {
    overlapOrder_.clear();
    overlapsNow_.clear();
    contactsNow_.clear();
    touchingNow_.clear();
}

void ContactTracker::Overlap(Collider& a, Collider& b) {
    if (&a == &b) return;
    Key k = KeyOf(a, b);
    // The trigger hears first.
    Collider* first = !a.isTrigger() && b.isTrigger() ? &b : &a;
    // When both are triggers, a stays first.
    Collider* second = first == &a ? &b : &a;
    // A pair reported again in the same step is not inserted, so overlapOrder_ holds each key once
    // and EndStep finds an entry for it.
    if (overlapsNow_.emplace(k, Pair{Ref<Collider>(first), Ref<Collider>(second)}).second)
        overlapOrder_.push_back(k);
}

void ContactTracker::Touch(Collider& a, Collider& b, const Vec3& point, const Vec3& normalOnB,
                           const Vec3& velocityA, const Vec3& velocityB) {
    if (&a == &b) return;
    Key k = KeyOf(a, b);
    // The insert must come first and happen even for a lasting contact: without it the pair would
    // be missing from the next baseline and would enter again. A repeat within the step is
    // dropped, so the first point reported is the one delivered.
    if (touchingNow_.insert(k).second && !touching_.contains(k))
        contactsNow_.push_back(
            {Ref<Collider>(&a), Ref<Collider>(&b), point, normalOnB, velocityA, velocityB});
}

void ContactTracker::EndStep() {
    // Decide every callback first, then deliver: a callback may disable or destroy colliders, which
    // calls Forget and changes the sets.
    std::vector<Pair> enters;
    // Walks the vector and not the map, so enters are delivered in the order the overlaps were
    // found.
    for (const Key& k : overlapOrder_)
        if (!overlaps_.contains(k)) enters.push_back(overlapsNow_.at(k));
    std::vector<std::pair<Key, Pair>> ended;
    for (auto& [k, pair] : overlaps_)
        if (!overlapsNow_.contains(k)) ended.emplace_back(k, pair);
    // Hash order changes with the table's history; report exits in a repeatable order.
    std::sort(ended.begin(), ended.end(), [](const auto& x, const auto& y) {
        return std::pair(x.first.a, x.first.b) < std::pair(y.first.a, y.first.b);
    });
    // Forget has already removed these pairs from overlaps_, so the search above could not find
    // them. If such a pair overlaps again in this step, it gets its exit and then a fresh enter.
    std::vector<Pair> exits = std::move(leftEarly_);
    leftEarly_.clear();
    for (auto& e : ended) exits.push_back(e.second);
    std::vector<Contact> contacts = std::move(contactsNow_);
    contactsNow_.clear();
    // The baseline is replaced before any callback runs. A collider that leaves during delivery is
    // then removed from the new sets, and its exits wait in leftEarly_ for the next EndStep.
    overlaps_ = std::move(overlapsNow_);
    overlapsNow_.clear();
    touching_ = std::move(touchingNow_);
    touchingNow_.clear();

    for (const Pair& p : exits) TriggerExit(p.a, p.b);
    for (const Pair& p : enters) TriggerEnter(p.a, p.b);
    for (const Contact& c : contacts) {
        if (!c.a || !c.b) continue;
        // Velocity is the other collider's minus the listener's: with a at 2 and b at 5 along X, a
        // hears 3 and b hears -3. The normal points towards the listener, hence the flipped sign
        // for b.
        Collision toA = Told(c.b, c.point, c.normalOnB, c.velocityB - c.velocityA);
        ForEachListener(*c.a, [&](Component& comp) { comp.OnCollisionEnter(toA); });
        if (!c.a || !c.b) continue;
        Collision toB = Told(c.a, c.point, -c.normalOnB, c.velocityA - c.velocityB);
        ForEachListener(*c.b, [&](Component& comp) { comp.OnCollisionEnter(toB); });
    }
}

void ContactTracker::Forget(Collider& c) {
    uint64_t id = Access::Id(c);
    for (auto it = overlaps_.begin(); it != overlaps_.end();) {
        if (it->first.a == id || it->first.b == id) {
            // Saved for EndStep instead of being reported here; TriggerExit drops the pair if
            // either collider has died by then.
            leftEarly_.push_back(it->second);
            it = overlaps_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(touching_, [&](const Key& k) { return k.a == id || k.b == id; });
    // Contacts found in this step but not yet delivered are cancelled too.
    std::erase_if(contactsNow_, [&](const Contact& k) { return k.a == &c || k.b == &c; });
}

}  // namespace pe::physics_detail
