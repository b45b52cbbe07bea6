/*
 * Connects the popup's one button to Close; it reads no data.
 */
#include "ui/popups/stock/NotOpenYetPopup.h"

#include "engine/widgets/Button.h"

namespace marnavo {

void NotOpenYetPopup::OnStart() {
    okButton->Clicked.Add(this, &NotOpenYetPopup::Close);
}

} // namespace marnavo
