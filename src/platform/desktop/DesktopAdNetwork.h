#pragma once

#include "platform/AdNetwork.h"

namespace marnavo {

// The desktop's own ad network: whatever is asked for is ready on the next frame, and its advertisements are the
// game's own. A video plays until the player has watched it to its end or has skipped it.
class DesktopAdNetwork final : public AdNetwork {
public:
    Seconds videoLength() const override { return 5s; }

protected:
    bool loadsByItself() const override { return true; }
    NativeCreative Creative(const std::string& key) const override;
};

} // namespace marnavo
