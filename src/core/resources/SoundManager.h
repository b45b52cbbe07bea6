/*
 * Lets callers play a sound by name or as a ready clip, and read or change the music and effects
 * switches separately. As a singleton it gives everyone the same switches, and it joins the
 * loading states through the hook it overrides for the loader's end.
 */
#pragma once

#include "core/LoadingStateHandler.h"
#include "core/resources/ResourceKinds.h"
#include "engine/audio/SoundClip.h"

namespace marnavo {

class SoundSource;
enum class SoundChannel;

// The player's two sound switches, and the one source that plays the effects.
class SoundManager : public LoadingStateHandler, public Singleton<SoundManager> {
public:
    bool backgroundMusicEnabled() const;
    bool sfxSoundsEnabled() const;
    void SetBackgroundMusicEnabled(bool enabled);
    void SetSfxSoundsEnabled(bool enabled);

    // By default a sound has a volume of 1 and does not ask for others to stop.
    void Play(const std::string& name, AudioType type = AudioType::others, float volume = 1,
              bool stopOtherSounds = false);
    void Play(const SoundClipPtr& clip, float volume = 1, bool stopOtherSounds = false);

protected:
    void OnCreated() override;
    Task<> OnLoaderKilled() override;

private:
    void PlayLoop(const std::string& name, SoundChannel channel);
    void ApplySwitches() const;

    Ref<SoundSource> commonSourceSFX;
};

} // namespace marnavo
