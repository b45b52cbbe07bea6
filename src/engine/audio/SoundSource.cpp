/*
 * Passes a node's sound calls on to the shared mixer and remembers only the voice of its own clip,
 * so `Stop` and `SetVolume` never touch a sound started by `PlayOver`.
 */
#include "engine/audio/SoundSource.h"

namespace marnavo {

void SoundSource::SetVolume(float volume) {
    _volume = volume;
    Mixer::instance().SetGain(_voice, volume);
}

void SoundSource::Play() {
    Stop();
    if (clip)
        _voice = Mixer::instance().Play(*clip, _channel, _volume, loop);
}

void SoundSource::PlayOver(const SoundClip& sound) const {
    Mixer::instance().Play(sound, _channel, _volume, false);
}

void SoundSource::Stop() {
    Mixer::instance().Stop(_voice);
}

bool SoundSource::isPlaying() const {
    return Mixer::instance().IsPlaying(_voice);
}

void SoundSource::OnEnabled() {
    if (playWhenEnabled)
        Play();
}

} // namespace marnavo
