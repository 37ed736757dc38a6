/*
 * Plays nothing: each Play appends a record to the list, and the voice it returns writes later
 * settings, and its own end, into that record.
 */
#include "platform/headless/recording_audio.h"

#include "engine/audio/audio_clip.h"
#include "platform/sound/sound_file.h"

namespace platform {

using namespace engine;

namespace {

class RecordedVoice final : public Voice {
 public:
  explicit RecordedVoice(PlayedSound& record) : mRecord(record) {}
  ~RecordedVoice() override { mRecord.isStopped = true; }

  void Change(const VoiceSettings& settings) override { mRecord.settings = settings; }

 private:
  PlayedSound& mRecord;
};

}  // namespace

Seconds RecordingAudio::Measure(std::string_view encoded) const { return MeasureSound(encoded); }

std::unique_ptr<Voice> RecordingAudio::Play(AudioClipPtr clip, const VoiceSettings& settings) {
  // Voices hold references into mPlayed, which appending to a deque leaves valid. The device has
  // to outlive its voices.
  mPlayed.push_back({clip->Name(), settings});
  return std::make_unique<RecordedVoice>(mPlayed.back());
}

}  // namespace platform
