/*
 * Keeps a typed line and a short history, and draws both through the immediate calls of
 * GuiComponent. Typed text and keys arrive by subscription and count only while the input bar is
 * active in the scene. Enter passes the line to Submit, which records it, runs it and prints the
 * answers; OnGui then shows the result in its next pass.
 */
#include "engine/console/console.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::size_t HISTORY_LINES = 20;
constexpr std::string_view PROMPT = "> ";
constexpr Color BACKDROP{0, 0, 0, 0.85f};
constexpr Color ANSWER{1, 0.8f, 0.4f};

// The view and the bar keep clear of the corners, where the buttons that switch them may lie.
constexpr float MARGIN = 70;
constexpr float ROWS_ON_SCREEN = 42;

// Removes a whole UTF-8 character: first its continuation bytes, then the byte that leads them. A
// two-byte letter such as é goes in one step.
void EraseLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void Console::OnCreate() {
  // The base asks for the updates that drive OnGui.
  GuiComponent::OnCreate();
  mInputBar = GetNode().AddChild("IOBar");
  mInputBar->Hide();
  Input::Current().typedText.Subscribe(this, [this](const std::string& text) {
    if (mInputBar->IsActiveInHierarchy()) mTyped += text;
  });
  Input::Current().keys.Subscribe(this, [this](const KeyEvent& event) {
    if (event.isDown && mInputBar->IsActiveInHierarchy()) TakeKey(event.key);
  });
}

void Console::ToggleHistory() {
  mIsHistoryShown = !mIsHistoryShown;
  App().RequestFrame();
}

void Console::Submit(std::string_view line) {
  if (line.find_first_not_of(' ') == line.npos) return;
  mSubmitted.emplace_back(line);
  Print(std::string(PROMPT).append(line));
  for (std::string& answer : commands.Run(line)) {
    Print(std::move(answer));
    // Commands that succeed answer nothing, so the view opens by itself only when there is
    // something wrong to read.
    mIsHistoryShown = true;
  }
}

void Console::Print(std::string line) {
  mHistory.push_back(std::move(line));
  if (mHistory.size() > HISTORY_LINES) mHistory.pop_front();
}

void Console::TakeKey(Key key) {
  if (key == Key::Backspace) EraseLastCharacter(mTyped);
  if (key == Key::Up) Recall(1);
  if (key == Key::Down) Recall(-1);
  if (key == Key::Enter) {
    // The next Up starts from the newest line again. The typed text is emptied before the command
    // runs.
    mRecalled = 0;
    Submit(std::exchange(mTyped, {}));
  }
}

void Console::Recall(int step) {
  // Counts back from the newest line, and 0 stands for an empty bar. With three lines submitted,
  // two steps up give 2 and so mSubmitted[3 - 2], the second line.
  mRecalled = std::clamp(mRecalled + step, 0, static_cast<int>(mSubmitted.size()));
  mTyped = mRecalled == 0 ? "" : mSubmitted[mSubmitted.size() - mRecalled];
}

void Console::OnGui() {
  const Vec2 screen = App().ScreenSize();
  // Sizes follow the screen's height: 2100 pixels give rows of 50 and a font size of 35.
  const float row = screen.y / ROWS_ON_SCREEN;
  GuiStyle style{.verticalAlign = VerticalAlign::Middle, .fontSize = 0.7f * row};

  if (mIsHistoryShown) {
    // The extra row leaves half a row free above the first line and below the last when the
    // history is full.
    GuiLabel({0, MARGIN, screen.x, (HISTORY_LINES + 1) * row}, "", {.background = BACKDROP});
    for (float y = MARGIN + row / 2; const std::string& line : mHistory) {
      style.textColor = line.starts_with(PROMPT) ? WHITE : ANSWER;
      GuiLabel({row / 2, y, screen.x - row, row}, line, style);
      y += row;
    }
  }
  if (mInputBar->IsActive()) {
    const float top = screen.y - MARGIN - 2 * row;
    style.textColor = WHITE;
    mBarText.assign(PROMPT).append(mTyped).append("_");
    // The result is not needed; as a button the bar takes the touches on it.
    GuiButton({0, top, screen.x, 2 * row}, "", {.background = BACKDROP});
    GuiLabel({row / 2, top, screen.x - row, 2 * row}, mBarText, style);
  }
}

}  // namespace engine
