/*
 * Supplies small dialogs for the window tests, with templates and a mediator, and records what
 * happens to them. SampleInterface hands its registration to the test interface; from then on a
 * window's name leads to a template path, and the template builds the dialog and fills its
 * handles. The dialogs and the mediator write their steps into one shared trace, which a test
 * empties with TakeTrace.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "support/test_interface.h"
#include "templates/kit.h"
#include "ui/mediator_registry.h"
#include "ui/ui_asset_path_config.h"
#include "ui/window_mediator.h"

namespace kelvadra {

using Trace = std::vector<std::string>;

// A dialog that notes each of its operations, and lets a test act inside them.
class SampleWindow : public UIWindowBase {
 public:
  static inline Trace trace;
  // Runs inside each noted step, whichever dialog it comes from. It is static like the trace, but
  // TakeTrace does not reset it.
  static inline std::function<void(SampleWindow&, std::string_view)> during;

  Handle<Button> ok;
  Handle<Toggle> sound;
  Handle<Label> number;

  void Note(std::string_view step) {
    // Recorded before the hook runs, so a hook that causes further steps finds its own step ahead
    // of them in the trace.
    trace.emplace_back(step);
    if (during) during(*this, step);
  }

  void OnInit() override { Note("init"); }
  void OnOpen() override {
    UIWindowBase::OnOpen();
    Note("open");
  }
  void OnClose() override {
    UIWindowBase::OnClose();
    Note("close");
  }
  void OnBackPressed() override {
    // Noted before the base class acts, unlike in OnOpen and OnClose, so that whatever the base
    // sets off comes after "back".
    Note("back");
    UIWindowBase::OnBackPressed();
  }
  void OnCompleteEnterAnim() override { Note("entered"); }
  void OnCompleteExitAnim() override { Note("exited"); }
};

struct FirstDialog final : SampleWindow {
  static constexpr std::string_view WINDOW_NAME = "kelvadra.FirstDialog";
};

// These two have no mediator.
struct SecondDialog final : SampleWindow {
  static constexpr std::string_view WINDOW_NAME = "kelvadra.SecondDialog";
};
struct LowDialog final : SampleWindow {
  static constexpr std::string_view WINDOW_NAME = "kelvadra.LowDialog";
};

class FirstDialogMediator final : public WindowMediator<FirstDialog> {
 public:
  static constexpr std::string_view NAME = "FirstDialogMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override {
    mView->Note("mediator");
    Bind(mView->ok, [this] { mView->Note("click"); });
    BindToggle(mView->sound, mSoundCount, [this](bool isOn) { mView->Note(isOn ? "on" : "off"); });
  }

 private:
  int mSoundCount = 0;
};

template <class Window>
void RegisterSample(UIType layer, std::string_view windowName = Window::WINDOW_NAME) {
  const std::string name(windowName);
  // The path is the window's name plus a suffix, so "kelvadra.LowDialog" becomes
  // "kelvadra.LowDialog.prefab". The builder runs after this function has returned, hence the
  // layer is captured by value.
  Assets().RegisterTemplate(name + ".prefab", [layer](Node& root) {
    auto& view = AddWindow<Window>(root, layer);
    Node& panel = AddDialog(view, "UI_SETTINGS_TITLE", {880, 900});
    view.sound = AddToggleRow(panel, "sound", "tex_icon_sound", "UI_SETTINGS_SOUND", {0, 200});
    view.number = AddNumber(panel, "number", SCORE_TEXT, {});
    view.ok = AddButton(panel, "ok", {.key = "UI_COMMON_OK", .at = {0, -250}});
    view.topRectTrans = AddStretched(view.uiRoot, "top");
  });
  ScriptableObjectManager::Instance().AddUIPathConfig(name, name + ".prefab");
}

class SampleInterface : public TestInterface {
 public:
  // Register has to be static, because it is passed on while the base is being built and this
  // object does not exist yet.
  explicit SampleInterface(DeviceFacts facts = {}) : TestInterface(std::move(facts), Register) {}

  static Trace TakeTrace() { return std::exchange(SampleWindow::trace, {}); }

 private:
  static void Register() {
    RegisterSample<FirstDialog>(UIType::PopUp);
    RegisterSample<SecondDialog>(UIType::PopUp);
    RegisterSample<LowDialog>(UIType::GameUI);
    MediatorRegistry::Add<FirstDialogMediator>();
  }
};

}  // namespace kelvadra
