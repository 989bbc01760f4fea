#pragma once
// Components of which one copy lives for the whole run: the first one is kept across scene loads, a later
// copy (from a scene that holds its own) removes its object at once, so that lookups never see it.
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

template <typename T>
bool KeepFirstInstance(pe::Ref<T>& instance, T& component) {
    if (instance && instance.Get() != &component) {
        pe::Object& own = component.object();
        own.SetActive(false);
        component.world().Destroy(own);
        return false;
    }
    instance = &component;
    pe::Object& root = component.object().root();
    if (&root.scene() != &component.world().persistentScene()) component.world().KeepAcrossScenes(root);
    return true;
}
