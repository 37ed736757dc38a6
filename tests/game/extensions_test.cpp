/*
 * Exercises the small helpers that the game shares: number parsing, RC4, file listing, tweens,
 * fades, pointer checks and screenshots. The first three are plain calls. The rest build nodes
 * under a test interface and advance its clock by hand, so tween results are read at exact
 * moments.
 */
#include "foundation/extensions.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/tween/motions.h"
#include "foundation/common_utils.h"
#include "foundation/fades.h"
#include "foundation/file_tool.h"
#include "foundation/node_extensions.h"
#include "foundation/rc4.h"
#include "support/test_interface.h"
#include "templates/kit.h"

namespace kelvadra {
namespace {

TEST(ToInt, TakesOnlyAWholeInteger) {
  // Spaces around the number and a leading plus are accepted; anything else unreadable gives the
  // fallback 7. The last text is one more than the largest 32-bit int, so it overflows and gives 7
  // too.
  const std::pair<const char*, int> cases[] = {{"12", 12}, {" -3 ", -3},     {"+4", 4},
                                               {"", 7},    {"1.5", 7},       {"+-1", 7},
                                               {"12a", 7}, {"2147483648", 7}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ToInt(text, 7), value) << text;
}

TEST(RC4, MatchesThePublishedVectorAndTakesTextsThereAndBack) {
  using namespace Tools::RC4;
  EXPECT_EQ(Encrypt(Bytes{'W', 'i', 'k', 'i'}, Bytes{'p', 'e', 'd', 'i', 'a'}),
            (Bytes{0x10, 0x21, 0xBF, 0x04, 0x20}));
  for (const std::u16string text : {u"", u"a", u"星a", u"abc"}) {
    EXPECT_EQ(Decrypt(u"key", Encrypt(u"key", text)), text);
  }
  // A text that cannot be decoded is an ordinary result without a value, whereas an empty key is a
  // caller's error and throws.
  EXPECT_EQ(Decrypt(u"key", "not Base64!"), std::nullopt);
  EXPECT_THROW(Encrypt(u"", u"text"), std::invalid_argument);
}

TEST(FileTool, ListsTheMatchingFiles) {
  const TempFolder folder;
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before they are listed. They are made out of order, and the list is expected sorted and
  // without the directory d.json, whose name also matches.
  for (const char* name : {"b.json", "a.json", "c.txt"}) std::ofstream(folder.Path() / name) << "x";
  std::filesystem::create_directory(folder.Path() / "d.json");
  EXPECT_THAT(FileTool::GetFileNames(folder.Path(), "*.json"),
              testing::ElementsAre("a.json", "b.json"));
  EXPECT_TRUE(FileTool::GetFileNames(folder.Path() / "missing", "*").empty());
}

class SceneExtensions : public testing::Test, public TestInterface {};

TEST_F(SceneExtensions, WaitForTheLastOfSeveralTweens) {
  int calls = 0;
  // Default tweens animate nothing and count as complete, so the callback runs at once, without
  // the clock moving.
  CommonUtils::WhenAllComplete(std::vector<Tween>(2), [&] { ++calls; });
  EXPECT_EQ(calls, 1);

  Node& node = AddNode(root, "node");
  // The longest tween lasts 1 s. At 0.9 s the short one has ended but the callback still waits; at
  // 1.1 s it has run once for all three.
  const std::vector tweens{MoveXTo(node, 1, 1s), Tween(), MoveYTo(node, 1, 0.2s)};
  CommonUtils::WhenAllComplete(tweens, [&] { ++calls; });
  Advance(0.9s);
  EXPECT_EQ(calls, 1);
  Advance(0.2s);
  EXPECT_EQ(calls, 2);
}

TEST_F(SceneExtensions, LeavingACompletionStreamKillsItsTween) {
  Node& node = AddNode(root, "node");
  int completions = 0;
  const auto count = [&](const Tween&) { ++completions; };
  const Subscription kept = OnCompleteAsObservable(MoveXTo(node, 5, 0.1s)).Subscribe(count);
  // Disposing at once kills the tween before it moves anything, so y stays 0 and one completion is
  // counted. The other subscription must be kept in a variable while its tween runs.
  OnCompleteAsObservable(MoveYTo(node, 5, 0.1s)).Subscribe(count).Dispose();
  Advance(0.2s);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(node.position, Vec2(5, 0));
  EXPECT_FALSE(kept.IsActive());
}

TEST_F(SceneExtensions, FadesPassOverTaggedAndHiddenImages) {
  Node& group = AddNode(root, "group");
  Image& tagged = AddShade(group, WHITE.WithAlpha(0.3f));
  tagged.GetNode().tag = "IgnoreFadeAnim";
  const Image& hidden = AddShade(group, WHITE);
  hidden.Hide();
  const Label& label = AddNumber(group, "label", SCORE_TEXT, {});
  auto& sparks =
      AddNode(group, "sparks")
          .Add<ParticleSystem>(Emitter{
              .sprites = {AddSprite(group, "tex_spark").sprite}, .count = 3, .lifetime = 0.5f});
  sparks.Play();

  bool isDone = false;
  FadeToChildren(group, 0, 1s, Ease::Linear, [&] { isDone = true; });
  // Three quarters through a linear fade of 1 s, alpha is 1 - 0.75 = 0.25. The particles' start
  // colour has to follow it as the label's colour does.
  Advance(0.75s);
  EXPECT_NEAR(label.color.a, 0.25, 0.02);
  ASSERT_EQ(sparks.Particles().size(), 3u);
  EXPECT_NEAR(sparks.Particles()[2].startColor.a, 0.25, 0.02);
  EXPECT_FALSE(isDone);
  Advance(0.3s);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(tagged.color.a, 0.3f);
  EXPECT_EQ(hidden.color.a, 1);

  OpaqueChildren(group);
  // Alpha ends at 1 at most, so a sum of 2 means that both are opaque, the tagged image included,
  // although the fade had passed over it.
  EXPECT_EQ(tagged.color.a + label.color.a, 2);
}

TEST_F(SceneExtensions, ThePointerIsNotOverTheGuidesBackdrop) {
  // The shade covers the whole view, so without its tag the second point would count as over an
  // object.
  AddShade(root, BLACK).GetNode().tag = "GuideBg";
  AddPlainButton(root, "button", {}, {100, 100});
  EXPECT_TRUE(CommonUtils::IsPointerOverSceneObject({540, 960}));
  EXPECT_FALSE(CommonUtils::IsPointerOverSceneObject({100, 100}));
}

TEST_F(SceneExtensions, AScreenShotCutsItsRectangleOutOfTheView) {
  AddShade(root, BLACK);
  AddShade(AddNode(root, "patch", {50, 50}, {100, 100}), Color::Hex(0xFF0000));
  // The rectangle is 20 wide and 40 high. The patch's centre is (590, 1010), so its lower left
  // corner is at (540, 960), 10 from the left and 10 from the bottom of the cut. Rows count from
  // the top, so red begins at column 10 and ends with row 29.
  const Bitmap picture = ScreenShot(*ui.uiCamera, {{530, 950}, {550, 990}})->Pixels();
  ASSERT_EQ(picture.size, Vec2i(20, 40));
  EXPECT_EQ(picture.At(10, 29), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(9, 29), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(picture.At(10, 30), (Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace kelvadra
