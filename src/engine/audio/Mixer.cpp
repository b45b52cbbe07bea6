#include "engine/audio/Mixer.h"

#include "base/Ulvlogger.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace marnavo {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Ulvlogger::LogInfoFormat("Playing without sound: {0}", SDL_GetError());
    return false;
}

} // namespace

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

void Mixer::Open() {
    _hasDevice = _hasDevice || OpenDevice();
    if (_hasDevice)
        Mix_AllocateChannels(static_cast<int>(_lines.size()));
}

void Mixer::Close() {
    _decibels = {};
    _lines = {};
    if (!std::exchange(_hasDevice, false))
        return;
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetVolume(SoundChannel channel, float decibels) {
    _decibels[static_cast<std::size_t>(channel)] = decibels;
    for (std::size_t line = 0; _hasDevice && line < _lines.size(); ++line)
        ApplyVolume(line);
}

Mixer::Voice Mixer::Play(const SoundClip& clip, SoundChannel channel, float gain, bool loop) {
    Mix_Chunk* samples = _hasDevice ? Decode(clip) : nullptr;
    const int idle = samples ? Mix_GroupAvailable(-1) : -1;
    if (idle < 0)
        return Voice::none;

    // The volume is set first, or a muted sound would be heard for an instant.
    const auto line = static_cast<std::size_t>(idle);
    _lines[line] = {Voice{++_voicesStarted}, channel, gain};
    ApplyVolume(line);
    Mix_PlayChannel(idle, samples, loop ? -1 : 0);
    return _lines[line].voice;
}

void Mixer::SetGain(Voice voice, float gain) {
    if (const auto line = LineOf(voice)) {
        _lines[*line].gain = gain;
        ApplyVolume(*line);
    }
}

void Mixer::Stop(Voice voice) {
    if (const auto line = LineOf(voice))
        Mix_HaltChannel(static_cast<int>(*line));
}

bool Mixer::IsPlaying(Voice voice) const {
    const auto line = LineOf(voice);
    return line && Mix_Playing(static_cast<int>(*line));
}

void Mixer::SetPaused(bool paused) {
    if (!_hasDevice)
        return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

Mix_Chunk* Mixer::Decode(const SoundClip& clip) {
    const auto [entry, isNew] = _decoded.try_emplace(clip.path, nullptr, Mix_FreeChunk);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(clip.path.c_str()));
        if (!entry->second)
            Ulvlogger::LogErrorFormat("The sound {0} is damaged: {1}", clip.path, Mix_GetError());
    }
    return entry->second.get();
}

std::optional<std::size_t> Mixer::LineOf(Voice voice) const {
    const auto found = std::ranges::find(_lines, voice, &Line::voice);
    if (voice == Voice::none || found == _lines.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - _lines.begin());
}

void Mixer::ApplyVolume(std::size_t line) const {
    const float amplitude = _lines[line].gain * std::pow(10.0f, volume(_lines[line].channel) / 20);
    Mix_Volume(static_cast<int>(line), static_cast<int>(std::clamp(amplitude, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace marnavo
