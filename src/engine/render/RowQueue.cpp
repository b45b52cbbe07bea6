/*
 * Hands texture rows between threads in the order given: Take returns without waiting for rows,
 * Wait sleeps until there are some.
 */
#include "engine/render/RowQueue.h"

namespace marnavo {

void RowQueue::Give(TextureRows rows) {
    const std::scoped_lock lock(_mutex);
    _rows.push_back(std::move(rows));
    _arrived.notify_all();
}

std::optional<TextureRows> RowQueue::Take() {
    const std::scoped_lock lock(_mutex);
    if (_rows.empty())
        return std::nullopt;
    TextureRows rows = std::move(_rows.front());
    _rows.pop_front();
    return rows;
}

void RowQueue::Wait() {
    std::unique_lock lock(_mutex);
    // Removes nothing, so with several takers a Take after this can still find the queue empty.
    _arrived.wait(lock, [&] { return !_rows.empty(); });
}

} // namespace marnavo
