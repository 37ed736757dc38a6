#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/bitmap.h"
#include "support/child_process.h"

// An X server of the test's own, without a window manager, and a hand on its mouse and keyboard.
// It becomes the display of this process and of those that it starts. Positions are in pixels from
// the top left, and a window of the display's size covers it exactly.
class VirtualDisplay {
 public:
  // The options go to the server after its own, such as {"-extension", "GLX"} to leave one out.
  explicit VirtualDisplay(engine::Vec2i size, const std::vector<std::string>& options = {})
      : mSize(size), mServer(ServerCommand(size, options)) {
    const auto isReady = [this] { return mServer.Output().ends_with('\n'); };
    if (!Eventually([&] { return isReady() || mServer.HasEnded(); }) || !isReady()) {
      throw std::runtime_error("Xvfb did not start: " + mServer.Errors());
    }
    setenv("DISPLAY", fmt::format(":{}", std::stoi(mServer.Output())).c_str(), true);
    // Nor does it have a session bus. A program that found none would start dbus-launch to look for
    // one through the display, and under a sanitizer the child that runs it may stay stuck between
    // its fork and its exec, with the end of a pipe that the program waits on.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (mFolder.Path() / "bus").string()).c_str(),
           true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("ALSOFT_DRIVERS", "null", true);
  }

  // Runs xdotool with the words of the line, and returns what it prints.
  std::string Do(const std::string& line) const {
    std::vector<std::string> words;
    std::istringstream reader(line);
    for (std::string word; reader >> word;) words.push_back(word);
    return Do(words);
  }

  // The same with words that may hold spaces.
  std::string Do(const std::vector<std::string>& words) const {
    std::string errors;
    if (auto output = TryDoing(words, &errors)) return *output;
    throw std::runtime_error(fmt::format("xdotool {}: {}", fmt::join(words, " "), errors));
  }

  // Waits for a window whose title holds a match of the pattern, and returns its id. A search by
  // name would miss a title that is given only in UTF-8, as SDL's message boxes give theirs.
  std::optional<std::string> FindWindowTitled(const std::string& pattern) const {
    std::optional<std::string> found;
    return Eventually([&] { return (found = WindowTitled(pattern)).has_value(); }) ? found
                                                                                   : std::nullopt;
  }

  // The same without waiting.
  bool HasWindowTitled(const std::string& pattern) const {
    return WindowTitled(pattern).has_value();
  }

  void MoveTo(engine::Vec2i point) const { Do(fmt::format("mousemove {} {}", point.x, point.y)); }
  void Press(engine::Vec2i point) const {
    MoveTo(point);
    Do("mousedown 1");
  }
  void Release() const { Do("mouseup 1"); }

  // Waits until the game's window is there, and returns its id.
  std::string FindWindow() const {
    return std::to_string(std::stoul(Do("search --sync --onlyvisible --name ^Kelvadra$")));
  }

  // The server keeps its screen in a file: a header, a colour map, and then the pixels as BGRX.
  engine::Bitmap Screenshot() const {
    const std::string dump = engine::ReadFile(mFolder.Path() / "Xvfb_screen0").value();
    engine::Bitmap picture(mSize);
    const char* bytes = &dump.at(dump.size() - 4 * picture.pixels.size());
    for (engine::Pixel& pixel : picture.pixels) {
      const auto channel = [bytes](int index) { return static_cast<std::uint8_t>(bytes[index]); };
      pixel = {channel(2), channel(1), channel(0), 255};
      bytes += 4;
    }
    return picture;
  }

  // Ends the server under whatever runs on it, as a logout or a failing desktop does.
  void End() {
    mServer.Signal(SIGTERM);
    mServer.Wait();
  }

  [[nodiscard]] bool ComesToShow(engine::Vec2i point, engine::Pixel color) const {
    return Eventually([&] { return Screenshot().At(point.x, point.y) == color; });
  }

 private:
  std::vector<std::string> ServerCommand(engine::Vec2i size,
                                         const std::vector<std::string>& options) const {
    std::vector<std::string> command{
        "Xvfb",      "-displayfd",  "1",       "-noreset", "-nocursor",
        "-nolisten", "tcp",         "-screen", "0",        fmt::format("{}x{}x24", size.x, size.y),
        "-fbdir",    mFolder.Path()};
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }

  static std::optional<std::string> TryDoing(std::vector<std::string> words,
                                             std::string* errors = nullptr) {
    words.insert(words.begin(), "xdotool");
    ChildProcess tool(words);
    if (tool.Wait() == 0) return tool.Output();
    if (errors) *errors = tool.Errors();
    return std::nullopt;
  }

  std::optional<std::string> WindowTitled(const std::string& pattern) const {
    const std::regex title(pattern);
    std::istringstream ids(
        TryDoing({"search", "--onlyvisible", "--maxdepth", "1", "--class", ""}).value_or(""));
    for (std::string id; ids >> id;) {
      if (std::regex_search(TryDoing({"getwindowname", id}).value_or(""), title)) return id;
    }
    return std::nullopt;
  }

  engine::Vec2i mSize;
  TempFolder mFolder;
  ChildProcess mServer;
};
