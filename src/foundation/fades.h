#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/animation_param.h"

// Fades of the shown labels and images in and below a node.
namespace Orvantel {
inline namespace OrvantelAPIExtension {

// An image whose node has this tag keeps its alpha, except in OpaqueChildren.
inline constexpr std::string_view IGNORE_FADE_ANIM = "IgnoreFadeAnim";

std::vector<Graphic*> FadingChildren(NodeRef root);

void TransparentChildren(NodeRef root);
void OpaqueChildren(NodeRef root);

Sequence FadeToChildren(NodeRef root, float alpha, const AnimationParam& param,
                        Action onComplete = {});

// This one also fades the particles out.
void FadeToChildren(NodeRef root, float alpha, Seconds interval, Ease ease, Action onComplete = {});

// Both hold the system's particles where they are.
void FadeToParticleSystem(ParticleSystem& system, Seconds duration, Action onComplete = {});
void OpaqueParticleSystem(ParticleSystem& system);

}  // namespace OrvantelAPIExtension
}  // namespace Orvantel
