#pragma once

#include "base/Task.h"

#include <functional>
#include <string>

namespace marnavo {

// The file of a self-hosted update, and its download.
class UpdatePackage {
public:
    static constexpr std::int64_t chunkSize = 262144;
    static constexpr Seconds chunkDownloadTimeout = 10s;

    struct Chunk {
        std::string data;
        std::int64_t totalSize = 0;
        bool lastPart = false;
    };

    // The folder, which this creates, and the file in it.
    static std::string DownloadPath();
    static std::string LocalPath();
    static void ClearCache();

    // In lower case; empty when the file can't be read.
    static std::string CalculateMd5(const std::string& fileName);
    // The one published beside the package; empty when it can't be had.
    static Task<std::string> FetchDigest(std::string downloadUrl);
    static Task<Chunk> GetNextChunk(std::string uri, std::int64_t chunk);

    // Ends when the file on disk has the published digest, however often a range has to be asked for again.
    // Otherwise it fails and leaves no file. `progress` runs from 0 to 1, and not at all for a file that is there.
    static Task<> Obtain(std::string downloadUrl, std::function<void(double)> progress);
};

} // namespace marnavo
