/*
 * Reads the number that a label shows and tweens the text from there to a target. Both public
 * calls parse the label first and then share Roll, which remembers the latest tween of each label.
 */
#include "ui/ui_animation_helper.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "foundation/extensions.h"

namespace Orvantel::UI {
namespace {

std::optional<int> ShownNumber(const Handle<Label>& label, std::string_view prefix) {
  if (!label) return std::nullopt;
  // With the prefix "x", the text "x1,250" is read as 1250.
  std::string text = Replaced(label->Text(), prefix, "");
  std::erase(text, ',');
  return ParseInt(text);
}

}  // namespace

Tween UIAnimationHelper::TextRollAnim(const Handle<Label>& label, int newNum, Seconds dur,
                                      std::string_view prefix) {
  // Held as a double, so that adding `newNum` cannot overflow an int.
  const std::optional<double> shown = ShownNumber(label, prefix);
  return shown ? Roll(*label, *shown, *shown + newNum, dur, prefix) : Tween();
}

Tween UIAnimationHelper::TextRollAnimDirectly(const Handle<Label>& label, int newNum, Seconds dur,
                                              std::string_view prefix) {
  const std::optional<int> shown = ShownNumber(label, prefix);
  return shown ? Roll(*label, *shown, newNum, dur, prefix) : Tween();
}

// In doubles, since a float would miss a large target.
Tween UIAnimationHelper::Roll(Label& label, double from, double to, Seconds duration,
                              std::string_view prefix) {
  // The prefix is copied, since the tween outlives the call and the caller's view may not.
  const auto show = [&label, from, to, prefix = std::string(prefix)](float fraction) {
    const auto number = static_cast<std::int64_t>(std::floor(from + (to - from) * fraction));
    label.SetText(fmt::format("{}{}", prefix, number));
  };
  Tween& roll = mSeqDict[&label];
  // Otherwise both tweens would write the same label.
  roll.Kill();
  return roll = Tween(label, duration, [show] { return Tween::Motion{show}; });
}

}  // namespace Orvantel::UI
