#pragma once

#include "base/Any.h"
#include "core/QovrelObject.h"
#include "ui/GUIUtils.h"

namespace marnavo {

class GraphicGroup;
class TextLocalization;

// The alert: a line that rises over the interface for two and a half seconds. A new one replaces the last.
//
//     LogManager::instance()->Alert("warehouse_full", LogManager::Type::info, {}, LogManager::AlertPosition::top);
class LogManager : public QovrelObject, private Singleton<LogManager> {
public:
    MARNAVO_NESTED_ENUM(Type, error, warning, info);
    // Canvas units above the centre. The top one rises below the tabs of a popup.
    enum class AlertPosition { top = 170, middle = 0, bottom = -280 };

    float moveOffset = 30;
    // Behind the text, and as large as its lines with this much room around them.
    Ref<Node> plate;
    Vec2 platePadding;
    Ref<TextLocalization> textLocalization;
    Ref<GraphicGroup> logCanvasGroup;

    // Made on first use.
    static Ref<LogManager> instance();

    // `param` fills the placeholders of the key's text. A colour of all zeros means white.
    void Alert(const std::string& key, Type type = Type::info, Color color = {},
               AlertPosition alertPosiotion = AlertPosition::middle, const AnyList& param = {});

private:
    friend class Singleton<LogManager>;

    void OnCreated() override;
    void FitPlate();
    void Show(AlertPosition position);
    void FadeOut();

    Timer pendingShow;
};

} // namespace marnavo
