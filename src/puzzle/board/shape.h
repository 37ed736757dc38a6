#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/const_define.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "puzzle/board/board_types.h"

namespace Game::Scripts::Game::Core {

// One offered piece: it is picked up, follows the finger, and lands on the board or goes back.
class Shape final : public Component {
 public:
  static constexpr float TRAY_SCALE = 0.4f;

  // The path of the piece's template, which also names its pool.
  static std::string PathOf(int shapeType);

  int shapeType = 0;
  std::vector<Handle<Image>> shapeImages;  // In the order of validGridVectors.
  std::vector<Handle<Image>> shapeShadowImages;
  Vec2i shapeVector{};                  // Width and height, in cells.
  std::vector<Vec2i> validGridVectors;  // From the left-bottom cell, with y counted upward.
  Handle<Image> clickArea;
  int index = 0;  // The tray slot.
  std::optional<DiamondInfo> diamondInfo;

  GridType ShapeColor() const { return mShapeColor; }
  void SetShapeColor(GridType color);

  // A negative index picks a cell at random. Anything but a gem only removes the mark.
  void AttachDiamond(GridType gemType, int cellIndex);

  // Hides the piece and gives it back to its pool, ready to be dealt again.
  void Recycle();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void OnPointerDown(const Pointer& pointer);
  void OnPointerUp(const Pointer& pointer);
  void Follow(Vec2 screen);
  void HandlePutShapes();
  void ReturnShape();
  void SetLayer();
  void RestoreLayer();
  void ShowShadows(bool shown);

  GridType mShapeColor = GridType::None;
  bool mIsPointerDown = false;
  float mDragShiftY = ConstDefine::DRAG_SHAPE_Y_SHIFT;
};

}  // namespace Game::Scripts::Game::Core
