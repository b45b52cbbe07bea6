#pragma once

#include <chrono>

namespace marnavo {

// Every span of time. Write constants as 0.2s or 500ms.
using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

} // namespace marnavo
