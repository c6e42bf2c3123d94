#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// Ends an effect: after a time, or when the card that it is tied to goes.
class SelfDestroy : public Component {
public:
    float deadTime = 0;   // With none, it waits for its signal.
    int signalCode = -1;  // A card's number in the match.

    // Destroys every effect in the scene that is tied to `code`.
    static void Performe(int code);
    static bool Exist(int code);

    void DestroyMe(int code);

private:
    void OnStart() override;
};

}  // namespace Lumo::Tarvelund
