#pragma once

// All that a template builds with. "How to add a screen" in ARCHITECTURE.md shows the pattern.

#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "ui/lists/ListUI.h"
#include "ui/skin/Boxes.h"
#include "ui/skin/Buttons.h"
#include "ui/skin/Dialogs.h"
#include "ui/skin/Labels.h"
#include "ui/skin/Lists.h"
#include "ui/skin/Pictures.h"
