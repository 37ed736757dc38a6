#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "puzzle/board/board_types.h"

namespace OrvantelGame {

// One cell of the board: its content for the rules, and its tile, preview and flashes for the eye.
class BlockGrid final : public Component {
 public:
  Handle<Node> gridGlow;
  Handle<Image> diamond;  // Never shown: it is what a collected gem's flying copy is made from.
  Handle<Node> rectTrans;
  Handle<Image> gridImage;
  int x = -1;
  int y = -1;
  GridType type = GridType::Empty;
  GridType shadowType = GridType::Empty;
  Handle<Image> shadow;

  bool IsEmpty() const { return type == GridType::Empty; }
  bool IsOccupied() const { return type != GridType::Empty && type != GridType::None; }

  void ResetData();
  void InitData(const std::optional<GridData>& data);

  // Empty changes nothing.
  void SetGrid(GridType content);

  // The tutorial's blocked cells stay blank.
  void SetGridForGuide(GridType content);

  // Empties the cell and collects its gem, if it has one.
  void Clear();

  void ShowShadow(GridType content);
  void HideShadow();

  // Lights the cell up as part of a line that the held piece would complete.
  void OnlyChangeGridColor(GridType color);

  // A flash borrows the tile and leaves the content alone.
  Tween PrepareStartFlashScreenAnim(GridType color, Seconds delay);
  Tween PrepareEndFlashScreenAnim(Seconds delay);

 private:
  void OnlyResumeGridColor();
  void ShowTile(GridType content);
  void CollectGem() const;
  void FlyGemTo(Node& counter) const;

  bool mShadowVisible = false;
};

}  // namespace OrvantelGame
