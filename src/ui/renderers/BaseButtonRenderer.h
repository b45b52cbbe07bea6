#pragma once

#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class TextLocalization;

// A row that is a button with a text. Its row is a BaseButtonData, or the text's key by itself.
class BaseButtonRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> text;

    void SetData(const Any& data) override;
};

// One entry of an action menu. Its row is a ListButtonData.
class ListButtonRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> textLocalization;

    void SetData(const Any& data) override;
};

} // namespace marnavo
