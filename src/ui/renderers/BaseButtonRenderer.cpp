/*
 * Turns a row's data into a localized button text. The key of a menu entry is made from its type,
 * so addFriend gives "button_text_addFriend"; an inactive entry is drawn at half alpha.
 */
#include "ui/renderers/BaseButtonRenderer.h"

#include "engine/widgets/Text.h"
#include "ui/renderers/ListButtonData.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void BaseButtonRenderer::SetData(const Any& data) {
    const auto* record = data.Pointer<BaseButtonData>();
    text->SetText(true, record ? record->text : data.ToString());
}

void ListButtonRenderer::SetData(const Any& data) {
    const auto entry = data.As<ListButtonData>();
    textLocalization->SetText(true, "button_text_" + EnumName(entry.type));
    textLocalization->text().SetAlpha(entry.active ? 1 : 0.5f);
}

} // namespace marnavo
