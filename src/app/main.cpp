#include "app/Application.h"
#include "app/CommandLine.h"
#include "base/Files.h"
#include "core/config/AppConfig.h"
#include "engine/assets/AssetStore.h"
#include "net/http/CurlTransport.h"
#include "net/mqtt/MosquittoSession.h"
#include "platform/desktop/DesktopPlatform.h"

#include <iostream>
#include <malloc.h>

namespace marnavo {
namespace {

constexpr int exitBadUsage = 2;

// Before the window opens, so that a mistake in the file is the first thing that the user hears of.
std::string ReadConfiguration(const CommandLine& line) {
    const std::string path = line.configurationFile.value_or(AssetStore::instance().folder() + "/texts/app-data.xml");
    try {
        const auto xml = ReadFile(path);
        if (!xml)
            throw ConfigurationError("the file can't be opened");
        AppConfig::Load(*xml);
        return *xml;
    } catch (const ConfigurationError& error) {
        throw ConfigurationError("can't use the configuration " + path + ": " + error.what());
    }
}

void Run(const CommandLine& line) {
    if (line.help) {
        std::cout << CommandLine::usage;
        return;
    }
    const std::string configuration = ReadConfiguration(line);
    if (line.version) {
        std::cout << "Marnavo " << AppConfig::Load(configuration).bundleVersion << '\n';
        return;
    }
    std::optional<DesktopPlatform> platform;
    try {
        platform.emplace(line.dataFolder);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(error.what()) +
                                 ". Free some space or make it writable, or name another folder with --data DIR.");
    }
    CurlTransport transport;
    MosquittoTransport broker;
    Application({.width = line.width, .height = line.height, .configuration = configuration}).Run();
}

} // namespace
} // namespace marnavo

int main(int argc, char** argv) {
    using namespace marnavo;
    // Pictures and sounds are decoded on the dispatcher's pool, and a heap of a thread's own would keep what is freed
    // in it for that thread alone: all threads share one. A block of a mebibyte or more goes back to the system as
    // soon as it is freed.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    CommandLine line;
    try {
        line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "marnavo: " << error.what() << "\nTry 'marnavo --help'.\n";
        return exitBadUsage;
    }
    try {
        Run(line);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "marnavo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
