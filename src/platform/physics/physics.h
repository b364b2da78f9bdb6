#pragma once
// Everything game code needs from the physics layer.
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
