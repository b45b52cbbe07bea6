#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"

#include <map>
#include <set>

namespace marnavo {

MARNAVO_ENUM(VideoEnd, completed, skipped, failed);

// A native advertisement: its pictures, by their sprite names.
struct NativeCreative {
    std::string icon;
    std::string banner;
};

// The library of an ad network, as the game's ad providers see it. Videos and native ads load by key, a placement or
// zone of the network. Whatever it reports comes on a later frame, in the order in which it happened.
class AdNetwork : public Object {
public:
    struct VideoListener {
        std::function<void()> opened;
        // The player has earned the reward. The close follows.
        std::function<void()> rewarded;
        std::function<void(VideoEnd)> closed;
        std::function<void(const std::string& message)> failed;
    };

    Event<const std::string&> Loaded;
    Event<const std::string&, const std::string&> LoadFailed;
    Event<const std::string&> NativeLoaded;
    // Whoever shows the video to the player ends it with EndVideo.
    Event<AdNetwork&> VideoStarted;
    Event<> VideoStopped;

    void Configure(const std::string& appId);
    bool configured() const { return _configured; }

    void Load(const std::string& key);
    bool IsLoaded(const std::string& key) const;
    // Nothing happens for a key that has no video loaded.
    void Show(const std::string& key, VideoListener listener);

    void LoadNative(const std::string& key);
    // Null until the key's ad has loaded.
    const NativeCreative* native(const std::string& key) const;
    void RecordImpression(const std::string& key);
    void RecordClick(const std::string& key);

    bool playing() const { return _playing.has_value(); }
    // How long a video runs before it has earned its reward.
    virtual Seconds videoLength() const = 0;
    // Ends the video that plays: completed pays, skipped and failed do not.
    void EndVideo(VideoEnd end);

    int impressions(const std::string& key) const;
    int clicks(const std::string& key) const;
    const std::vector<std::string>& requests() const { return _requests; }

protected:
    // Whether what is requested loads by itself, or waits for FinishLoading.
    virtual bool loadsByItself() const = 0;
    virtual NativeCreative Creative(const std::string& key) const = 0;
    // Any call of the library may fail; a stand-in that says so throws.
    virtual void Check() const {}

    // Loads whatever has been requested and has not loaded yet; `again` also every video key asked for before.
    void FinishLoading(bool again = false);

private:
    struct Playing {
        std::string key;
        VideoListener listener;
    };

    void Later(std::function<void()> report);

    bool _configured = false;
    std::vector<std::string> _requests;
    std::set<std::string> _videoKeys;
    std::set<std::string> _waiting;
    std::set<std::string> _loaded;
    std::set<std::string> _nativesWaiting;
    std::map<std::string, NativeCreative> _natives;
    std::map<std::string, int> _impressions;
    std::map<std::string, int> _clicks;
    std::optional<Playing> _playing;
};

} // namespace marnavo
