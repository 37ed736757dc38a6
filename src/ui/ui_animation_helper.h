#pragma once

#include <map>
#include <string_view>

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "foundation/singleton.h"

namespace Orvantel::UI {

// Rolls the number that a label shows. A new roll takes over from one that still runs. When the
// label is null or shows no number after the prefix, nothing changes and the tween has ended.
class UIAnimationHelper final : public Singleton<UIAnimationHelper> {
 public:
  // Up by `newNum`.
  Tween TextRollAnim(const Handle<Label>& label, int newNum, Seconds dur,
                     std::string_view prefix = {});

  // To `newNum` itself.
  Tween TextRollAnimDirectly(const Handle<Label>& label, int newNum, Seconds dur,
                             std::string_view prefix = {});

 private:
  friend Singleton;

  UIAnimationHelper() = default;

  Tween Roll(Label& label, double from, double to, Seconds duration, std::string_view prefix);

  std::map<const Label*, Tween> mSeqDict;
};

}  // namespace Orvantel::UI
