/*
 * Shows log messages as tagged text in one growing text area and mails the whole of it. AddText
 * sorts engine messages and passes them to AddToLog; nothing shortens the text until Clear.
 */
#include "core/log/LogViewer.h"

#include "base/Strings.h"
#include "core/Toolbox.h"
#include "core/config/AppConfig.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"

namespace marnavo {

void LogViewer::AddToLog(const std::string& message, const std::string& color) {
    constexpr int separatorLength = 58;
    const std::string entry =
        color == "black" ? message + "\n" : Format("<color=\"{0}\">{1}\n</color>", color, message);
    // The text area must be set before OnCreated adds the first entry, whereas the scroll view may
    // be left out.
    textArea->SetText(textArea->text() + entry + std::string(separatorLength, '-') + "\n");
    if (scrollView)
        scrollView->SetNormalizedPosition(1, 0);
}

void LogViewer::AddText(const std::string& text, const std::string& stackTrace, Ulvlogger::EngineMessage kind) {
    // Warnings and plain messages lose their stack trace; the other kinds show it in red as a
    // second entry.
    if (kind == Ulvlogger::EngineMessage::warning || kind == Ulvlogger::EngineMessage::log)
        return AddToLog(text, "black");
    AddToLog(text, "red");
    AddToLog(stackTrace, "red");
}

void LogViewer::Clear() {
    textArea->SetText({});
}

void LogViewer::SendLog() const {
    // A mail link takes + literally, so spaces have to go out as %20: "a b" becomes "a%20b".
    const std::string body = Replace(Toolbox::EscapeURL(textArea->text()), "+", "%20");
    Platform::instance().shell().OpenUrl("mailto:" + AppConfig::current().support_mail +
                                         "?subject=SendLog&body=" + body);
}

} // namespace marnavo
