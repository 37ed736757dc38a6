/*
 * Drives the window manager through opening, closing, hiding and destroying, and compares the
 * exact order of what happens. The sample windows and their mediators note their steps in a shared
 * trace, and TraceEvents adds the manager's events to it. Settle lets running animations end,
 * while a few Frames leave one unfinished, which is how the tests act in the middle of a close.
 * The static hook SampleWindow::during lets a test interfere from inside a step, by closing,
 * reopening or throwing there.
 */
#include "foundation/log_manager.h"
#include "game/sample_windows.h"
#include "support/captured_log.h"
#include "ui/ui_layer_manager.h"
#include "ui/ui_ordered_popup_helper.h"
#include "ui/ui_stack_manager.h"
#include "ui/ui_system_event.h"

namespace kelvadra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Status = UIWindowBase::WindowStatus;

class WindowManager : public testing::Test, public SampleInterface {};

void NoteCallBack(UIWindowBase&, const UIArgs&) { SampleWindow::trace.push_back("callback"); }

// Registers one handler for each kind of event. The names stand in the order of UIEvent's values,
// since the position is cast to the event, so a change to that enum has to be made here too.
// Capitalised entries in a trace come from these events, lower-case ones from the window itself or
// from NoteCallBack.
void TraceEvents() {
  constexpr const char* NAMES[] = {"Open",     "Opened",    "Close",   "Closed",  "Hide",
                                   "Show",     "Init",      "Destroy", "Refresh", "StartEnter",
                                   "EndEnter", "StartExit", "EndExit"};
  for (int event = 0; const char* name : NAMES) {
    UISystemEvent::RegisterAllUIEvent(UIEvent{event++}, [name](UIWindowBase&, const UIArgs&) {
      SampleWindow::trace.push_back(name);
    });
  }
}

TEST_F(WindowManager, TakesAnAnimatedWindowThroughItsEventsInOrder) {
  TraceEvents();
  const auto dialog = ui.OpenUIWindow<FirstDialog>(WITH_ANIM, NoteCallBack);
  // The window counts as opened before its animation starts. Its "entered" step and the caller's
  // callback wait for the end of the animation.
  EXPECT_EQ(TakeTrace(),
            (Trace{"mediator", "Init", "init", "Open", "open", "Opened", "StartEnter"}));
  EXPECT_EQ(dialog->windowStatus, Status::OpenAnim);
  // The animation starts from nothing, with no size and no opacity, so the window does not flash
  // up at full size in its first frame.
  EXPECT_EQ(dialog->uiRoot->scale.x, 0);
  EXPECT_EQ(dialog->number->color.a, 0);
  Settle();
  EXPECT_EQ(TakeTrace(), (Trace{"EndEnter", "entered", "callback"}));
  EXPECT_EQ(dialog->windowStatus, Status::Open);
  EXPECT_EQ(dialog->uiRoot->scale.x, 1);
  EXPECT_EQ(dialog->number->color.a, 1);
  EXPECT_FLOAT_EQ(dialog->bgMask->color.a, 0.82f);

  ui.CloseUIWindow<FirstDialog>(WITH_ANIM, NoteCallBack);
  // While the exit animation runs, the window is neither among the open windows nor among the
  // hidden ones.
  EXPECT_FALSE(ui.GetIsExits(*dialog) || ui.GetIsExitsHide(*dialog));
  Settle();
  // With an animation the callback comes when the animation has ended, before the close step.
  // Without one, as in the next test, it comes last.
  EXPECT_EQ(TakeTrace(),
            (Trace{"StartExit", "EndExit", "exited", "callback", "Close", "close", "Closed"}));
  EXPECT_TRUE(ui.GetIsExitsHide(*dialog));
  EXPECT_FALSE(dialog->GetNode().IsActive());
}

TEST_F(WindowManager, ReusesAHiddenWindowAndCallsBackAtOnceWithoutAnimation) {
  Trace reported;
  ui.windowOpens.Subscribe([&](const std::string& name) { reported.push_back("+" + name); });
  ui.windowCloses.Subscribe([&](const std::string& name) { reported.push_back("-" + name); });
  const auto dialog = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  // Registered after the first opening, so the traces below begin with the close.
  TraceEvents();
  TakeTrace();

  ui.CloseUIWindow<FirstDialog>(NO_ANIM, NoteCallBack);
  // The window is already closed, so this call does nothing: its callback does not run and no
  // second close is reported.
  ui.CloseUIWindow<FirstDialog>(NO_ANIM, NoteCallBack);
  EXPECT_EQ(TakeTrace(), (Trace{"Close", "close", "Closed", "callback"}));
  // The same window comes back without an Init. Without animation there is no StartEnter, but
  // EndEnter is still sent, so a handler can rely on it either way.
  EXPECT_EQ(ui.OpenUIWindow<FirstDialog>(NO_ANIM, NoteCallBack), dialog);
  EXPECT_EQ(TakeTrace(), (Trace{"Open", "open", "Opened", "EndEnter", "entered", "callback"}));
  EXPECT_EQ(reported,
            (Trace{"+kelvadra.FirstDialog", "-kelvadra.FirstDialog", "+kelvadra.FirstDialog"}));
}

TEST_F(WindowManager, PutsTheLastOpenedWindowOfALayerOnTop) {
  const auto first = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  const auto second = ui.OpenUIWindow<SecondDialog>(NO_ANIM);
  const auto low = ui.OpenUIWindow<LowDialog>(NO_ANIM);
  EXPECT_EQ(low->GetCanvas().sortingOrder, 0);
  EXPECT_EQ(low->GetNode().Size(), ui.GetRealGameSize());
  // The second dialog lies over the first in the same layer and takes the tap. The low window was
  // opened last but belongs to a lower layer, so it covers neither.
  TapOn(first->ok);
  EXPECT_THAT(TakeTrace(), Not(Contains("click")));

  // An open window opens again, and is then listed twice.
  ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  TapOn(first->ok);
  EXPECT_EQ(TakeTrace(), (Trace{"open", "entered", "click"}));
  EXPECT_EQ(ui.GetOpenedUIs(), 3);
  EXPECT_EQ(ui.GetUIStackManager().popupStack, (UIStackManager::Stack{first, second, first}));

  // The last entry of the stack is the first dialog, opened again above, so that is the one that
  // starts to close.
  ui.GetUIStackManager().CloseLastUIWindow(UIType::PopUp);
  EXPECT_EQ(first->windowStatus, Status::CloseAnim);
}

TEST_F(WindowManager, SendsTheBackKeyToEveryOpenWindowEvenUnderTheShield) {
  ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  ui.OpenUIWindow<SecondDialog>(NO_ANIM);
  // Closed at once, so this window is hidden when the key is pressed and must not be told.
  ui.OpenUIWindow<LowDialog>(NO_ANIM)->Close(NO_ANIM);
  ui.LockTouch();
  TakeTrace();
  Back();
  // The shield stops touches and not the key. Both open windows hear it in one press, and
  // afterwards neither counts as opened.
  EXPECT_EQ(TakeTrace(), (Trace{"back", "back"}));
  EXPECT_EQ(ui.GetOpenedUIs(), 0);
}

TEST_F(WindowManager, CountsTouchLocksEvenBelowZero) {
  const auto dialog = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  const auto takesTaps = [&] {
    // Empties the trace first, so the answer depends on this tap alone.
    TakeTrace();
    TapOn(dialog->ok);
    return TakeTrace() == Trace{"click"};
  };
  ui.LockTouch();
  ui.LockTouch();
  // Two locks and one unlock leave a count of 1, so taps are still blocked until the forced unlock
  // brings it to 0.
  ui.UnlockTouch();
  EXPECT_FALSE(takesTaps());
  ui.ForceUnlockTouch();
  EXPECT_TRUE(takesTaps());
  // The count goes to -1 here, and the next lock merely brings it back to 0. One more makes it 1
  // and blocks again, so an unlock too many cancels a later lock.
  ui.UnlockTouch();
  ui.LockTouch();
  EXPECT_TRUE(takesTaps());
  ui.LockTouch();
  EXPECT_FALSE(takesTaps());
}

TEST_F(WindowManager, BuildsAFreshWindowAndMediatorAfterADestroyingClose) {
  const auto dialog = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  TakeTrace();
  dialog->CloseAndDestroy();
  Settle();
  EXPECT_EQ(TakeTrace(), (Trace{"exited", "close"}));
  // The handle empties itself when its window is destroyed, so it can be asked safely. The
  // mediator and the entry in the stack must go with the window, or the next opening would meet
  // what is left of the old one.
  EXPECT_FALSE(dialog);
  EXPECT_EQ(GameFacade::Instance().RetrieveMediator(FirstDialogMediator::NAME), nullptr);
  EXPECT_EQ(ui.GetUIStackManager().GetLastUI(UIType::PopUp), nullptr);

  const auto fresh = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  // The mediator and init steps run again, which shows a new window and not the hidden one of an
  // ordinary close.
  EXPECT_EQ(TakeTrace(), (Trace{"mediator", "init", "open", "entered"}));
  const auto hidden = ui.OpenUIWindow<SecondDialog>(NO_ANIM);
  hidden->Close(NO_ANIM);
  // Takes the open window and the hidden one alike.
  ui.DestroyAllUI();
  EXPECT_FALSE(fresh || hidden);
}

TEST_F(WindowManager, ADestroyingCloseTellsOfTheDestroyBeforeTheCloseStep) {
  const auto dialog = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  TraceEvents();
  TakeTrace();
  dialog->CloseAndDestroy();
  Settle();
  // Destroy is announced after the exit animation and before Close, so handlers of the later
  // events run for a window already reported as destroyed. An ordinary close sends the same events
  // without Destroy.
  EXPECT_EQ(TakeTrace(),
            (Trace{"StartExit", "EndExit", "exited", "Destroy", "Close", "close", "Closed"}));
  EXPECT_FALSE(dialog);
}

TEST_F(WindowManager, AWindowMayCloseItselfAsItsEnterAnimationEnds) {
  // The close is asked for from inside the step that ends the enter animation, while the manager
  // is still at work on the opening.
  SampleWindow::during = [](SampleWindow& window, std::string_view step) {
    if (step == "entered") window.Close(WITH_ANIM);
  };
  const auto dialog = ui.OpenUIWindow<FirstDialog>(WITH_ANIM);
  // The first Settle ends the enter animation, which starts the exit; the second one ends that.
  Settle();
  Settle();
  EXPECT_EQ(dialog->windowStatus, Status::Close);
  EXPECT_TRUE(ui.GetIsExitsHide(*dialog));
}

TEST_F(WindowManager, AClosingWindowTakesNoInputAndClosesOnce) {
  const auto dialog = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  TakeTrace();
  // The press begins before the close and the release comes after it. This must not become a
  // click, and neither must the tap or the back key that follow.
  Press(OnScreen(dialog->ok));
  dialog->Close(WITH_ANIM);
  Release();
  TapOn(dialog->ok);
  Back();
  // A close is already under way, so this request and the next are ignored. The window is hidden
  // at the end and not destroyed, and its steps appear once.
  dialog->CloseAndDestroy();
  dialog->Close(NO_ANIM);
  Settle();
  EXPECT_EQ(TakeTrace(), (Trace{"exited", "close"}));
  EXPECT_TRUE(dialog);
}

TEST_F(WindowManager, ReopeningFinishesThePendingCloseFirst) {
  const auto dialog = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  ui.CloseUIWindow(*dialog, WITH_ANIM, NoteCallBack);
  // A few frames, so that the exit animation has begun but not ended when the window is opened
  // again.
  Frames(5);
  TakeTrace();
  EXPECT_EQ(ui.OpenUIWindow<FirstDialog>(NO_ANIM), dialog);
  Settle();
  TapOn(dialog->ok);
  // The pending close is run to its end first, including its callback, so a caller waiting for it
  // is not forgotten. The opening then starts from a closed window, and scale and opacity are back
  // at 1.
  EXPECT_EQ(TakeTrace(), (Trace{"exited", "callback", "close", "open", "entered", "click"}));
  EXPECT_EQ(dialog->uiRoot->scale.x, 1);
  EXPECT_EQ(dialog->number->color.a, 1);

  // The same with a destroying close: the old window goes at once when it is asked for again, and
  // a new one is built. A single dialog is left in the tree.
  dialog->CloseAndDestroy();
  EXPECT_TRUE(ui.OpenUIWindow<FirstDialog>(NO_ANIM));
  EXPECT_FALSE(dialog);
  Settle();
  EXPECT_EQ(root.GetAllInChildren<FirstDialog>().size(), 1u);
}

// Whichever step of its close opens the window again, the window stays one, open and shown.
TEST_F(WindowManager, AWindowThatReopensWhileItClosesStaysOneOpenWindow) {
  // Passing the event through Note brings it to the during hook like one of the window's own
  // steps, so the cases below can reopen from it. The callback does the same.
  const auto closed = [](UIWindowBase& window, const UIArgs&) {
    dynamic_cast<SampleWindow&>(window).Note("Closed");
  };
  const auto told = [](UIWindowBase& window, const UIArgs&) {
    dynamic_cast<SampleWindow&>(window).Note("callback");
  };
  const Subscription handler = UISystemEvent::RegisterAllUIEvent(UIEvent::OnClosed, closed);
  const auto dialog = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  struct Case {
    bool isPlayAnim;
    std::string_view step;
  };
  // The moments at which foreign code runs during a close. The "exited" step is there with an
  // animation alone, and the callback comes before the close step with one and last without.
  for (const auto& [isPlayAnim, step] : {Case{NO_ANIM, "close"},
                                         {NO_ANIM, "Closed"},
                                         {NO_ANIM, "callback"},
                                         {WITH_ANIM, "exited"},
                                         {WITH_ANIM, "callback"},
                                         {WITH_ANIM, "close"},
                                         {WITH_ANIM, "Closed"}}) {
    SCOPED_TRACE(testing::Message() << step << (isPlayAnim ? " with" : " without") << " anim");
    SampleWindow::during = [&](SampleWindow&, std::string_view now) {
      if (now == step) ui.OpenUIWindow<FirstDialog>(NO_ANIM);
    };
    ui.CloseUIWindow(*dialog, isPlayAnim, told);
    Settle();
    // Taken away before the next round, as the hook refers to the step of this one.
    SampleWindow::during = nullptr;
    // Hidden windows are included, so a second copy left behind by the close would be found as
    // well.
    EXPECT_EQ(root.GetAllInChildren<FirstDialog>(Hidden::Include).size(), 1u);
    EXPECT_EQ(ui.GetUI<FirstDialog>(), dialog.Get());
    EXPECT_EQ(dialog->windowStatus, Status::Open);
    EXPECT_TRUE(dialog->GetNode().IsActive());
    EXPECT_FALSE(ui.GetIsExitsHide(*dialog));
  }
}

TEST_F(WindowManager, AnInterruptedEnterAnimationDoesNotEnd) {
  const auto dialog = ui.OpenUIWindow<FirstDialog>(WITH_ANIM, NoteCallBack);
  Frames(5);
  TakeTrace();
  dialog->Close(WITH_ANIM);
  Settle();
  // Neither "entered" nor the callback given on opening appears: they belong to the end of an
  // animation that was cut short.
  EXPECT_EQ(TakeTrace(), (Trace{"exited", "close"}));
  EXPECT_EQ(dialog->windowStatus, Status::Close);
}

TEST_F(WindowManager, AWindowWithoutATemplateIsReportedAndNothingOpens) {
  const CapturedLog log;
  const int opened = ui.GetOpenedUIs();
  // The result is an empty handle, and the count of open windows is as before, so a caller has to
  // test what it gets.
  EXPECT_FALSE(ui.OpenUIWindow("Orvantel.UI.MissingView", WITH_ANIM));
  EXPECT_EQ(ui.GetOpenedUIs(), opened);
  EXPECT_THAT(log.lines, Contains(HasSubstr("Orvantel.UI.MissingView has no template")));
}

TEST_F(WindowManager, LogsWhatAWindowThrowsAndGoesOn) {
  OrvantelLog::enabled = true;
  const CapturedLog log;
  // Every step that reaches the hook throws its own name, which then appears in the log line of
  // the place that caught it.
  SampleWindow::during = [](SampleWindow&, std::string_view step) {
    throw std::runtime_error(std::string(step));
  };
  const auto dialog = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  // The window still ends up among the open ones, and later among the hidden ones, so an exception
  // in a step does not leave it half way.
  EXPECT_TRUE(ui.GetIsExits(*dialog));
  dialog->Close(WITH_ANIM);
  Settle();
  EXPECT_TRUE(ui.GetIsExitsHide(*dialog));
  for (const char* line : {"UISystemEvent Dispatch error:mediator", "初始化(OnInit)出错: init",
                           "打开(OnOpen)出错: open", "关闭(OnClose)出错: close"}) {
    EXPECT_THAT(log.lines, Contains(HasSubstr(line)));
  }
  EXPECT_FALSE(ui.OpenUIWindow("kelvadra.Unknown", NO_ANIM));
  // Unlike an unknown window, an unknown camera key does throw.
  EXPECT_THROW(ui.GetUILayerManager().GetUICameraDataByKey("other"), std::runtime_error);
}

TEST_F(WindowManager, TellsAWindowsOwnHandlersUntilTheyAreRemoved) {
  const auto first = ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  const auto second = ui.OpenUIWindow<SecondDialog>(NO_ANIM);
  const std::string& name = first->GetNode().name;
  // The handler is registered under the first window's node name, so the second window's refresh
  // does not reach it. After RemoveEvent the first window's does not either, which leaves one
  // callback out of three refreshes.
  const Subscription handler = UISystemEvent::RegisterEvent(name, UIEvent::OnRefresh, NoteCallBack);
  TakeTrace();
  first->Refresh();
  second->Refresh();
  UISystemEvent::RemoveEvent(name, UIEvent::OnRefresh, handler);
  first->Refresh();
  EXPECT_EQ(TakeTrace(), Trace{"callback"});
}

TEST_F(WindowManager, OpensOrderedPopupsOneAfterTheOther) {
  auto& popups = UIOrderedPopupHelper::Instance();
  const auto open = [this](std::string_view name) {
    // The trigger's answer tells the queue whether a window opened. On true it waits for that
    // window to close; on false, or without a trigger, it goes on to the next entry.
    return [this, name] { return static_cast<bool>(ui.OpenUIWindow(name, NO_ANIM)); };
  };
  popups.Enqueue("without a trigger", {});
  popups.Enqueue(FirstDialog::WINDOW_NAME, open(FirstDialog::WINDOW_NAME));
  popups.Enqueue("not due", [] { return false; });
  popups.Enqueue(SecondDialog::WINDOW_NAME, open(SecondDialog::WINDOW_NAME));
  popups.StartProcessPopups();
  // Closing a window that the queue is not waiting for must not bring up the next popup.
  ui.OpenUIWindow<LowDialog>(NO_ANIM)->Close(NO_ANIM);
  ASSERT_TRUE(ui.GetUI<FirstDialog>());
  EXPECT_FALSE(ui.GetUI<SecondDialog>());

  // This is the close that the queue waits for. It passes over the entry that is not due and opens
  // the second dialog within the same call.
  ui.CloseUIWindow<FirstDialog>(NO_ANIM);
  EXPECT_TRUE(ui.GetUI<SecondDialog>());
  ui.CloseUIWindow<SecondDialog>(NO_ANIM);
  EXPECT_EQ(ui.GetOpenedUIs(), 0);
}

}  // namespace
}  // namespace kelvadra
