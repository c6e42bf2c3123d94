/*
 * Reports a lesson step to analytics and opens its box, keeping the Ref by which Update sees it
 * close.
 */
#include "battle/commands/Command_ShowMessageTraining.h"

#include "app/hints/Popup_TrainingBox.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/scene/Scene.h"

namespace Lumo::Tarvelund {

void Command_ShowMessageTraining::DismissAll() {
    // Cleared before the box closes, so that no waiting step opens in its place.
    CommandManager::Instance()->ClearAllCommands<Command_ShowMessageTraining>();
    if (const auto box = Scene::FindFirst<Popup_TrainingBox>()) box->Back();
}

void Command_ShowMessageTraining::Do() {
    AnalyticsManager::Tutorial::SendShow(trainingData.Id);
    trainingBox = Popup_TrainingBox::Show(trainingData);
}

}  // namespace Lumo::Tarvelund
