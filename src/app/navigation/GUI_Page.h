#pragma once

#include <optional>

#include "app/Base.h"

namespace Lumo::Tarvelund {

// A whole screen; one shows at a time. Its template is "Protoforms/UI/<type name>". The curtain is shut when it
// arrives, and it is the page that opens it once it has set itself up.
class GUI_Page : public Base {
public:
    // Goes back to the page before, once.
    virtual void Back();
    // Eases the content towards that depth.
    virtual void ChangeZOrder(float z);
    // For making templates: names the item after the type.
    virtual void Reset() { sceneItem().SetName(std::string(TypeName())); }
    // For a page that waits for the server and cannot be left: the seconds after which the wait has gone wrong.
    virtual std::optional<float> LongestWait() const { return std::nullopt; }

    // The child "Context", or else the page's own item.
    Ref<SceneItem> Context();
    // "Content" below the context, if there is one.
    Ref<RectTransform> Content();
    bool IsOpen() { return Context()->ActiveSelf(); }

protected:
    bool isClosing = false;

private:
    Ref<SceneItem> context;
    Ref<RectTransform> content;
};

// A dialog over the page; any number can be stacked. Its template is "Protoforms/UI/<type name>".
class GUI_Popup : public Base {
public:
    // Whether it flies in from the front and pushes what lies under it back.
    bool pushOthersDown = false;

    // Closes the popup. It goes on working until the end of the frame.
    virtual void Back();
    virtual void ChangeZOrder(float z);
    virtual void Reset() { sceneItem().SetName(std::string(TypeName())); }

    // The child "Context", if there is one.
    Ref<RectTransform> Context();

    // An override calls this first.
    void OnCreate() override;

private:
    Ref<RectTransform> context;
};

// Moves its item under a canvas of the scene as soon as it is created.
class GUI_Popup_Attacher : public Base {
public:
    std::string targetCanvasName = "Canvas_Popup";

private:
    void OnCreate() override;
};

}  // namespace Lumo::Tarvelund
