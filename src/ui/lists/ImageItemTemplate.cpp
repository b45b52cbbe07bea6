/*
 * Draws the held item's sprite and count into two widgets. Setting null redraws the held item,
 * which shows changes made to it in place; before the first item nothing is drawn.
 */
#include "ui/lists/ImageItemTemplate.h"

#include "engine/widgets/Image.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void ImageItemTemplate::Set(std::shared_ptr<ImageItem> item) {
    if (item)
        imageItem = std::move(item);
    ForceUpdate();
}

void ImageItemTemplate::ForceUpdate() {
    if (!imageItem)
        return;
    Image->SetSprite(imageItem->Sprite);
    Label->SetText(false, Localization::GetIntegralNumber(imageItem->Count));
}

} // namespace marnavo
