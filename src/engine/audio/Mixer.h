#pragma once

#include "engine/audio/SoundClip.h"

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>

struct Mix_Chunk;
struct _Mix_Music;
using Mix_Music = _Mix_Music;

namespace marnavo {

// The two volume controls. Effects share theirs with the ambient loop.
enum class SoundChannel { music, ambient };

// Plays sounds on the audio device. Without one it accepts every call and stays silent.
// Music plays one piece at a time and streams from its file, since a long piece decoded whole would take megabytes;
// starting another ends it. Other sounds are decoded whole when they are first played, or beforehand on the
// dispatcher's pool when prepared, and kept.
class Mixer {
public:
    // Names one playing of a sound, and is never used again.
    enum class Voice : unsigned { none };

    static constexpr float silence = -80;

    static Mixer& instance();

    // The engine opens the device at its start. Closing it also puts the volumes back to 0.
    void Open();
    void Close();

    // In decibels: 0 plays a sound as it was recorded, and nothing plays louder than that.
    float volume(SoundChannel channel) const { return _decibels[static_cast<std::size_t>(channel)]; }
    void SetVolume(SoundChannel channel, float decibels);

    // Decodes a sound away from the main thread, so that its first playing starts without a stall. A playing that
    // comes before the decoding ends waits for it.
    void Prepare(const SoundClip& clip);

    // `gain` runs from 0 to 1. Gives no voice when all are busy or the file is damaged.
    Voice Play(const SoundClip& clip, SoundChannel channel, float gain, bool loop);
    void SetGain(Voice voice, float gain);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;
    void SetPaused(bool paused);

private:
    struct Line {
        Voice voice = Voice::none;
        SoundChannel channel = SoundChannel::ambient;
        float gain = 1;
    };

    Mixer() = default;

    Voice PlayMusic(const SoundClip& clip, float gain, bool loop);
    Mix_Chunk* Decode(const SoundClip& clip);
    std::optional<std::size_t> LineOf(Voice voice) const;
    int LoudnessOf(const Line& line) const;
    void ApplyVolume(std::size_t line) const;
    void ApplyMusicVolume() const;

    bool _hasDevice = false;
    unsigned _voicesStarted = 0;
    std::array<float, 2> _decibels{};
    std::array<Line, 24> _lines;
    Line _musicLine{.channel = SoundChannel::music};
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, nullptr};
    // Null for a damaged file.
    std::map<std::string, std::shared_future<std::shared_ptr<Mix_Chunk>>> _decoded;
};

} // namespace marnavo
