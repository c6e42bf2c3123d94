#pragma once

#include <string>

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

// One step of a tutorial battle: a text box, a highlight and a pointing finger.
struct TrainingHint {
    enum class FingerStyleType { Touch, Drag, Hold };

    struct RectPosition {
        int CenterX = 0;
        int CenterY = 0;
        int Width = 0;
        int Height = 0;
    };

    struct DragPosition {
        int StartX = 0;
        int StartY = 0;
        int EndX = 0;
        int EndY = 0;
    };

    int StringId = -1;  // -1 when there is no text.
    RectPosition TextBoxPosition;
    RectPosition HightlightPosition;
    DragPosition FingerPosition;
    FingerStyleType FingerStyle{};
    bool TextBoxHasOK = false;
    std::string PreviewCardCode;  // A card code, or the number of a card on the board.
    std::string AudioName;
    int TextBoxType = 0;
    int ArrowPositionX = 0;
    int ArrowPositionY = 0;
    std::string ArrowDirection;
    int Timeout = 0;
    int Id = -1;
};
DESCRIBE_RECORD(TrainingHint, StringId, TextBoxPosition, HightlightPosition, FingerPosition, FingerStyle, TextBoxHasOK,
                PreviewCardCode, AudioName, TextBoxType, ArrowPositionX, ArrowPositionY, ArrowDirection, Timeout, Id);
DESCRIBE_ENUM(TrainingHint::FingerStyleType, Touch, Drag, Hold);
DESCRIBE_RECORD(TrainingHint::RectPosition, CenterX, CenterY, Width, Height);
DESCRIBE_RECORD(TrainingHint::DragPosition, StartX, StartY, EndX, EndY);

}  // namespace Lumo::Tarvelund::GameClient
