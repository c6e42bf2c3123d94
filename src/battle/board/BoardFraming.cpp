#include "app/Tarvelund.h"
#include "engine/render/Camera.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

// The battle camera's field of view fixes the width that it sees. On a screen that is wider than the board, this opens
// it further, so that the hands are not cut off.
class BoardFraming : public Component {
public:
    Vec2 boardSize{16, 9};

private:
    void OnEnable() override { OnLateFrame(); }

    void OnLateFrame() override {
        const auto camera = GetComponent<Camera>();
        const float width = std::max(boardSize.x, boardSize.y * camera->Aspect());
        camera->fieldOfView = glm::degrees(std::atan(width / 2 / distance));
    }

    static constexpr float distance = 10;
};

DESCRIBE_COMPONENT(BoardFraming, Component) {
    FIELDS(boardSize);
}

}  // namespace Lumo::Tarvelund
