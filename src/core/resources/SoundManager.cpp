/*
 * Plays single sounds through one common source, and the theme and ambient loops through a source
 * each. The player's two switches live in the preferences and act on the mixer's channel volumes,
 * so the loops themselves are never stopped here. OnCreated has to run before any clip is played,
 * since it makes the common source.
 */
#include "core/resources/SoundManager.h"

#include "core/UserPrefs.h"
#include "core/resources/ResourceManager.h"
#include "engine/audio/SoundSource.h"

namespace marnavo {
namespace {

using prefKey = UserPrefs::prefKey;

// Decibels.
constexpr float themeVolume = -5;
// About 0.56 times the amplitude at 0 decibels, as 10^(-5/20).
constexpr float ambientVolume = -5;
constexpr float offVolume = Mixer::silence;

} // namespace

// On until the player has chosen, as the default is 1. Any stored value but 1 counts as off.
bool SoundManager::backgroundMusicEnabled() const {
    return UserPrefs::GetInt(prefKey::bckg_music_enabled, 1) == 1;
}

bool SoundManager::sfxSoundsEnabled() const {
    return UserPrefs::GetInt(prefKey::sfx_sounds_enabled, 1) == 1;
}

// The preference is written first, because ApplySwitches reads it back.
void SoundManager::SetBackgroundMusicEnabled(bool enabled) {
    UserPrefs::SetInt(prefKey::bckg_music_enabled, enabled ? 1 : 0);
    ApplySwitches();
}

void SoundManager::SetSfxSoundsEnabled(bool enabled) {
    UserPrefs::SetInt(prefKey::sfx_sounds_enabled, enabled ? 1 : 0);
    ApplySwitches();
}

// An empty name means no sound and is passed over without the error that a failed lookup logs.
void SoundManager::Play(const std::string& name, AudioType type, float volume, bool stopOtherSounds) {
    if (!name.empty())
        Play(ResourceManager::GetAudio(name, type), volume, stopOtherSounds);
}

void SoundManager::Play(const SoundClipPtr& clip, float volume, bool stopOtherSounds) {
    if (!clip)
        return;
    commonSourceSFX->SetVolume(volume);
    // Without stopOtherSounds the clip is laid over what the common source is playing. Otherwise
    // it becomes the source's own clip and playback starts afresh. The loops have their own
    // sources and go on either way.
    if (!stopOtherSounds)
        return commonSourceSFX->PlayOver(*clip);
    commonSourceSFX->clip = clip;
    commonSourceSFX->Play();
}

void SoundManager::OnCreated() {
    commonSourceSFX = node().Add<SoundSource>();
    // Decoded whole, the ambient loop would hold up the frame in which the city first shows.
    if (const auto ambient = ResourceManager::GetAudio("ambient", AudioType::music))
        Mixer::instance().Prepare(*ambient);
    // Set before the loops start, so music that is switched off isn't heard even for a moment.
    ApplySwitches();
    LoadingStateHandler::OnCreated();
}

// Until now the loading page has played its own music.
Task<> SoundManager::OnLoaderKilled() {
    PlayLoop("theme", SoundChannel::music);
    PlayLoop("ambient", SoundChannel::ambient);
    return {};
}

// Adds a new source on every call, so call it once for each loop.
void SoundManager::PlayLoop(const std::string& name, SoundChannel channel) {
    auto& source = node().Add<SoundSource>(channel);
    source.clip = ResourceManager::GetAudio(name, AudioType::music);
    source.loop = true;
    source.Play();
}

// The sound effects switch also governs the ambient loop, through its channel.
void SoundManager::ApplySwitches() const {
    Mixer::instance().SetVolume(SoundChannel::music, backgroundMusicEnabled() ? themeVolume : offVolume);
    Mixer::instance().SetVolume(SoundChannel::ambient, sfxSoundsEnabled() ? ambientVolume : offVolume);
}

} // namespace marnavo
