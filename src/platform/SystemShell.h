#pragma once

#include "base/Event.h"

#include <string>

namespace marnavo {

struct SharedText {
    std::string text;
    std::string subject;
    std::string imageUrl;
    std::string type;
};

// What the game hands to other applications and gets from them. False means that the device could not do it.
class SystemShell {
public:
    virtual ~SystemShell() = default;

    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool RunIntent(const std::string& action, const std::string& data) = 0;
    virtual bool Share(const SharedText& content) = 0;
    virtual bool Toast(const std::string& text) = 0;

    virtual std::string clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    // The link that the game was opened with, or empty.
    std::string launchUrl;
    // A link was followed while the game was running.
    Event<std::string> OnLinkActivated;
};

} // namespace marnavo
