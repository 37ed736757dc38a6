/*
 * Sends WebRequest to a loopback server whose routes answer whole, redirect, break off early or
 * stall, and checks the result, error text, progress and disk. The fixture gives each test a fresh
 * server and download folder, and what the folder holds afterwards shows whether a request left
 * parts of a file behind.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/eventually.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// 100,000 bytes, the first half zeros, so a body cut at its first NUL would not compare equal.
const std::string BODY = std::string(50'000, '\0') + std::string(50'000, 'x');

class WebRequestTest : public testing::Test, public TestEngine {
 protected:
  // A fatal assertion leaves only this function, so the test itself goes on after a timeout here.
  static void Finish(WebRequest& request) {
    ASSERT_TRUE(Eventually([&] { return request.Poll(); }));
  }

  TempFolder downloads;
  LoopbackServer server{{
      {"/whole", {BODY}},
      {"/moved", {.status = 302, .headers = "Location: /whole\r\n"}},
      {"/to-disk", {.status = 302, .headers = "Location: file:///etc/passwd\r\n"}},
      {"/cut", {.body = BODY, .cutAfter = 25'000}},
      {"/stalled", {.body = BODY, .cutAfter = 25'000, .stalls = true}},
  }};
};

TEST_F(WebRequestTest, FetchesIntoMemoryAndIntoAFileSideBySide) {
  // Neither of the two folders exists yet, so the request has to create them.
  const auto file = downloads.Path() / "new/folder/bundle";
  WebRequest text({.url = server.Url("/moved")});
  WebRequest download({.url = server.Url("/whole"), .file = file});
  Finish(text);
  Finish(download);
  EXPECT_EQ(text.Result(), WebResult::Success) << text.Error();
  EXPECT_TRUE(text.Text() == BODY);
  EXPECT_EQ(download.Result(), WebResult::Success) << download.Error();
  EXPECT_EQ(download.Progress(), 1);
  EXPECT_TRUE(ReadFile(file) == BODY);
}

TEST_F(WebRequestTest, AFailureIsToldApartAndLeavesTheOldFile) {
  const auto file = downloads.Write("bundle", "old");
  const std::pair<WebQuery, WebResult> cases[] = {
      {{server.Url("/missing"), {}, file}, WebResult::ProtocolError},
      {{server.Url("/cut"), {}, file}, WebResult::ConnectionError},
      {{server.Url("/stalled"), 0.1s, file}, WebResult::ConnectionError},
      {{server.Url("/to-disk"), {}, file}, WebResult::ConnectionError},
      {{"http://127.0.0.1:1/", {}, file}, WebResult::ConnectionError},
      {{server.Url("/whole"), {}, file / "below a file"}, WebResult::ConnectionError},
  };
  for (const auto& [query, result] : cases) {
    SCOPED_TRACE(query.url);
    WebRequest request(query);
    Finish(request);
    EXPECT_EQ(request.Result(), result);
    EXPECT_NE(request.Error(), "");
    EXPECT_EQ(ReadFile(file), "old");
    // Just the old file may remain: a partial download left beside it would make this 2.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(downloads.Path())), 1);
  }
}

TEST_F(WebRequestTest, ReportsProgressKeepsTheLoopAwakeAndLeavesNothingWhenAbandoned) {
  {
    WebRequest request({.url = server.Url("/stalled"), .file = downloads.Path() / "bundle"});
    // The route sends 25,000 of 100,000 bytes and then stalls, so progress stops at exactly 0.25.
    EXPECT_TRUE(Eventually([&] { return request.Poll() || request.Progress() == 0.25f; }));
    Frames(3);
    EXPECT_FALSE(request.Poll());
    EXPECT_EQ(loop.RestTime(), 0s);
  }
  // The request went out of scope unfinished, with a quarter of the body received.
  EXPECT_TRUE(std::filesystem::is_empty(downloads.Path()));
}

}  // namespace
}  // namespace engine
