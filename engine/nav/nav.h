#pragma once
// Navigation for game code: the NavigationWorld service, NavAgent, NavMeshSource and NavMeshObstacle.
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/navigation_world.h"
