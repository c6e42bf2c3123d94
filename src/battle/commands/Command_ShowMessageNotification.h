#pragma once

#include "app/dialogs/UINotificationBox.h"
#include "battle/commands/CommandManager.h"

namespace Lumo::Tarvelund {

// A toast that waits its turn, so that it does not run ahead of what the board is still showing.
class Command_ShowMessageNotification : public Command {
public:
    explicit Command_ShowMessageNotification(std::string message) : message(std::move(message)) {}

    void Do() override {
        UINotificationBox::Show(Base::PersianText(message));
        Done();
    }

private:
    std::string message;
};

}  // namespace Lumo::Tarvelund
