#pragma once

#include "base/Ulvlogger.h"
#include "engine/scene/Component.h"

namespace marnavo {

class ScrollView;
class Text;

// A panel that a developer can add to a scene to read log text on the device, and to mail it.
class LogViewer : public Component {
public:
    // With colour tags switched on, inside the scroll view.
    Ref<Text> textArea;
    Ref<ScrollView> scrollView;

    void AddToLog(const std::string& message, const std::string& color);
    void AddText(const std::string& text, const std::string& stackTrace, Ulvlogger::EngineMessage kind);
    void Clear();
    void SendLog() const;

protected:
    void OnCreated() override { AddToLog("Start Game", "green"); }
};

} // namespace marnavo
