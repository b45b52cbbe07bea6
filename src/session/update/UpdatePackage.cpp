#include "session/update/UpdatePackage.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/net/HttpStatus.h"
#include "net/http/HttpTransport.h"
#include "platform/Platform.h"

#include <filesystem>
#include <fstream>
#include <openssl/evp.h>

namespace marnavo {
namespace {

constexpr int partialContent = 206;
constexpr Seconds retryDelay = 1s;

Task<HttpResponse> Get(std::string url, std::vector<HttpHeader> headers = {}) {
    const HttpResponse response =
        co_await HttpTransport::instance().Send({.url = std::move(url),
                                                 .headers = std::move(headers),
                                                 .timeout = UpdatePackage::chunkDownloadTimeout,
                                                 .followRedirects = true});
    if (response.outcome != HttpResponse::Outcome::answered)
        throw std::runtime_error(response.error);
    co_return response;
}

// "Content-Range: bytes 0-262143/1000000"
UpdatePackage::Chunk ReadChunk(HttpResponse response) {
    const std::vector<std::string> values = HeaderValues(response.headers, "Content-Range");
    const std::vector<std::string> parts = Split(values.empty() ? "" : values.front(), "/");
    const auto total = ParseInt64(parts.back());
    const auto end = ParseInt64(Split(parts.front(), "-").back());
    if (parts.size() < 2 || !total || !end || *total <= 0)
        throw std::runtime_error("The Content-Range header is missing or malformed");
    return {std::move(response.body), *total, *end == *total - 1};
}

Task<UpdatePackage::Chunk> GetChunkPersistently(std::string uri, std::int64_t chunk) {
    for (;; co_await Delay(retryDelay)) {
        try {
            co_return co_await UpdatePackage::GetNextChunk(uri, chunk);
        } catch (const std::exception& error) {
            Ulvlogger::LogWarningFormat("UpdateManager: Failed to download chunk from {0}, chunk={1}. Exception: {2}",
                                        uri, chunk, Describe(error));
        }
    }
}

Task<> Download(std::string url, std::string path, std::function<void(double)> progress) {
    Ulvlogger::LogDebug("UpdateManager: Downloading to '" + path + "'");
    progress(0);
    for (std::int64_t index = 0;; ++index) {
        const UpdatePackage::Chunk chunk = co_await GetChunkPersistently(url, index);
        AppendToFile(path, chunk.data);
        const auto received = static_cast<double>((index + 1) * UpdatePackage::chunkSize);
        progress(std::min(1.0, received / static_cast<double>(chunk.totalSize)));
        if (chunk.lastPart)
            co_return;
    }
}

} // namespace

std::string UpdatePackage::DownloadPath() {
    const std::string folder = Platform::instance().dataFolder() + "/selfhostupdater";
    try {
        CreateFolders(folder);
    } catch (const std::system_error&) {
        // Shows when the package is written.
    }
    return folder;
}

std::string UpdatePackage::LocalPath() {
    return DownloadPath() + "/update.apk";
}

void UpdatePackage::ClearCache() {
    std::error_code staysForTheNextStart;
    std::filesystem::remove(LocalPath(), staysForTheNextStart);
}

std::string UpdatePackage::CalculateMd5(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    bool sound = context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
    for (std::string block(chunkSize, '\0'); sound && file;) {
        file.read(block.data(), chunkSize);
        sound = EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(file.gcount()));
    }

    std::string digest(16, '\0');
    if (sound && file.eof() &&
        EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr))
        return ToHex(digest);
    Ulvlogger::LogErrorFormat("UpdateManager: Failed to calculate md5 for {0}: {1}", fileName, "it can't be read");
    return {};
}

Task<std::string> UpdatePackage::FetchDigest(std::string downloadUrl) {
    const std::string url = downloadUrl + ".md5";
    try {
        const HttpResponse response = co_await Get(url);
        if (response.code != HttpStatus::OK)
            throw std::runtime_error(HttpStatus::Name(response.code));
        co_return Trim(response.body);
    } catch (const std::exception& error) {
        Ulvlogger::LogWarningFormat("UpdateManager: Failed to get md5 from {0}. Exception: {1}", url, Describe(error));
        co_return "";
    }
}

Task<UpdatePackage::Chunk> UpdatePackage::GetNextChunk(std::string uri, std::int64_t chunk) {
    const std::int64_t offset = chunk * chunkSize;
    HttpResponse response = co_await Get(uri, {{"Range", Format("bytes={0}-{1}", offset, offset + chunkSize - 1)}});
    if (response.code != partialContent)
        throw std::runtime_error(Format("Failed to download chunk from {0}, chunk={1}, offset={2}. Response was: {3}",
                                        uri, chunk, offset, HttpStatus::Name(response.code)));
    Chunk part = ReadChunk(std::move(response));
    Ulvlogger::LogFormat("UpdateManager: Downloaded {0} bytes with offset {1} from {2}", part.data.size(), offset, uri);
    co_return part;
}

Task<> UpdatePackage::Obtain(std::string downloadUrl, std::function<void(double)> progress) {
    const std::string published = co_await FetchDigest(downloadUrl);
    const std::string path = LocalPath();
    if (std::filesystem::exists(path)) {
        const std::string local = CalculateMd5(path);
        if (!local.empty() && EqualsIgnoreCase(local, published)) {
            Ulvlogger::LogDebug("UpdateManager: Update already downloaded and verified, skipping download.");
            co_return;
        }
        Ulvlogger::LogDebug("UpdateManager: Update already downloaded, but md5 mismatch (local: " + local +
                            ", remote: " + published + "), deleting local file.");
        ClearCache();
    }
    if (published.empty())
        throw std::runtime_error("No digest is published for the package");

    try {
        co_await Download(downloadUrl, path, progress);
        if (!EqualsIgnoreCase(CalculateMd5(path), published))
            throw std::runtime_error("The package does not have the published digest");
    } catch (const std::exception&) {
        ClearCache();
        throw;
    }
    Ulvlogger::Log("UpdateManager: Download completed");
}

} // namespace marnavo
