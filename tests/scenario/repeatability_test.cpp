/*
 * Plays up to 30 moves on a fresh device with a given seed, and compares the transcripts of whole
 * games. Equal seeds must agree in every entry, and different seeds must not.
 */
#include <fmt/format.h>

#include "engine/render/draw_list.h"
#include "scenario/classic_aids.h"

namespace kelvadra {
namespace {

// After each move: the board, the tray, and a hash of the whole picture with its particles.
std::vector<std::string> Transcript(Player& player) {
  std::vector<std::string> transcript;
  player.FinishTutorial();
  for (int move = 0; move < 30 && player.PlayMove(); ++move) {
    player.Advance(0.2s);
    const std::vector<DrawVertex>& vertices = player.host.LastDrawList().vertices;
    const std::string_view bytes(reinterpret_cast<const char*>(vertices.data()),
                                 vertices.size() * sizeof(DrawVertex));
    // The hash is taken at once, while the view of the vertices is valid. Its values are
    // comparable only within one run of the program, so both games are played in the same test.
    transcript.push_back(fmt::format("{} {} {:x}", fmt::join(player.Board(), "/"),
                                     fmt::join(player.Tray(), ","),
                                     std::hash<std::string_view>()(bytes)));
  }
  return transcript;
}

std::vector<std::string> TranscriptWithSeed(std::uint64_t seed) {
  Device device;
  device.facts.seed = seed;
  return device.Run(Transcript);
}

TEST(Repeatability, OneSeedAndTheSameInputsGiveTheSameGameBitForBit) {
  const std::vector<std::string> first = TranscriptWithSeed(7);
  EXPECT_EQ(TranscriptWithSeed(7), first);
  // Without this, a game that ignored its seed would pass.
  EXPECT_NE(TranscriptWithSeed(8), first);
}

}  // namespace
}  // namespace kelvadra
