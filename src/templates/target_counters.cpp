#include "templates/target_counters.h"

#include "puzzle/adventure/targets.h"
#include "templates/effects.h"
#include "templates/kit.h"

namespace kelvadra {
namespace {

// The row's spacing is meant for counters of this width, which their rings overhang.
constexpr float ITEM_WIDTH = 100;
constexpr float RING_OVERHANG = 27;

// Gives its parent the width of the counters, and shrinks it when that is too much.
class CounterRow : public HorizontalLayoutGroup {
 public:
  explicit CounterRow(float maxWidth) : mMaxWidth(maxWidth) { fitsContent = true; }

  void Rebuild() override {
    HorizontalLayoutGroup::Rebuild();
    Node& frame = *GetNode().Parent();
    frame.sizeDelta.x = GetNode().Size().x + 2 * RING_OVERHANG;
    frame.SetScale(std::min(1.f, mMaxWidth / frame.sizeDelta.x));
  }

 private:
  float mMaxWidth;
};

}  // namespace

TargetItem& AddTargetItem(Node& parent) {
  Node& node = AddNode(parent, "targetItem", {}, {ITEM_WIDTH, ITEM_WIDTH});
  auto& item = node.Add<TargetItem>();
  AddSprite(node, "tex_counter_ring");
  item.diamondImage = Named("diamondImage", AddSprite(node, "tex_red_diamond", {0, 2}, 0.9f));
  const Image& plate = AddPlate(node, "tex_counter_plate", {0, -70}, {96, 56});
  item.targetNum = AddNumber(plate, "targetNum", PLAIN_TEXT.Sized(46).Tinted(Palette::INK), {}, 80);
  item.checkedImage =
      Named("checkedImage", AddSprite(node, "tex_counter_done", {0, -70}).GetNode());
  item.particle = AddSparkBurst(node, "particle", Palette::YELLOW);
  return item;
}

std::vector<Handle<TargetItem>> AddTargetRow(Node& diamondNode, float maxWidth) {
  Node& row = AddNode(AddNode(diamondNode, "counters"), "row");
  row.Add<CounterRow>(maxWidth);
  std::vector<Handle<TargetItem>> items(MAX_GEM_TARGETS);
  for (Handle<TargetItem>& item : items) item = AddTargetItem(row);
  return items;
}

}  // namespace kelvadra
