#include "engine/audio/Mixer.h"

#include "base/Loom.h"
#include "base/Ulvlogger.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <mutex>

namespace marnavo {
namespace {

// The format of every sound that the game ships (content/sound), in which a sound decoded whole takes the least memory:
// at CD quality in stereo the ambient loop alone would take 4 MiB. Nothing is panned.
constexpr int sampleRate = 32000;
constexpr int channels = 1;
// About 24 ms.
constexpr int bufferSamples = 768;

// Whether the kernel knows a sound card. Without one the ALSA library writes a dozen lines of errors to the terminal
// before it fails, so SDL is not let to try it, nor sndio, which goes through it.
bool HasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

// The drivers that SDL would try by itself, less those that can only fail. The user's choice stands.
void ChooseDrivers() {
    if (SDL_getenv("SDL_AUDIODRIVER") || HasSoundCard())
        return;
    std::string drivers;
    for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index) {
        const std::string name = SDL_GetAudioDriver(index);
        if (name != "alsa" && name != "sndio" && name != "disk" && name != "dummy")
            drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "none" : drivers.c_str());
}

bool OpenDevice() {
    ChooseDrivers();
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) {
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, channels, bufferSamples) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Ulvlogger::LogInfoFormat("Playing without sound: {0}", SDL_GetError());
    // The player reads this once, and not on every later attempt.
    static std::once_flag told;
    std::call_once(told,
                   [] { std::cerr << "marnavo: no sound device could be opened, so the game plays in silence\n"; });
    return false;
}

std::shared_ptr<Mix_Chunk> DecodeFile(const std::string& path) {
    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!samples)
        Ulvlogger::LogErrorFormat("The sound {0} is damaged: {1}", path, Mix_GetError());
    return samples;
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
    _musicLine = {.channel = SoundChannel::music};
    if (!std::exchange(_hasDevice, false))
        return;
    _music.reset();
    // A decoding still under way reads the device's format.
    for (const auto& [path, samples] : _decoded)
        samples.wait();
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetVolume(SoundChannel channel, float decibels) {
    _decibels[static_cast<std::size_t>(channel)] = decibels;
    for (std::size_t line = 0; _hasDevice && line < _lines.size(); ++line)
        ApplyVolume(line);
    if (_hasDevice)
        ApplyMusicVolume();
}

Mixer::Voice Mixer::Play(const SoundClip& clip, SoundChannel channel, float gain, bool loop) {
    if (_hasDevice && channel == SoundChannel::music)
        return PlayMusic(clip, gain, loop);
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

Mixer::Voice Mixer::PlayMusic(const SoundClip& clip, float gain, bool loop) {
    Mix_HaltMusic();
    _musicLine.voice = Voice::none;
    _music = {Mix_LoadMUS(clip.path.c_str()), Mix_FreeMusic};
    if (!_music) {
        Ulvlogger::LogErrorFormat("The sound {0} is damaged: {1}", clip.path, Mix_GetError());
        return Voice::none;
    }
    _musicLine = {Voice{++_voicesStarted}, SoundChannel::music, gain};
    ApplyMusicVolume();
    if (Mix_PlayMusic(_music.get(), loop ? -1 : 1) != 0)
        _musicLine.voice = Voice::none;
    return _musicLine.voice;
}

void Mixer::SetGain(Voice voice, float gain) {
    if (voice != Voice::none && voice == _musicLine.voice) {
        _musicLine.gain = gain;
        ApplyMusicVolume();
    } else if (const auto line = LineOf(voice)) {
        _lines[*line].gain = gain;
        ApplyVolume(*line);
    }
}

void Mixer::Stop(Voice voice) {
    if (voice != Voice::none && voice == _musicLine.voice)
        Mix_HaltMusic();
    else if (const auto line = LineOf(voice))
        Mix_HaltChannel(static_cast<int>(*line));
}

bool Mixer::IsPlaying(Voice voice) const {
    if (voice != Voice::none && voice == _musicLine.voice)
        return Mix_PlayingMusic() != 0;
    const auto line = LineOf(voice);
    return line && Mix_Playing(static_cast<int>(*line));
}

void Mixer::SetPaused(bool paused) {
    if (!_hasDevice)
        return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void Mixer::Prepare(const SoundClip& clip) {
    if (!_hasDevice || _decoded.contains(clip.path))
        return;
    auto samples = std::make_shared<std::promise<std::shared_ptr<Mix_Chunk>>>();
    _decoded.emplace(clip.path, samples->get_future().share());
    Loom::RunInPool([samples, path = clip.path] {
        samples->set_value(DecodeFile(path));
        // What SDL keeps for this thread, such as its last error, would outlive the pool's threads.
        SDL_TLSCleanup();
    });
}

Mix_Chunk* Mixer::Decode(const SoundClip& clip) {
    auto entry = _decoded.find(clip.path);
    if (entry == _decoded.end()) {
        std::promise<std::shared_ptr<Mix_Chunk>> samples;
        samples.set_value(DecodeFile(clip.path));
        entry = _decoded.emplace(clip.path, samples.get_future().share()).first;
    }
    return entry->second.get().get();
}

std::optional<std::size_t> Mixer::LineOf(Voice voice) const {
    const auto found = std::ranges::find(_lines, voice, &Line::voice);
    if (voice == Voice::none || found == _lines.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - _lines.begin());
}

int Mixer::LoudnessOf(const Line& line) const {
    const float amplitude = line.gain * std::pow(10.0f, volume(line.channel) / 20);
    return static_cast<int>(std::clamp(amplitude, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

void Mixer::ApplyVolume(std::size_t line) const {
    Mix_Volume(static_cast<int>(line), LoudnessOf(_lines[line]));
}

void Mixer::ApplyMusicVolume() const {
    Mix_VolumeMusic(LoudnessOf(_musicLine));
}

} // namespace marnavo
