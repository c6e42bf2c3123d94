#pragma once

#include "battle/commands/CommandManager.h"
#include "protocol/payloads/TrainingHint.h"

namespace Lumo::Tarvelund {

class Popup_TrainingBox;

// Shows a step of a lesson, and lasts until its overlay has closed.
class Command_ShowMessageTraining : public Command {
public:
    explicit Command_ShowMessageTraining(TrainingHint data) : trainingData(std::move(data)) {}

    // Drops the steps that are waiting, and closes the one that shows.
    static void DismissAll();

    void Do() override;
    void Update() override {
        if (!trainingBox) Done();
    }

private:
    TrainingHint trainingData;
    Ref<Popup_TrainingBox> trainingBox;
};

}  // namespace Lumo::Tarvelund
