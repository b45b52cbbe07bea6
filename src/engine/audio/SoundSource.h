#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace marnavo {

// Plays sounds for a node. Its own clip stops when the node is switched off or destroyed.
class SoundSource : public Component {
public:
    explicit SoundSource(SoundChannel channel = SoundChannel::ambient) : _channel(channel) {}

    SoundClipPtr clip;
    bool loop = false;
    bool playWhenEnabled = false;

    // From 0 to 1.
    float volume() const { return _volume; }
    void SetVolume(float volume);

    // Starts `clip` from its beginning, cutting off the previous one.
    void Play();
    // Plays a sound once, over whatever is playing.
    void PlayOver(const SoundClip& sound) const;
    void Stop();
    bool isPlaying() const;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    SoundChannel _channel;
    float _volume = 1;
    Mixer::Voice _voice = Mixer::Voice::none;
};

} // namespace marnavo
