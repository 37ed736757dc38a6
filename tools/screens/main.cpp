/*
 * Turns the command line into a Choice, plays each chosen tour once per shape and language in a
 * forked process, and then joins the pictures of each folder into a contact sheet. The processes
 * hand back nothing but their exit status; the pictures themselves pass through the file system.
 * The program returns 0 when all went well, 1 when a tour or a sheet failed, and 2 for a command
 * it can't read.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <span>
#include <thread>
#include <vector>

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/languages.h"
#include "foundation/namespaces.h"
#include "screens/contact_sheet.h"
#include "screens/studio.h"
#include "screens/tours.h"

namespace kelvadra {
namespace {

constexpr std::string_view USAGE = R"(Usage: kelvadra-screens FOLDER [OPTION]...
Draws every screen into FOLDER/<shape>/<tour>/, with a contact sheet beside each of these folders.

  --language CODE  only one of {}
  --shape SHAPE    only 9x16, 9x20 or 3x4
  --screen NAME    only the pictures whose name begins so, such as home or classic-revive
  --full           at full size instead of a third of it
  --textures SIDE  as on a device whose textures have no side longer than SIDE pixels
)";

constexpr std::pair<std::string_view, Vec2i> SHAPES[] = {
    {"9x16", {1080, 1920}}, {"9x20", {1080, 2400}}, {"3x4", {1440, 1920}}};

// An empty text chooses everything.
struct Choice {
  std::filesystem::path folder;
  std::string language, shape, screen;
  float scale = 1.f / 3;
  platform::TextureLimits textures;

  // Works both ways round: "classic-revive" begins with the tour "classic", and "cl" is the
  // beginning of it. Studio::Shoot later filters the single pictures.
  bool Includes(const Tour& tour) const {
    return screen.starts_with(tour.name) || tour.name.starts_with(screen);
  }
};

std::optional<Choice> ParseChoice(std::span<char*> arguments) {
  // A folder that looks like an option is a mistyped command, such as --help.
  if (arguments.empty() || std::string_view(arguments[0]).starts_with('-')) return {};
  Choice choice{.folder = arguments[0]};
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Stays null for options that take no text, and for unknown ones.
    std::string* value = option == "--language" ? &choice.language
                         : option == "--shape"  ? &choice.shape
                         : option == "--screen" ? &choice.screen
                                                : nullptr;
    // The branches below step i on to the option's value. If that was the last argument, the test
    // fails and the chain ends in the empty result.
    if (option == "--full") {
      choice.scale = 1;
    } else if (option == "--textures" && ++i < arguments.size()) {
      choice.textures.largest = std::atoi(arguments[i]);
      // atoi gives 0 for a text that is no number, so this refuses that as well.
      if (choice.textures.largest < 1) return {};
    } else if (value && ++i < arguments.size()) {
      *value = arguments[i];
    } else {
      return {};
    }
  }
  return choice;
}

// Plays tours side by side, each in a process of its own.
class Crew {
 public:
  void Start(const Tour& tour, Studio studio) {
    // The software rasteriser has threads of its own.
    if (mRunning >= std::max(1u, std::thread::hardware_concurrency() / 2)) WaitForOne();
    const pid_t child = fork();
    // The child must not return into the loop that started it. _Exit ends it without the
    // destructors and exit handlers it shares with the parent.
    if (child == 0) std::_Exit(Play(tour, studio));
    if (child < 0) throw std::runtime_error("cannot start a process");
    ++mRunning;
  }

  // Whether every tour so far has reached its end.
  bool Finish() {
    while (mRunning > 0) WaitForOne();
    return mIsWell;
  }

 private:
  // Turns an exception into an exit status, so that it does not unwind into the child's copy of
  // StartTours.
  static int Play(const Tour& tour, Studio& studio) {
    try {
      tour.play(studio);
      return 0;
    } catch (const std::exception& error) {
      fmt::print(stderr, "{} ({}): {}\n", studio.folder.string(), studio.facts.language,
                 error.what());
      return 1;
    }
  }

  void WaitForOne() {
    int status = 0;
    // Takes whichever child ends first. The status is also nonzero for one that died of a signal,
    // and a single failure marks the whole run.
    if (wait(&status) < 0 || status != 0) mIsWell = false;
    --mRunning;
  }

  unsigned mRunning = 0;
  bool mIsWell = true;
};

// Returns the folders that the pictures go to.
std::vector<std::filesystem::path> StartTours(const Choice& choice, Crew& crew) {
  std::vector<std::filesystem::path> folders;
  for (const auto& [shape, size] : SHAPES) {
    for (const Tour& tour : TOURS) {
      // Shapes are matched by their beginning, so "9x" chooses two of them.
      if (!shape.starts_with(choice.shape) || !choice.Includes(tour)) continue;
      const auto& folder = folders.emplace_back(choice.folder / shape / tour.name);
      // Pictures of an earlier run would end up on the new contact sheet. This has to happen
      // before the first child starts, as all languages of a tour share the folder.
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
      for (const Language& language : LANGUAGES) {
        if (!language.code.starts_with(choice.language)) continue;
        const DeviceFacts facts{.screenSize = size, .language = std::string(language.code)};
        crew.Start(tour, {facts, choice.scale, choice.textures, folder, std::string(tour.name),
                          choice.screen});
      }
    }
  }
  return folders;
}

bool DrawScreens(const Choice& choice) {
  Crew crew;
  const std::vector<std::filesystem::path> folders = StartTours(choice, crew);
  // The sheets can't be made earlier, while children may still be writing pictures.
  const bool isWell = crew.Finish();
  bool hasDrawn = false;
  for (const std::filesystem::path& folder : folders) {
    const std::string sheet = folder.string() + ".png";
    // A folder stays empty when the wanted name fits the tour but none of its pictures.
    if (!WriteContactSheet(folder, sheet)) continue;
    fmt::print("{}\n", sheet);
    hasDrawn = true;
  }
  // A failed tour still leaves the sheets of the others and a false result; having no sheet at all
  // is an error.
  if (!hasDrawn) throw std::runtime_error("there is no such screen, language or shape");
  return isWell;
}

}  // namespace
}  // namespace kelvadra

int main(int count, char** arguments) {
  const auto choice = kelvadra::ParseChoice(std::span(arguments, count).subspan(1));
  if (!choice) {
    const auto codes = kelvadra::LANGUAGES | std::views::transform(&kelvadra::Language::code);
    fmt::print(stderr, fmt::runtime(kelvadra::USAGE), fmt::join(codes, ", "));
    return 2;
  }
  try {
    return kelvadra::DrawScreens(*choice) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kelvadra-screens: {}\n", error.what());
    return 1;
  }
}
