#pragma once

#include "platform/AdNetwork.h"

namespace marnavo {

// An ad network whose videos and native ads load, and whose videos end, when it is told so.
class RecordingAds final : public AdNetwork {
public:
    Seconds videoLength() const override { return 5s; }

    // A video for every key asked for so far, and the native ads asked for, are ready on the next frame.
    void LoadVideo() { FinishLoading(true); }
    void FinishVideo(bool completed) { EndVideo(completed ? VideoEnd::completed : VideoEnd::skipped); }

    // Every call then throws.
    bool broken = false;

protected:
    bool loadsByItself() const override { return false; }
    NativeCreative Creative(const std::string& key) const override;
    void Check() const override;
};

} // namespace marnavo
