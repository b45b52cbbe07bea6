/*
 * Carries out the shell's requests through SDL: addresses are checked before they are opened, and
 * shared text goes to the clipboard.
 */
#include "platform/desktop/DesktopShell.h"

#include "base/Ulvlogger.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <memory>

namespace marnavo {
namespace {

bool IsOutsideAddress(const std::string& url) {
    const std::size_t colon = url.find(':');
    // An empty text has no colon, so front() is never reached for it. The leading letter keeps out
    // anything that starts with a dash.
    if (colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(url.front())))
        return false;
    const std::string scheme = url.substr(0, colon);
    const auto belongsInScheme = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    // The scheme is compared without regard to case, so "FILE:" is refused like "file:". A path
    // such as "/tmp/a:b" already fails at its first character.
    return std::ranges::all_of(scheme, belongsInScheme) && SDL_strcasecmp(scheme.c_str(), "file") != 0;
}

} // namespace

bool DesktopShell::OpenUrl(const std::string& url) {
    if (!IsOutsideAddress(url)) {
        Ulvlogger::LogWarningFormat("Not an address that can be opened: {0}", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Ulvlogger::LogWarningFormat("Could not open an address: {0}", SDL_GetError());
    return false;
}

bool DesktopShell::Share(const SharedText& content) {
    return SDL_SetClipboardText(content.text.c_str()) == 0;
}

std::string DesktopShell::clipboard() const {
    // SDL allocates the text and leaves it to the caller, who must release it with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopShell::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace marnavo
