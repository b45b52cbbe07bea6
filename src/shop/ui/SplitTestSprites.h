#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

// Gives the image of its object a picture of the atlas gui once the rules script is there, since the script decides
// between the old and the new shop's pictures.
class SplitTestSpriteAssigner : public QovrelObject {
public:
    void SetSprite();

protected:
    explicit SplitTestSpriteAssigner(const char* sprite) : sprite(sprite) {}
    void OnCreated() override;

private:
    void Player_LoadComplete();

    const char* sprite;
};

class CoinSpriteAssignerForSplitTest : public SplitTestSpriteAssigner {
public:
    CoinSpriteAssignerForSplitTest() : SplitTestSpriteAssigner("money") {}
};

class GemSpriteAssignerForSplitTest : public SplitTestSpriteAssigner {
public:
    GemSpriteAssignerForSplitTest() : SplitTestSpriteAssigner("gem") {}
};

} // namespace marnavo
