#include "foundation/fades.h"

#include "engine/text/label.h"
#include "engine/tween/motions.h"
#include "foundation/common_utils.h"

namespace Orvantel {
namespace {

bool IsImage(const Graphic* graphic) { return dynamic_cast<const Image*>(graphic); }

std::vector<Graphic*> LabelsAndImages(const Node& root) {
  std::vector<Graphic*> graphics = root.GetAllInChildren<Graphic>();
  std::erase_if(graphics, [](const Graphic* graphic) {
    return !IsImage(graphic) && !dynamic_cast<const Label*>(graphic);
  });
  return graphics;
}

Sequence FadeTogether(Node& root, float alpha, Seconds duration, const auto& ease,
                      Action onComplete) {
  const Sequence fades(root);
  for (Graphic* graphic : FadingChildren(root)) {
    fades.Join(FadeTo(graphic, alpha, duration).Ease(ease));
  }
  fades.OnComplete(std::move(onComplete));
  return fades;
}

}  // namespace

std::vector<Graphic*> OrvantelAPIExtension::FadingChildren(NodeRef root) {
  std::vector<Graphic*> graphics = LabelsAndImages(*root);
  std::erase_if(graphics, [](const Graphic* graphic) {
    return IsImage(graphic) && graphic->GetNode().tag == IGNORE_FADE_ANIM;
  });
  return graphics;
}

void OrvantelAPIExtension::TransparentChildren(NodeRef root) {
  for (Graphic* graphic : FadingChildren(root)) graphic->color.a = 0;
}

void OrvantelAPIExtension::OpaqueChildren(NodeRef root) {
  for (Graphic* graphic : LabelsAndImages(*root)) graphic->color.a = 1;
}

Sequence OrvantelAPIExtension::FadeToChildren(NodeRef root, float alpha,
                                              const AnimationParam& param, Action onComplete) {
  return FadeTogether(*root, alpha, param.Duration, param.AnimationCurve, std::move(onComplete));
}

void OrvantelAPIExtension::FadeToChildren(NodeRef root, float alpha, Seconds interval, Ease ease,
                                          Action onComplete) {
  FadeTogether(*root, alpha, interval, ease, std::move(onComplete));
  for (ParticleSystem* system : root->GetAllInChildren<ParticleSystem>()) {
    if (system->GetNode().tag != IGNORE_FADE_ANIM) FadeToParticleSystem(*system, interval);
  }
}

void OrvantelAPIExtension::FadeToParticleSystem(ParticleSystem& system, Seconds duration,
                                                Action onComplete) {
  system.Pause();
  std::vector<Tween> fades;
  for (std::size_t index = 0; index < system.Particles().size(); ++index) {
    const float from = system.Particles()[index].startColor.a;
    const auto set = [&system, index](float alpha) {
      // The system may have been stopped meanwhile.
      if (index < system.Particles().size()) system.Particles()[index].startColor.a = alpha;
    };
    const auto get = [from] { return from; };
    fades.push_back(ValueTo<float>(system, get, set, 0, duration).Ease(Ease::Linear));
  }
  CommonUtils::WhenAllComplete(fades, std::move(onComplete));
}

void OrvantelAPIExtension::OpaqueParticleSystem(ParticleSystem& system) {
  system.Pause();
  for (ParticleSystem::Particle& particle : system.Particles()) particle.startColor.a = 1;
}

}  // namespace Orvantel
