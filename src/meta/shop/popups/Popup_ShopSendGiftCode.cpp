/*
 * Lets the player type a gift code, sends it to the server and credits what comes back.
 * OnInputText guards the send button, and OnSend splits commands from real codes. A real code puts
 * up the loader until the reply arrives; the reply handler then takes it down, tells the result
 * and updates the stones, and after a success the ticket promotion is checked as well. A command
 * is handled locally by RunCommand and gets no such reply.
 */
#include "app/content/GameStringTable.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/CustomDebug.h"
#include "app/helpers/GeneralEM.h"
#include "app/player/PlayerCards.h"
#include "app/root/Game.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/platform/Deployment.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "meta/shop/ShopItemManager.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueManager.h"

namespace Lumo::Tarvelund {
namespace {

const Deployment::Key ticketLeagueCode("ticketLeagueCode", Deployment::AnyText());
const Deployment::Key ticketLeagueCodePersian("ticketLeagueCodePersian", Deployment::AnyText());
constexpr int ticketLeagueCodeTickets = 3;

// The tickets of the promotional code count as bought.
void HandleTicketLeagueOnNoErrorResponse(const std::string& code) {
    // Either spelling of the code will do, but it must match exactly. This runs only after the
    // server has accepted the code.
    if (code != ticketLeagueCode.Value() && code != ticketLeagueCodePersian.Value()) return;
    TicketLeagueManager::Helper::UpdatePurchasedTicketCountByRewardCode(ticketLeagueCodeTickets);
}

}  // namespace

// Redeems a gift code. A text such as "CMDABTest 3" is a tester's command, and does not go to the server.
class Popup_ShopSendGiftCode : public GUI_Popup {
public:
    Ref<InputField> inputText;
    Ref<Button> sendButton;
    Ref<Label> descLabel;

    void OnInputText() {
        // Six characters leave the button off, seven turn it on. Typing also clears the message of
        // the last attempt.
        sendButton->interactable = support::Length(inputText->Text()) > 6;
        descLabel->SetText("");
    }

    void OnSend() {
        descLabel->SetText("");
        const std::string code = inputText->Text();
        if (CheckCodeIsCommand(code)) return RunCommand(code);
        // The code is copied into the callback, because the reply comes after OnSend has ended and
        // the field may hold another text by then.
        const auto onReply = [popup = Ref(this), code](NetRequest&, const ParseResult& reply) {
            OnGetRewardByCodeRespond(popup, reply);
            if (reply.Succeeded()) HandleTicketLeagueOnNoErrorResponse(code);
            return true;
        };
        network().GetRewardByCode(code, {Id(), "GC", onReply});
        Game::SetShowLoader(true);
    }

private:
    static constexpr std::string_view commandPrefix = "CMD";
    static constexpr std::string_view abTestCommand = "ABTest";

    void OnEnable() override {
        inputText->SetText("");
        // Called directly, so that the button and the message match the emptied field each time
        // the popup opens.
        OnInputText();
    }

    static bool CheckCodeIsCommand(std::string_view code) {
        // Case is ignored here, so a text that begins with "cmd" is kept from the server too.
        return support::IndexOfIgnoreCase(code, commandPrefix) == 0;
    }

    static void RunCommand(std::string_view code) {
        const size_t blank = code.find(' ');
        if (blank == std::string_view::npos) return;
        // In "CMDABTest 3" the blank is at index 9, so the name is the 6 characters from index 3,
        // "ABTest", and the value is 3. Without a blank or a whole number after it, the command
        // ends without a message.
        const std::string_view name = code.substr(commandPrefix.size(), blank - commandPrefix.size());
        const auto value = support::TryParse<int>(code.substr(blank + 1));
        if (!value) return;
        CustomDebug::Log(support::Format("{0}, {1}", name, value));
        if (code.starts_with(commandPrefix) && name.starts_with(abTestCommand)) RunShopABTestCommand(*value);
    }

    static void RunShopABTestCommand(int group) {
        // The group is set before the packages are requested, so that the request is made with the
        // new group in place.
        AnalyticsManager::ABTest::OverrideShopABTestValue(group);
        ShopItemManager::RequestPackagesFromServer(false);
        UINotificationBox::Show(std::string("Command was Successful!"));
    }

    // The reply holds the stones that were gained. What else the code brought shows in the profile and the cards.
    static void OnGetRewardByCodeRespond(Ref<Popup_ShopSendGiftCode> popup, const ParseResult& reply) {
        // This comes before the result is looked at, so that a failed reply also frees the screen.
        Game::SetShowLoader(false);
        const auto tell = [popup](const std::string& message) {
            UINotificationBox::Show(message);
            // The popup may have gone by the time of the reply. The notification is shown in
            // either case.
            if (popup) GeneralEM::SetText(*popup->descLabel, message);
        };
        if (reply.ErrorType == Error::RewardCodeDoesNotExists) tell(GameStringTable::Get(101205, true));
        if (reply.ErrorType == Error::RewardCodeIsUsed) tell(GameStringTable::Get(101206, true));
        // The two errors above have texts of their own; other failures end here without one.
        if (!reply.Succeeded()) return;

        const auto* value = reply.Value<std::string>();
        const std::string stones = value ? *value : "";
        tell(GameStringTable::Get(101204, true, stones));
        // With 120 stones and a reply of "50" the player has 170 at once, before the profile is
        // fetched. The factor 1.0 makes the sum a floating-point one, so the addition itself
        // cannot overflow an int.
        game().player.SetStone(support::TruncateToInt(1.0 * game().player.Stone() + support::ToInt(stones)));
        network().GetProfile();
        game().playerCards->GetCardsFromServer();
    }
};

DESCRIBE_COMPONENT(Popup_ShopSendGiftCode, GUI_Popup) {
    FIELDS(inputText, sendButton, descLabel);
    OPERATIONS(OnInputText, OnSend);
}

}  // namespace Lumo::Tarvelund
