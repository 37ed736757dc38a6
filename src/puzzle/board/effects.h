#pragma once

#include <string>

#include "engine/scene/node.h"
#include "foundation/namespaces.h"

// The pooled particle effects of the board. None is ever cancelled: each runs out by itself.
namespace OrvantelGame {

// Plays the effect at the parent's origin and gives it back to its pool after its lifetime.
Node& PlayPooledEffect(const std::string& path, NodeRef parent, Seconds lifetime);

// The ripple under the finger. `last` remembers it, since it stays until the next one.
void PlayTouchEffect(Handle<Node>& last, NodeRef parent, Vec2 screen);
void ReturnTouchEffect(Handle<Node>& last);

}  // namespace OrvantelGame
