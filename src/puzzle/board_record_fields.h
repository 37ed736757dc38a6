/*
 * Ties each saved name to the member that it fills, and lists the limits of the numbers that
 * scoring and dealing count up. The overloads are chosen by the type of their argument and never
 * read its value. A name changed here no longer matches the records that are already saved.
 */
#pragma once

#include "engine/storage/record_json.h"
#include "engine/storage/record_ranges.h"
#include "puzzle/board_records.h"

// These names are the format of the saved boards, and the ranges are the numbers that a game
// reaches. The cells and pieces are held to the board and the catalogue (CanResume).
namespace OrvantelGame {

constexpr auto FieldsOf(const GridData&) {
  return std::tuple{
      Field{"x", &GridData::x},
      Field{"y", &GridData::y},
      Field{"type", &GridData::type},
  };
}

constexpr auto FieldsOf(const DiamondInfo&) {
  return std::tuple{
      Field{"diamondIndex", &DiamondInfo::diamondIndex},
      Field{"diamondType", &DiamondInfo::diamondType},
  };
}

constexpr auto FieldsOf(const TargetInfo&) {
  return std::tuple{
      Field{"type", &TargetInfo::type},
      Field{"num", &TargetInfo::num},
  };
}

constexpr auto FieldsOf(const ShapeData&) {
  return std::tuple{
      Field{"shapeType", &ShapeData::shapeType},
      Field{"shapeColor", &ShapeData::shapeColor},
  };
}

constexpr auto FieldsOf(const EventShapeData&) {
  // The empty ShapeData only selects the overload above, so the gem is added beside the type and
  // colour instead of nesting them. The spelling of the name is part of the format.
  return std::tuple_cat(FieldsOf(ShapeData{}),
                        std::tuple{Field{"dimaondInfo", &EventShapeData::dimaondInfo}});
}

constexpr auto FieldsOf(const NormalBoardData&) {
  return std::tuple{
      Field{"score", &NormalBoardData::score},
      Field{"combo", &NormalBoardData::combo},
      Field{"notClearLinePutCount", &NormalBoardData::notClearLinePutCount},
      Field{"lastClearLine", &NormalBoardData::lastClearLine},
      Field{"willPutShapes", &NormalBoardData::willPutShapes},
      Field{"gridDatas", &NormalBoardData::gridDatas},
  };
}

constexpr auto RangesOf(const NormalBoardData&) {
  using N = NormalBoardData;
  // ScoreWith and ComputeScore stop at these same limits, so a game that has reached them still
  // passes.
  return std::tuple{Range<N, int>{&N::score, 0, MAX_SCORE}, Range<N, int>{&N::combo, 0, MAX_COUNT},
                    Range<N, int>{&N::notClearLinePutCount, 0, MAX_COUNT}};
}

// There is no combo or miss count here, since adventure points depend only on the number of lines.
constexpr auto FieldsOf(const EventBoardData&) {
  return std::tuple{
      Field{"eventId", &EventBoardData::eventId},
      Field{"eventLevel", &EventBoardData::eventLevel},
      Field{"score", &EventBoardData::score},
      Field{"targets", &EventBoardData::targets},
      Field{"willPutShapes", &EventBoardData::willPutShapes},
      Field{"gridDatas", &EventBoardData::gridDatas},
      Field{"generateShapeCount", &EventBoardData::generateShapeCount},
  };
}

constexpr auto RangesOf(const EventBoardData&) {
  using E = EventBoardData;
  // The event id and level have no range, and a cleared record holds -1 in both. The targets are
  // checked by AreTargetsWellFormed.
  return std::tuple{Range<E, int>{&E::score, 0, MAX_SCORE},
                    Range<E, int>{&E::generateShapeCount, 0, MAX_COUNT}};
}

}  // namespace OrvantelGame
