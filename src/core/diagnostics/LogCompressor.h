#pragma once

#include <string>

namespace marnavo {

class LogCompressor {
public:
    // Packs all log files, oldest first, into one gzip file beside them, and gives its path. Throws when it cannot.
    static std::string Compress();
    static void RemovePreviousCompressedLogs();
};

} // namespace marnavo
