#pragma once

#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class StorePack;
class Text;
class TextLocalization;

// One offer of the trade center, or the empty stall that its next level would fill.
class TradeCenterItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> costIcon;
    Ref<Image> productIcon;
    Ref<Image> user;
    Ref<TextLocalization> titleTextLoc;
    Ref<Node> unavilabledTextLoc;
    Ref<Text> count;
    // What the good is called, under its picture. May be absent.
    Ref<TextLocalization> productName;
    Ref<TextLocalization> costText;
    Ref<Node> button;

    void SetData(const Any& data) override;
    void OnDestroy() override;

private:
    void ShowOffer();
    void ColorCost();

    std::shared_ptr<StorePack> pack;
};

} // namespace marnavo
