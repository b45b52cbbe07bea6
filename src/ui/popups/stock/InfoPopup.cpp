/*
 * Turns one topic into two text keys: "shop" gives "shop_info_popup_title" and
 * "shop_info_popup_message".
 */
#include "ui/popups/stock/InfoPopup.h"

#include "engine/widgets/Button.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void InfoPopup::OnStart() {
    okButton->Clicked.Add(this, &InfoPopup::Close);
}

void InfoPopup::Open(const Any& data) {
    // The base gets an empty bundle because the data may be a bare name.
    BasePopup::Open({});
    const std::string topic = data.map() ? data["topic"].ToString() : data.ToString(); // A link brings a map.
    title->SetText(true, topic + "_info_popup_title");
    message->SetText(true, topic + "_info_popup_message");
}

} // namespace marnavo
