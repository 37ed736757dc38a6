/*
 * Offers labels and buttons that are declared by a call in each pass, backed by lasting scene
 * nodes. Calls are matched to widgets by their order alone: Declare takes the next widget, adds
 * one if none is left, and overwrites its place, text and style. After OnGui the widgets that no
 * call reached are hidden and wait for a later pass. The canvas is built at the first declaration.
 */
#include "engine/console/gui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace engine {
namespace {

// One unit to the pixel.
void BuildOverlay(Node& root) {
  root.Add<Canvas>().sortingLayer = OVERLAY_LAYER;
  auto& scaler = root.Add<CanvasScaler>();
  scaler.camera = root.Add<Camera>();
  scaler.referenceResolution = App().ScreenSize();
}

}  // namespace

// The scene's stand-in for one call of a pass; the same call of the next pass finds it again.
class GuiComponent::Widget : public PointerTrigger {
 public:
  Handle<Image> background;
  Handle<Label> label;
  bool wasClicked = false;

 protected:
  void OnCreate() override {
    background = GetNode().Add<Image>();
    label = GetNode().Add<Label>();
    label->style.isRichText = label->style.shrinksToFit = false;
    // Pivot and anchor sit at the top left, so a position needs only its y negated to measure
    // downward.
    GetNode().pivot = {0, 1};
    GetNode().SetAnchor({0, 1});
    // The click comes between passes, so it is kept until GuiButton asks for it.
    clicks.Subscribe([this] { wasClicked = true; });
  }
};

void GuiComponent::GuiLabel(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
  Declare(rect, text, style).background->takesTouches = false;
}

bool GuiComponent::GuiButton(const GuiRect& rect, std::string_view caption, const GuiStyle& style) {
  Widget& widget = Declare(rect, caption, style);
  widget.background->takesTouches = true;
  // Reading the click also clears it, so one click is reported once.
  return std::exchange(widget.wasClicked, false);
}

GuiComponent::Widget& GuiComponent::Declare(const GuiRect& rect, std::string_view text,
                                            const GuiStyle& style) {
  if (!mCanvas) mCanvas = Scene::Current().Build("Gui", BuildOverlay);
  // If a pass leaves out an earlier call, the later ones move up to other widgets, and a click
  // still waiting there goes with the widget, not with the caption.
  if (mDeclared == mWidgets.size()) mWidgets.push_back(&mCanvas->AddChild("Widget").Add<Widget>());
  Widget& widget = *mWidgets[mDeclared++];
  widget.Show();
  widget.GetNode().position = {rect.x, -rect.y};
  widget.GetNode().sizeDelta = {rect.width, rect.height};
  widget.background->color = style.background;

  Label& label = *widget.label;
  if (label.GetFont() != font) label.SetFont(font);
  label.SetText(text);
  label.color = style.textColor;
  label.style.size = style.fontSize;
  label.style.align = style.align;
  label.style.verticalAlign = style.verticalAlign;
  return widget;
}

void GuiComponent::HideUndeclared() {
  if (!mCanvas) return;
  for (Widget* widget : std::span(mWidgets).subspan(mDeclared)) widget->Hide();
}

void GuiComponent::OnCreate() { WantUpdate(); }

void GuiComponent::OnUpdate() {
  mDeclared = 0;
  OnGui();
  HideUndeclared();
}

void GuiComponent::OnDisable() {
  // With nothing counted as declared, every widget is hidden.
  mDeclared = 0;
  HideUndeclared();
}

void GuiComponent::OnDestroy() {
  // The canvas is a separate node of the scene and would otherwise outlive this component.
  if (mCanvas) mCanvas->Destroy();
}

}  // namespace engine
