/*
 * Filters typed text through the white list, then shows it as a literal, never as a key.
 */
#include "ui/text/LocalizeTextLive.h"

#include "core/Toolbox.h"
#include "engine/widgets/Text.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void LocalizeTextLive::OnTextChanged(const std::string& textValue) {
    textField->node().GetOrAdd<TextLocalization>().SetText(false, Toolbox::FilterWhiteList(textValue));
}

} // namespace marnavo
