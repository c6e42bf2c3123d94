#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// The ground that a match is played on. It answers a tap, and shows where a card lands.
class BoardBackground : public Base {
public:
    Ref<SceneItem> touchParticle;
    Ref<SceneItem> putCardOnDesk;

    // Called in each frame in which the player may touch the board.
    void Touched();
    void PutCardOnGround(Vec3 position);

private:
    void OnStart() override;
};

// Keeps the ground that the server chose for the match below its item.
class BoardBackgroundSelector : public Component {
public:
    static constexpr int BackCount = 6;

    std::string protoformPath = "Board/Back_";

    static int CurrentId();
    static void SetCurrentId(int id);

    void SetBackground(int id);

private:
    void OnStart() override;
    void OnFrame() override;

    int currId = 0;
};

// The symbol of the player's hero, inlaid in the table.
class BoardLogo : public Base {
private:
    void OnStart() override;
};

}  // namespace Lumo::Tarvelund
