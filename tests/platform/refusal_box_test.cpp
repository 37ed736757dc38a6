/*
 * Runs each kind of refusal through TellRefusal in each language, and checks the title, the text
 * and the fallback to English.
 */
#include "platform/desktop/refusal_box.h"

#include <set>

#include <gmock/gmock.h>

#include "config/languages.h"

namespace platform {
namespace {

using engine::Refusal;
using engine::RefusalKind;
using testing::HasSubstr;

using Vostrel::Scripts::Language;
using Vostrel::Scripts::LANGUAGES;

constexpr RefusalKind PLAYERS_KINDS[] = {RefusalKind::FolderUnwritable, RefusalKind::FolderInUse,
                                         RefusalKind::FileUnreadable, RefusalKind::PathTooLong};

TEST(RefusalBox, TellsWhatToDoInEachLanguageWithThePathAndTheSystemsWordsBeside) {
  std::set<std::string> titles;
  for (const RefusalKind kind : PLAYERS_KINDS) {
    const Refusal refusal{kind, "/home/somebody/saves", "Permission denied"};
    // A language without sentences of its own would repeat the English title.
    for (const Language& language : LANGUAGES) {
      SCOPED_TRACE(language.code);
      const RefusalMessage message = TellRefusal(refusal, language.code);
      // The set outlives both loops, so a title may repeat neither between languages nor between
      // kinds.
      EXPECT_TRUE(titles.insert(message.title).second) << message.title;
      // sizeof counts the closing null, so less 1 it is the prefix's 10 characters, and the text
      // opens with the rest of the title.
      EXPECT_THAT(message.text, testing::StartsWith(message.title.substr(sizeof "Kelvadra: " - 1)));
      EXPECT_THAT(message.text, HasSubstr("\n\n" + refusal.Line()));
    }
    EXPECT_EQ(TellRefusal(refusal, "zh").title, TellRefusal(refusal, "en").title);  // Any other.
  }
  // With no kind given, the detail itself is the title, even in German.
  const Refusal own{.detail = "the assets are missing"};
  EXPECT_EQ(TellRefusal(own, "de").title, "Kelvadra: the assets are missing");
}

}  // namespace
}  // namespace platform
