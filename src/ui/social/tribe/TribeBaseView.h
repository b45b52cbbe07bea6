#pragma once

#include "base/Any.h"
#include "base/EnumNames.h"
#include "core/QovrelObject.h"

namespace marnavo {

// One tab of the tribe screen. The same values name the tabs.
class TribeBaseView : public QovrelObject {
public:
    MARNAVO_NESTED_ENUM(Type, none = -1, chat, profile, search, create, tribeProfileView);

    // The tab that the view serves.
    Type type = Type::none;

    // Fills the view when its tab is selected: `data` is nothing, or the wire bytes of a tribe.
    virtual void SetData(const Any& /*data*/) {}
};

} // namespace marnavo
