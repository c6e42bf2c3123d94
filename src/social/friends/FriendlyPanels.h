#pragma once

#include "app/widgets/UIPosition.h"
#include "protocol/payloads/SocialRecords.h"

namespace engine {
class Toggle;
}

namespace Lumo::Tarvelund {

// Lets the player choose how friends see them. A status is the number of a ProfileSatusEnum.
class UIFriendlySetStatus : public UIDropDown {
public:
    using Callback = std::function<void(int status)>;

    std::vector<Ref<Toggle>> statusToggles;  // From Online.

    void Show(int current, Callback onChosen);
    // Counts once for each showing.
    void OnStatusTouched(int status);

private:
    void Mark(int status);

    Callback callback;
    bool canUpdate = true;
};

// Asks for the nickname of a friend to be.
class UIFriendlyAddFriend : public UIDropDown {
public:
    Ref<InputField> nickName;

    void Show(std::function<void(const std::string& nickName)> callback);
};

// The chips that friendly duels cost, the time until the next one, and a way to buy one.
class UIFriendlyTicketPanel : public Base {
public:
    Ref<Label> count;
    Ref<Label> timer;
    Ref<Button> addTicket;

    void GetDataFromServer();
    void UpdateData(const FriendlyChipInfo& info);
    void OnAddTicket();

private:
    void UpdateTimer();
    void BuyTicket();

    FriendlyChipInfo ticketInfo;
    support::DateTime sourceTime = support::DateTime::Now();
    bool hasAskedAgain_ = false;  // Since the last answer.
};

}  // namespace Lumo::Tarvelund
