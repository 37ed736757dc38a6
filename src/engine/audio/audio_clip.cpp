#include "engine/audio/audio_clip.h"

#include "engine/host/application.h"
#include "engine/host/audio_device.h"

namespace engine {

Seconds AudioClip::Length() const {
  if (!mLength) {
    mLength = App().GetHost().Audio().Measure(mEncoded);
    if (*mLength == 0s) WriteLog(LogLevel::Warning, "cannot decode the sound " + mName);
  }
  return *mLength;
}

}  // namespace engine
