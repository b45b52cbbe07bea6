#pragma once

#include "engine/render/Texture.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace marnavo {

// The rows that a making of bands has given and the renderer has not yet taken, in the order given, from any thread:
// what a `PixelBands` hands on through its `Take` and `Wait`.
class RowQueue {
public:
    void Give(TextureRows rows);
    std::optional<TextureRows> Take();
    // Until there are rows to take.
    void Wait();

private:
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<TextureRows> _rows;
};

} // namespace marnavo
