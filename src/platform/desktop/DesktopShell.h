#pragma once

#include "platform/SystemShell.h"

namespace marnavo {

class DesktopShell final : public SystemShell {
public:
    // Passes the address to xdg-open as one argument. Refuses what could be taken for an option or a local file.
    bool OpenUrl(const std::string& url) override;
    bool RunIntent(const std::string&, const std::string&) override { return false; }
    // There is no share sheet, so the text is left on the clipboard.
    bool Share(const SharedText& content) override;
    bool Toast(const std::string&) override { return false; }

    std::string clipboard() const override;
    void SetClipboard(const std::string& text) override;
};

} // namespace marnavo
