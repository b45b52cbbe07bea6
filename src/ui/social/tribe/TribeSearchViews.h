#pragma once

#include "ui/social/tribe/TribeBaseView.h"

namespace marnavo {

class Button;
class InputField;
class ListUI;
class RecyclerVerticalScroll;
class Requirements;
class TextLocalization;
class TribeScreen;
struct NetworkResult;

// Finds tribes by name, and lists the recent ones each time it is shown.
class TribeSearchView : public TribeBaseView {
public:
    Ref<TextLocalization> guideMessage;
    Ref<InputField> searchInput;
    Ref<Button> searchButton;
    Ref<Node> waitingElement;
    Ref<RecyclerVerticalScroll> searchRecyclerView;
    // Hears the rows' menus.
    Ref<TribeScreen> owner;

    bool recentTribesRequested = false;

    void SetData(const Any& data) override;
    void Search();

protected:
    void OnStart() override;

private:
    void SetWaiting(bool waiting);
    void SendSearch(const std::string& query);
    void TakeReply(const NetworkResult& result);
    void ShowGuide(const std::string& key, const AnyList& args, bool refusal);

    Timer recentTribesRequest;
    // Only the answer to the last request is shown.
    int sentRequests = 0;
};

// Founds a tribe once its cost is confirmed.
class TribeCreateView : public TribeBaseView {
public:
    Ref<InputField> nameInput;
    Ref<InputField> descriptionInput;
    Ref<TextLocalization> guideMessage;
    Ref<Button> creatButton;
    Ref<ListUI> costListUI;

    std::shared_ptr<Requirements> requirements;

    void SetData(const Any& data) override;

protected:
    void OnStart() override;

private:
    void Create();
    void Send(int gems, std::string name, std::string description);
    void TakeReply(const NetworkResult& result);
    void ShowAlert(const std::string& key);
};

} // namespace marnavo
