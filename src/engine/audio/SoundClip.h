#pragma once

#include <memory>
#include <string>

namespace marnavo {

// A sound file. The mixer decodes it when it is first played, or streams it when it is music.
struct SoundClip {
    std::string name;
    std::string path;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

} // namespace marnavo
