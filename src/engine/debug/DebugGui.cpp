/*
 * Puts an immediate-mode debug interface on Dear ImGui. The first control after a close opens a
 * library frame through OpenLayer, which also creates the layer when there is none; further
 * controls join that frame and note their text and middle. The Layout phase closes the frame,
 * publishes the notes for Controls and renders, and the overlay pass then turns the library's
 * lists into meshes. Areas are given from the top left with y downwards, as the library has it,
 * while the engine's screen starts at the bottom left, so points are flipped on their way between
 * the two.
 */
#include "engine/debug/DebugGui.h"

#include <imgui.h>

#include "engine/core/Contain.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Assets.h"

namespace engine {
namespace {

constexpr float rasterSize = 32;
constexpr float plainSize = DebugGui::TextStyle{}.size;
constexpr ImGuiWindowFlags fixedWindow = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
constexpr ImGuiWindowFlags bareWindow = fixedWindow | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove;

ImVec2 ToGui(Vec2 point) {
    return {point.x, point.y};
}

Vec2 FromGui(ImVec2 point) {
    return {point.x, point.y};
}

// Its own inverse: on a screen 720 high, y = 100 becomes 620 and 620 becomes 100.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

std::shared_ptr<Texture> MakeFontTexture(ImFontAtlas& fonts) {
    // If the file is not found the atlas is still empty, and asking for its pixels makes the
    // library add its built-in font.
    if (const auto file = Assets::Locate("fonts/Vazirmatn-Regular", ".ttf"))
        fonts.AddFontFromFileTTF(file->c_str(), rasterSize);
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
    Pixels pixels(width, height);
    // The coverage goes into colour and alpha alike, which is white premultiplied by it.
    std::ranges::transform(std::span(coverage, pixels.All().size()), pixels.All().begin(),
                           [](std::uint8_t alpha) { return Rgba{alpha, alpha, alpha, alpha}; });
    return std::make_shared<Texture>(std::move(pixels));
}

// Owns the library's state from the first use on, and draws its lists in the overlay.
class DebugGuiLayer : public Drawable {
public:
    // Belongs to the last closed frame, while `declared` is still growing.
    std::vector<DebugGui::Control> shown;
    std::vector<DebugGui::Control> declared;
    std::vector<std::shared_ptr<const Texture>> textures;  // Those that this frame's lists point to.
    // Above 0 while a window's content runs. Areas then count from that window's corner.
    int windowDepth = 0;
    int buttonCount = 0;  // Tells buttons apart, for their texts may repeat or change.

    void OnCreate() override {
        sortingOrder = std::numeric_limits<int>::max();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        font_ = MakeFontTexture(*io.Fonts);
        io.Fonts->SetTexID(font_.get());
        // Brings text to plainSize whatever height the font was rasterised at, the built-in one
        // included.
        io.FontGlobalScale = plainSize / io.Fonts->Fonts[0]->FontSize;
        ImGui::GetStyle().WindowBorderSize = 0;
        // A button outside any window gets a window of its own size, which a larger minimum would
        // stretch.
        ImGui::GetStyle().WindowMinSize = {1, 1};
        ImGui::GetStyle().AntiAliasedLinesUseTex = false;
    }

    void OnDestroy() override { ImGui::DestroyContext(); }

    void Open() {
        // The library allows one NewFrame per Render, so only the first control since Close gets
        // past here.
        if (std::exchange(isOpen_, true)) return;
        textures.clear();
        buttonCount = 0;
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ToGui(Screen::Size());
        // The library wants a positive step, but a clock that was not advanced gives 0.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
        io.MousePos = ToGui(Flipped(Input::PointerPosition()));
        io.MouseDown[0] = Input::ButtonHeld();
        io.MouseWheel = Input::Wheel().y;
        ImGui::NewFrame();
    }

    void Close() {
        // Runs without any controls too: a frame that declared none empties the list and takes the
        // picture away.
        shown = std::exchange(declared, {});
        hasPicture_ = std::exchange(isOpen_, false);
        if (hasPicture_) ImGui::Render();
    }

    // NewFrame invalidates the last draw data, so nothing is drawn while a frame is open, as when
    // a control was used after Layout. A view without a camera is the overlay.
    bool SeenBy(const View& view) const override { return hasPicture_ && !isOpen_ && !view.camera; }

    void Draw(DrawList& list) override {
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* source : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
            for (const ImDrawCmd& command : source->CmdBuffer) DrawCommand(list, *source, command);
        }
    }

private:
    static void DrawCommand(DrawList& list, const ImDrawList& source, const ImDrawCmd& command) {
        Mesh mesh;
        // Shared corners are copied: a rectangle's six indices over four vertices become six
        // vertices, numbered 0 to 5.
        for (const ImDrawIdx index : std::span(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
            const ImDrawVert& vertex = source.VtxBuffer[index];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            mesh.triangles.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(
                {{Flipped(FromGui(vertex.pos)), 0}, FromGui(vertex.uv), {color.x, color.y, color.z, color.w}});
        }
        const ImVec4& clip = command.ClipRect;
        // Flipping swaps the upper and lower edge, so the smallest corner is made from the left
        // and the lower edge. On a screen 720 high, a clip from y = 100 to 300 becomes 420 to 620.
        list.PushClip(Rect::FromCorners(Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})), Mat4(1));
        list.Add(mesh, Mat4(1), {.texture = static_cast<const Texture*>(command.TextureId)});
        list.PopClip();
    }

    std::shared_ptr<Texture> font_;
    bool isOpen_ = false;
    bool hasPicture_ = false;
};

Ref<DebugGuiLayer> layer;

// Layout comes before Draw and also runs in frames that are not drawn, so Controls is filled there
// as well.
const FrameService closeFrame(Phase::Layout, [] {
    if (layer) layer->Close();
});

DebugGuiLayer& OpenLayer() {
    // Also the case once the item was destroyed, as when the loop stops; a new layer then sets up
    // a new context.
    if (!layer) {
        const auto item = SceneItem::Create("DebugGui");
        Scene::Keep(*item);
        layer = item->AddComponent<DebugGuiLayer>();
    }
    layer->Open();
    return *layer;
}

// A window is always ended, whatever its content throws.
Rect RunWindow(std::string_view name, Rect area, ImGuiWindowFlags flags, FunctionRef<void()> content) {
    DebugGuiLayer& gui = OpenLayer();
    const bool isDragged = (flags & ImGuiWindowFlags_NoMove) == 0 && Input::ButtonHeld();
    // While the button is held, a window that can move stays where the library dragged it;
    // otherwise the caller's area wins. The result carries the actual corner, so a caller keeps a
    // dragged window in place by passing it back next time.
    ImGui::SetNextWindowPos(ToGui(area.Min()), isDragged ? ImGuiCond_Once : ImGuiCond_Always);
    ImGui::SetNextWindowSize(ToGui(area.Size()));
    // The part from ## on is not displayed but counts for the identity, so even an empty title
    // gives a valid name.
    ImGui::Begin((std::string(name) + "##window").c_str(), nullptr, flags);
    const Vec2 corner = FromGui(ImGui::GetWindowPos());
    ++gui.windowDepth;
    Contain(name, content);
    --gui.windowDepth;
    ImGui::End();
    return {corner.x, corner.y, area.width, area.height};
}

// In a window at (100, 50), an area at (10, 20) lands at (110, 70). Callers also rely on this to
// open the layer before they use it.
Rect OnScreen(Rect area) {
    const Vec2 origin = OpenLayer().windowDepth > 0 ? FromGui(ImGui::GetWindowPos()) : Vec2(0);
    return Rect::FromCorners(origin + area.Min(), origin + area.Max());
}

ImDrawList& Surface() {
    // The background list lies beneath all windows.
    return *(OpenLayer().windowDepth > 0 ? ImGui::GetWindowDrawList() : ImGui::GetBackgroundDrawList());
}

void DeclareLastItem(std::string_view text) {
    const Vec2 middle = (FromGui(ImGui::GetItemRectMin()) + FromGui(ImGui::GetItemRectMax())) / 2.f;
    layer->declared.push_back({std::string(text), Flipped(middle)});
}

bool PlaceButton(std::string_view text, ImVec2 size) {
    const bool clicked =
        ImGui::Button((std::string(text) + "###" + std::to_string(++layer->buttonCount)).c_str(), size);
    DeclareLastItem(text);
    return clicked;
}

}  // namespace

Rect DebugGui::Window(std::string_view title, Rect area, FunctionRef<void()> content) {
    return RunWindow(title, area, fixedWindow | ImGuiWindowFlags_NoScrollbar, content);
}

void DebugGui::Label(Rect area, std::string_view text, const TextStyle& style) {
    const Rect box = OnScreen(area);
    // The view need not end in a zero, which the library looks for when it gets no end pointer.
    const std::string terminated(text);
    const ImVec4 clip(box.x, box.y, box.Max().x, box.Max().y);
    const ImColor color(style.color.r, style.color.g, style.color.b, style.color.a);
    Surface().AddText(nullptr, style.size, ToGui(box.Min()), color, terminated.c_str(), nullptr, box.width, &clip);
    layer->declared.push_back({terminated, Flipped(box.Center())});
}

bool DebugGui::Button(Rect area, std::string_view text) {
    const Rect box = OnScreen(area);
    bool clicked = false;
    const auto place = [&] {
        ImGui::SetCursorScreenPos(ToGui(box.Min()));
        clicked = PlaceButton(text, ToGui(box.Size()));
    };
    if (layer->windowDepth > 0) {
        place();
        return clicked;
    }
    // Padding would push the content area inwards and cut the button off, as its window is exactly
    // as large.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    RunWindow("button " + std::to_string(layer->buttonCount), box, bareWindow | ImGuiWindowFlags_NoScrollbar, place);
    ImGui::PopStyleVar();
    return clicked;
}

void DebugGui::DrawTexture(Rect area, std::shared_ptr<const Texture> texture) {
    if (!texture) return;
    const Rect box = OnScreen(area);
    // These corners put v = 1 at the upper edge.
    Surface().AddImage(const_cast<Texture*>(texture.get()), ToGui(box.Min()), ToGui(box.Max()), {0, 1}, {1, 0});
    // The library keeps only a bare pointer, so the layer holds a share until the next frame is
    // opened.
    layer->textures.push_back(std::move(texture));
}

void DebugGui::Column(std::string_view name, Rect area, const ColumnStyle& style, FunctionRef<void()> content) {
    const Rect box = OnScreen(area);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, style.margin});
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {4, style.padding});
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, std::max(style.scrollBarWidth, 1.f));
    RunWindow(name, box, bareWindow | ImGuiWindowFlags_AlwaysVerticalScrollbar, [&] {
        // The global scale already yields plainSize, so this ratio turns it into the style's size.
        ImGui::SetWindowFontScale(std::max(style.fontSize, 1.f) / plainSize);
        content();
    });
    // Has to match the number of pushes above.
    ImGui::PopStyleVar(3);
}

void DebugGui::Label(std::string_view text) {
    OpenLayer();
    // Passed as an argument and not as the format, so a % in the text is shown as it stands.
    ImGui::TextWrapped("%s", std::string(text).c_str());
    DeclareLastItem(text);
}

bool DebugGui::Button(std::string_view text) {
    OpenLayer();
    // The negative width reaches to 1 pixel from the right edge; height 0 follows the font and the
    // frame padding, which Column sets.
    return PlaceButton(text, {-1, 0});
}

const std::vector<DebugGui::Control>& DebugGui::Controls() {
    static const std::vector<Control> none;
    return layer ? layer->shown : none;
}

}  // namespace engine
