/*
 * Acts as an ad network in memory. A requested key waits until FinishLoading turns it into a
 * loaded video or a native creative; Load and LoadNative call that themselves if loadsByItself
 * says so. Show uses up a loaded video and keeps its listener until EndVideo reports the outcome.
 * Apart from VideoStopped, reports go through Later.
 */
#include "platform/AdNetwork.h"

#include <utility>

namespace marnavo {

void AdNetwork::Configure(const std::string&) {
    Check();
    _configured = true;
}

void AdNetwork::Load(const std::string& key) {
    Check();
    _requests.push_back(key);
    _videoKeys.insert(key);
    // A video that is there already is reported again, to whoever asks for it now.
    if (_loaded.contains(key)) {
        // Checked again when the report runs, because Show may have used up the video in the
        // meantime.
        Later([this, key] {
            if (_loaded.contains(key))
                Loaded.Raise(key);
        });
        return;
    }
    // A key that is still waiting is not queued twice, though the repeated request is recorded
    // above.
    if (!_waiting.insert(key).second)
        return;
    if (loadsByItself())
        FinishLoading();
}

bool AdNetwork::IsLoaded(const std::string& key) const {
    Check();
    return _loaded.contains(key);
}

void AdNetwork::Show(const std::string& key, VideoListener listener) {
    Check();
    // A video left playing by a game that has since restarted is replaced.
    if (!_loaded.contains(key))
        return;
    // A video plays once per load: the key must go through Load or FinishLoading(true) before it
    // can be shown again.
    _loaded.erase(key);
    _playing = Playing{key, std::move(listener)};
    ++_impressions[key];
    Later([this, key] {
        // If the video has ended or given way to another key by now, its start is not reported.
        if (!_playing || _playing->key != key)
            return;
        if (_playing->listener.opened)
            _playing->listener.opened();
        VideoStarted.Raise(*this);
    });
}

void AdNetwork::EndVideo(VideoEnd end) {
    if (!_playing)
        return;
    // Cleared before anyone is told, so a VideoStopped handler can show another video without
    // losing it, and a second EndVideo does nothing.
    Playing ended = *std::exchange(_playing, std::nullopt);
    VideoStopped.Raise();
    Later([ended = std::move(ended), end] {
        const VideoListener& listener = ended.listener;
        if (end == VideoEnd::failed) {
            if (listener.failed)
                listener.failed("the video could not be played");
            return;
        }
        // A completed video calls rewarded and then closed, a failed one only failed, and any
        // other end only closed.
        if (end == VideoEnd::completed && listener.rewarded)
            listener.rewarded();
        if (listener.closed)
            listener.closed(end);
    });
}

void AdNetwork::LoadNative(const std::string& key) {
    Check();
    _requests.push_back(key);
    // native() returns null for the key until the new creative is reported, and a pointer it gave
    // out earlier is no longer valid.
    _natives.erase(key);
    _nativesWaiting.insert(key);
    if (loadsByItself())
        FinishLoading();
}

const NativeCreative* AdNetwork::native(const std::string& key) const {
    const auto found = _natives.find(key);
    return found == _natives.end() ? nullptr : &found->second;
}

// Adds to the same tally as Show, so a shown video that is also recorded here counts twice.
void AdNetwork::RecordImpression(const std::string& key) {
    ++_impressions[key];
}

void AdNetwork::RecordClick(const std::string& key) {
    ++_clicks[key];
}

int AdNetwork::impressions(const std::string& key) const {
    const auto found = _impressions.find(key);
    return found == _impressions.end() ? 0 : found->second;
}

int AdNetwork::clicks(const std::string& key) const {
    const auto found = _clicks.find(key);
    return found == _clicks.end() ? 0 : found->second;
}

void AdNetwork::FinishLoading(bool again) {
    // Queues again the videos requested at some time but not loaded now, such as those already
    // shown. Natives are not requested anew.
    if (again)
        for (const std::string& key : _videoKeys)
            if (!_loaded.contains(key))
                _waiting.insert(key);
    // The set is emptied first, and each report keeps its own copy of the key because the old set
    // is gone after the loop.
    for (const std::string& key : std::exchange(_waiting, {})) {
        Later([this, key] {
            _loaded.insert(key);
            Loaded.Raise(key);
        });
    }
    for (const std::string& key : std::exchange(_nativesWaiting, {})) {
        Later([this, key] {
            _natives[key] = Creative(key);
            NativeLoaded.Raise(key);
        });
    }
}

void AdNetwork::Later(std::function<void()> report) {
    After(0s, std::move(report));
}

} // namespace marnavo
