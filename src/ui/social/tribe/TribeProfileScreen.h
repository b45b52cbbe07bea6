#pragma once

#include "ui/screens/BaseScreen.h"

namespace marnavo {

class RecyclerVerticalScroll;
class TextLocalization;
struct NetworkResult;
struct TribeData;

// A tribe by its id, to look at only: opened with the payload entry "tribeId".
class TribeProfileScreen : public BaseScreen {
public:
    Ref<Node> waitObject;
    Ref<Node> tribeProfileContents;
    Ref<TextLocalization> memberCount;
    Ref<RecyclerVerticalScroll> membersList;
    Ref<TextLocalization> tribeDescription;
    Ref<TextLocalization> tribeName;
    Ref<TextLocalization> totalScore;
    Ref<TextLocalization> tribeDonationNumber;

    std::string tribeId;
    std::shared_ptr<TribeData> tribeData;

    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;

private:
    void UpdateView(const NetworkResult& result);
};

} // namespace marnavo
