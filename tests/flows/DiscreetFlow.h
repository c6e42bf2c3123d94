#pragma once

#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {

// A flow about accounts. It runs in the debug mode, which logs the most, and fails if a password or one of the
// deployment's keys ends up in the log or lies in the clear in the data folder.
class DiscreetFlow : public Flow {
protected:
    DiscreetFlow();
    void TearDown() override;

    // The stand-in's own passwords are six random digits, which could turn up anywhere by chance; these cannot.
    void SignIn();
    void CreateAccount();
    // "Tahmineh", whom this device does not know.
    standin::AccountLogin CreateOtherAccount(std::string password = "48151623427");

    // Waits for a message box with that text, and closes it.
    void Dismiss(const std::string& message);
    void WaitForMenuOf(const std::string& nickname);

    std::vector<std::string> secrets;
};

}  // namespace Lumo::Tarvelund
