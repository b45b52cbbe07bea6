/*
 * Shows a text at full opacity, then fades it with a delayed tween.
 */
#include "ui/alerts/LogItem.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/Text.h"
#include "ui/localization/Localization.h"
#include "ui/shaping/PersianFixer.h"

namespace marnavo {

void LogItem::SetText(const std::string& txt, Color col, std::optional<Seconds> time) {
    textComp->SetText(Localization::isLTR() ? txt : PersianFixer::Fix(txt));
    textComp->SetColor(col.WithAlpha(1));

    const Seconds life = time.value_or(lifeTime);
    // A fade left over from the text before would dim the new one.
    Tween::Stop(node(), TweenKind::value);
    // With the defaults the text stays opaque for 1 s and fades during the next.
    Tween::Value(node(), 1, 0, life * (1 - fadeOutStart))
        .Delay(life * fadeOutStart)
        .Easing(Ease::linear)
        .OnStep(textComp.get(), &Text::SetAlpha);
}

const std::string& LogItem::GetText() const {
    return textComp->text();
}

} // namespace marnavo
