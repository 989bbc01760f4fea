/*
 * Schedules the object's delayed destruction at creation, reading TimeBeforeCleanup only then.
 */
#include "game/camera/cleanup.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

void Cleanup::OnCreate() { world().Destroy(object(), TimeBeforeCleanup); }
