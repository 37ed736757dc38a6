#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/engine_part.h"
#include "engine/reactive/timer.h"

namespace engine {

// Keeps the timers, and fires those that are due in the order of their times.
class Scheduler : public EnginePart<Scheduler> {
 public:
  Subscription Add(Timer timer, Action action);
  void Post(Action action);

  void Fire(Timer::Measure measure);
  void RunPosted();

  // The real time until something is due; nothing when nothing ever will be.
  std::optional<Seconds> TimeToNext() const;

 private:
  struct Entry {
    Timer timer;
    double due;
    std::uint64_t number;
    Action action;
    Subscription subscription;
  };

  std::vector<std::unique_ptr<Entry>> mEntries;
  std::vector<Entry*> mDue;
  std::uint64_t mAdded = 0;

  mutable std::mutex mPostedMutex;
  std::vector<Action> mPosted;
};

}  // namespace engine
