/*
 * Keeps the platforms that exist as a linked stack: construction puts one on top, instance() reads
 * the top, and destruction unlinks one wherever it stands.
 */
#include "platform/Platform.h"

#include <stdexcept>
#include <utility>

namespace marnavo {
namespace {

Platform* current = nullptr;

} // namespace

Platform& Platform::instance() {
    if (!current)
        throw std::logic_error("No platform has been created");
    return *current;
}

Platform::Platform() : _previous(std::exchange(current, this)) {}

Platform::~Platform() {
    // With A and then B created, destroying A first clears B's link to it and leaves B current.
    Platform** link = &current;
    while (*link != this)
        link = &(*link)->_previous;
    *link = _previous;
}

} // namespace marnavo
