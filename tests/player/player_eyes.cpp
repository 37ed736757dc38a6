/*
 * Answers what the player can see and touch, from the scene's nodes, the painter's hit test and
 * the game's managers. Lookups by name start at the active roots with a canvas, gather the
 * matching active nodes and sort them from front to back; taps and texts then take the first that
 * serves. The board, tray and game state come from GameManager and not from the drawn picture.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/painter.h"
#include "engine/scene/scene.h"
#include "player/player.h"
#include "screens/core_game/core_game_view.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

// The pools keep their objects under a root without a canvas, where nobody sees them.
std::vector<Node*> DrawnRoots() {
  std::vector<Node*> roots;
  std::ranges::copy_if(Scene::Current().Roots(), std::back_inserter(roots),
                       [](const Node* root) { return root->IsActive() && root->Get<Canvas>(); });
  return roots;
}

template <class T>
std::vector<T*> AllShown() {
  std::vector<T*> all;
  for (const Node* root : DrawnRoots()) {
    std::ranges::copy(root->GetAllInChildren<T>(), std::back_inserter(all));
  }
  return all;
}

// An inactive node hides its whole subtree, so the search does not go below it. Parents are added
// before their children.
void CollectShown(std::span<Node* const> nodes, std::string_view name, std::vector<Node*>& found) {
  for (Node* node : nodes) {
    if (!node->IsActive()) continue;
    if (node->name == name) found.push_back(node);
    CollectShown(node->Children(), name, found);
  }
}

// Compares by sorting layer first and by order within the layer second. A node outside any window
// counts as (0, 0), and a layer missing from the list sorts after all the known ones.
std::pair<int, std::int32_t> DepthOf(const Node* node) {
  const auto* window = node->GetInParents<UIWindowBase>();
  if (!window) return {};
  const std::vector<std::string>& layers = Painter::Current().sortingLayers;
  const Canvas& canvas = window->GetCanvas();
  return {std::ranges::find(layers, canvas.sortingLayer) - layers.begin(), canvas.sortingOrder};
}

}  // namespace

std::vector<Node*> Player::Shown(std::string_view name) {
  std::vector<Node*> found;
  CollectShown(DrawnRoots(), name, found);
  // The sort is stable, so nodes of equal depth, such as two in the same window, stay in tree
  // order.
  std::ranges::stable_sort(found, std::greater(), DepthOf);
  return found;
}

// Climbs from the graphic that a touch would hit up to its root. The node must be on that path, so
// a hit on its child counts too, while a running blocker anywhere on it, even above the node,
// refuses the touch. Where nothing is hit, the spot is not free.
bool Player::IsFree(const Node& node, Vec2 spot) {
  const Graphic* touched = Painter::Current().HitTest(spot);
  bool isWithin = false;
  for (const Node* at = touched ? &touched->GetNode() : nullptr; at; at = at->Parent()) {
    if (const auto* blocker = at->Get<InputBlocker>(); blocker && blocker->IsRunning())
      return false;
    isWithin |= at == &node;
  }
  return isWithin;
}

std::optional<Vec2> Player::FreeSpotOn(std::string_view name) {
  for (Node* node : Shown(name)) {
    // Local positions count from the pivot: a pivot of (0, 0) and a size of 100 by 40 give (50,
    // 20), a centred pivot gives (0, 0).
    const Vec2 centre = OnScreen(node, (Vec2(0.5f) - node->pivot) * node->Size());
    if (IsFree(*node, centre)) return centre;
  }
  return std::nullopt;
}

Vec2 Player::OnScreen(NodeRef node, Vec2 local) {
  return UIManager::Instance()->uiCamera->LocalToScreen(local, node);
}

bool Player::IsOpen(std::string_view window) const {
  return UIManager::Instance()->GetUI(window) != nullptr;
}

std::vector<std::string_view> Player::OpenWindows() const {
  std::vector<UIWindowBase*> windows = AllShown<UIWindowBase>();
  std::ranges::stable_sort(windows, {}, [](auto* window) { return DepthOf(&window->GetNode()); });
  std::vector<std::string_view> names;
  for (const UIWindowBase* window : windows) {
    // A window may still be drawn when the manager no longer has it, and is then left out.
    if (IsOpen(window->UIClassName())) names.push_back(window->UIClassName());
  }
  return names;
}

std::string Player::Text(std::string_view name) const {
  for (const Node* node : Shown(name)) {
    // Matches without a label are passed over, so a node further back may give the text.
    if (const auto* label = node->GetInChildren<Label>()) return label->Text();
  }
  GiveUp(fmt::format("sees no label {}", name));
}

std::vector<std::string> Player::Texts() const {
  std::vector<std::string> texts;
  for (const Label* label : AllShown<Label>()) texts.push_back(label->Text());
  return texts;
}

// The whole text of a label must match, not a part of it.
bool Player::Reads(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }

BoardPicture Player::Board() const { return PictureOf(GameManager::Instance().Cells()); }

std::array<int, 3> Player::Tray() const {
  std::array<int, 3> types{};
  std::ranges::transform(Survey().tray, types.begin(),
                         [](const auto& piece) { return piece ? piece->shapeType : 0; });
  return types;
}

int Player::Score() const {
  const auto* board = UIManager::Instance()->GetUI<CoreGameView>();
  if (!board) GiveUp("sees no board");
  // Reads the number shown at this moment, which can lag behind the real score while it rolls.
  return std::stoi(board->scoreText->Text());
}

Situation Player::Survey() {
  GameManager& game = GameManager::Instance();
  Situation situation{.board = game.Cells()};
  if (game.IsAdventure()) situation.targets = game.TargetInfoList();
  for (const Handle<Shape>& shape : game.PutShapes()) {
    // A used slot has no shape, and its place in the tray stays empty, which Tray() turns into 0.
    if (!shape) continue;
    const DiamondInfo gem = shape->diamondInfo.value_or(DiamondInfo{.diamondIndex = 0});
    // Goes by the shape's own index, since the list's order need not be that of the slots.
    situation.tray.at(shape->index) = {shape->shapeType, gem.diamondType, gem.diamondIndex};
  }
  return situation;
}

bool Player::IsGameOver() const { return GameManager::Instance().GetGameState() == GameState::End; }

int Player::TimesHeard(std::string_view soundPath) const {
  // Sounds are compared by bare name: "a/b/click.mp3" counts the plays of "click", whatever the
  // folder or extension.
  const std::string name = std::filesystem::path(soundPath).stem();
  return std::ranges::count(host.PlayedSounds(), name, &platform::PlayedSound::name);
}

}  // namespace kelvadra
