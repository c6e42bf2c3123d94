/*
 * Exercises the helpers for text, paths, lists, messages, the item tree, placement, images and the
 * pointer. The pure functions run as plain tests, while those that touch the scene build small
 * item trees from inline descriptions on the engine fixture. Several checks join results into one
 * string or sum, so a single expected value covers both the results and their order.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/Base.h"
#include "framework/core/Messages.h"
#include "framework/utility/CompoEx.h"
#include "framework/utility/SceneItemEx.h"
#include "framework/utility/TransformEx.h"
#include "framework/utility/UiEx.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace {

using namespace engine;
using namespace Quorix;
using namespace tests;
using testing::ElementsAre;

// Left and Right are bits that add up to Both, but Left with Top, 5, has no name of its own; the
// parsing test needs such a gap.
enum class Side { None = 0, Left = 1, Right = 2, Both = 3, Top = 4 };
DESCRIBE_ENUM(Side, None, Left, Right, Both, Top);

// Writes down who was reached, in order, and the latest parameter. Both fields are static, shared
// by all ears and not cleared here, so the expected text holds only while a single test sends
// messages.
struct Ear : Base {
    static inline std::string heard;
    static inline Messages::Param last;

    void OnMessage(const Messages::Param& param) {
        heard += sceneItem().Name();
        last = param;
    }
};
DESCRIBE_COMPONENT(Ear, Base) {
    OPERATIONS(OnMessage);
}

TEST(CompoEx, Texts) {
    using namespace CompoEx;
    // Positions and lengths count characters, not bytes, and a length past the end is cut short.
    EXPECT_EQ(SubString("سلام", 2, 9), "ام");
    EXPECT_EQ(SubString("abc", 3, 1), "");
    EXPECT_EQ(FindDigit("a1ب۲", 2), 3);
    // The parts are 7 from a Persian digit, 2 from 2.5 with its fraction dropped, and the fallback
    // of 100 for text that is no number.
    EXPECT_EQ(ToInt(U'۷') + ToInt(2.5f) + ToInt("abc", 100), 109);
    // An empty list of things to look for counts as not contained, contrary to the usual rule for
    // "all of none".
    EXPECT_TRUE(IsLetterOrDigit("سهراب 2") && !IsLetterOrDigit("a-b") && !ContainsAll("abc", {}));
    EXPECT_EQ(ToStringPrice(5) + " " + ToStringPrice(1234567), "05 1,234,567");
    // A leading space is accepted, but 256 and -1 lie outside a byte and give the fallback instead
    // of wrapping.
    EXPECT_THAT((std::array{ToByte(" 255", 7), ToByte("256", 7), ToByte("-1", 7)}), ElementsAre(255, 7, 7));
    EXPECT_EQ(ToUint("4294967295"), UINT32_MAX);
    // The two arguments are joined before hashing, and a letter outside ASCII is hashed as a
    // question mark.
    EXPECT_EQ(ComputeMD5("é", "a"), ComputeMD5("?a", ""));

    // Names match in any case, numbers are accepted, and listed names are combined as bits. A
    // result that is no declared value, such as 5 or 9, gives the fallback, as does empty text.
    const std::pair<const char*, Side> sides[]{{"rIGHT", Side::Right},  {"2", Side::Right}, {"left, right", Side::Both},
                                               {"Left,Top", Side::Top}, {"9", Side::Top},   {"", Side::Top}};
    for (const auto& [text, side] : sides) EXPECT_EQ(ToEnum(text, Side::Top), side) << text;
    // This is not the number of set bits: 5 has two of them, yet the answer is 3.
    EXPECT_EQ(GetFlagsCount(Side(5)), 3);
}

TEST(CompoEx, Paths) {
    using namespace CompoEx;
    EXPECT_EQ(PreparePath("a\\b", true) + PreparePath("a/", true), "a/b/a/");
    // The three results are ".profile", "a.b" and "x": a leading dot starts no extension, and only
    // the last extension is cut off.
    EXPECT_EQ(ExcludeFileExtention(".profile") + ExcludeFileExtention("a.b.c") + ExcludeFileExtention("x"),
              ".profilea.bx");
    // The start is taken as a folder with or without its closing slash, but the path is a folder
    // only with one. So "/a/b" seen from itself is the file b one level up, and "/a/b/" is empty.
    // Letters outside ASCII are percent-encoded, while spaces stay.
    const std::array<const char*, 3> cases[]{
        {"/a/b/my file.txt", "/a", "b/my file.txt"},
        {"\\a\\x\\é", "/a/b/c/", "../../x/%C3%A9"},
        {"/a/b", "/a/b", "../b"},
        {"/a/b/", "/a/b", ""},
    };
    for (const auto& [path, from, way] : cases) EXPECT_EQ(MakeRelative(path, from), way);
}

TEST(CompoEx, ListsAndCallbacks) {
    using namespace CompoEx;
    const std::vector<std::string> words{"a", "bbb", "ccc", "d"};
    const auto length = [](const std::string& word) { return static_cast<float>(word.size()); };
    // On equal length the first word wins, "bbb" and then "a", and an empty list adds an empty
    // string.
    EXPECT_EQ(FindMax(words, length) + FindMin(words, length) + FindMax(std::vector<std::string>(), length), "bbba");
    EXPECT_EQ(RandomOne(std::array{4}, -1), 4);
    EXPECT_EQ(RandomOne(std::vector<int>(), -1), -1);

    int sum = 0;
    const auto add = [&](int a, int b) { sum += a + b; };
    ExpectError("second");
    // The callback that throws is logged and the next one still runs, so the sum is 3 + 3.
    SafeInvoke(
        std::vector<std::function<void(int, int)>>{add, [](int, int) { throw std::runtime_error("second"); }, add}, 1,
        2);
    EXPECT_EQ(sum, 6);
}

class Items : public EngineTest {
protected:
    static std::string Names(Ref<SceneItem> parent) {
        std::string names;
        for (const auto child : parent->Children()) names += child->Name();
        return names;
    }

    static bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }
};

TEST_F(Items, DelayedCallsEndWithTheirOwner) {
    const auto ear = Make("A: {Ear: {}}")->GetComponent<Ear>();
    std::string calls;
    // A delay of 0.001 seconds runs within the call itself; a slightly longer one waits for the
    // frames. The third call is due after its owner is destroyed at half a second, so it is
    // dropped.
    ear->DelayCall(0.001f, [&] { calls += "now "; });
    ear->DelayCall(0.0011f, [&] { calls += "soon "; });
    ear->DelayCall(1, [&] { calls += "never"; });
    EXPECT_EQ(calls, "now ");
    ear->DestroyScript(0.5f);
    Frames::StepSeconds(2);
    EXPECT_EQ(calls, "now soon ");
}

TEST_F(Items, MessagesTravelInThreeDirections) {
    const auto top = Make("A: {Ear: {}, children: {B: {Ear: {}, children: {X: {children: {C: {Ear: {}}}}}}}}");
    const auto middle = top->Find("B")->GetComponent<Ear>();
    // Broadcasting reaches B and, through X which has no ear, C. A plain message reaches B alone,
    // and the upward one B and then A: BC, B, BA.
    Messages::Broadcast(*middle, 1);
    Messages::Message(*middle, 1);
    Messages::SendMessageUpward(middle->sceneItem(), Side::Top, middle);
    EXPECT_EQ(Ear::heard, "BCBBA");

    EXPECT_TRUE(Ear::last.Is(Side::Top) && Ear::last.Is<Base>() && !Ear::last.Is<int>());
    EXPECT_TRUE(Ear::last.As<Ear>() == middle);
    // Top has the value 4, yet a plain int is refused rather than compared, since the types
    // differ.
    EXPECT_THROW(Ear::last.Is(4), std::invalid_argument);
    EXPECT_THROW(Ear::last.As<Image>(), std::bad_any_cast);
    EXPECT_TRUE(Messages::Param().Is(0));
}

TEST_F(Items, ChildrenAreRemovedAtOnce) {
    const auto row = Make(R"(Row: {children: {"${it}": {each: [a, b, c, d, e, f, g, h, i, j]}}})");
    EXPECT_EQ(Names(TransformEx::RemoveChildren(row->transform(), 2, 3).sceneItem()), "abfghij");
    // Seven children are left, so index 5 has only i and j behind it; the count of 9 stops at the
    // end.
    EXPECT_EQ(Names(TransformEx::RemoveChildren(row->transform(), 5, 9).sceneItem()), "abfgh");
    EXPECT_EQ(TransformEx::GetActiveChild(TransformEx::SetActiveChild(row->transform(), 3)), 3);
    // With five children, 5 is one past the last index. The call throws before it removes
    // anything, as f is still at index 2 on the next line.
    EXPECT_THROW(TransformEx::RemoveChildrenBut(row->transform(), 5), std::out_of_range);
    EXPECT_EQ(Names(TransformEx::RemoveChildrenBut(row->transform(), 2).sceneItem()), "f");
    SceneItemEx::Clone(*row->Child(0));
    EXPECT_EQ(Names(row), "ff");
}

TEST_F(Items, SearchesMindWhatIsSwitchedOff) {
    const auto top =
        Make("Top: {children: {Off: {active: false, Ear: {}, children: {X: {}}}, On: {children: {X: {}}}}}");
    const Transform& hidden = *TransformEx::FindRecursive(top->transform(), "X");
    EXPECT_EQ(hidden.sceneItem().Path(), "Top/Off/X");
    // The extra flag passes over switched-off branches, so the X under On is found instead of the
    // earlier one under Off.
    EXPECT_EQ(TransformEx::FindRecursive(top->transform(), "X", true)->sceneItem().Path(), "Top/On/X");
    EXPECT_TRUE(TransformEx::GetComponentInParent<Ear>(hidden, true));
    EXPECT_FALSE(TransformEx::GetComponentInParent<Ear>(hidden, false));
    // Off holds the only ear in this tree, but with both flags set it is listed twice.
    EXPECT_EQ(SceneItemEx::GetComponents<Ear>(*top->Find("Off"), true, true).size(), 2u);
}

TEST_F(Items, PlacementAndEdges) {
    const auto top = Make("Top: {size: [200, 100], scale: 3, children: {In: {inset: [1, 2, 20, 4], scale: 2}}}");
    RectTransform& inner = *top->Find("In")->rectTransform();
    EXPECT_EQ(TransformEx::GetWorldScale(inner).x, 6);
    EXPECT_EQ(TransformEx::SetWorldScale(inner, Vec3(3)).LocalScale().x, 1);
    EXPECT_EQ(TransformEx::GetEdge(inner, TransformEx::Edge::Right), 20);
    // The inset runs left, bottom, right, top. The width stays 200 - 1 - 20 = 179, and the height
    // becomes 100 - 2 - 48 = 50.
    EXPECT_EQ(TransformEx::SetEdge(inner, TransformEx::Edge::Top, 48).Size(), Vec2(179, 50));
    // The anchors stretch with the parent, so the size delta is the difference to it: 50 - 200 =
    // -150 and 50 - 100 = -50.
    EXPECT_EQ(TransformEx::SetAnchordWidth(inner, 50).SizeDelta(), Vec2(-150, -50));
    EXPECT_TRUE(
        Near({TransformEx::LocalPointToLocalPointInRectangle(inner, *top->rectTransform()), 0}, inner.LocalPosition()));

    const Vec3 position = inner.Position();
    EXPECT_TRUE(Near(TransformEx::SetParent(inner, nullptr, true, false, false).Position(), position));
    // The direction need not have length one. The second one runs along the usual up axis, where a
    // look rotation has no sideways axis to build on.
    for (const Vec3& way : {Vec3(1, 0, 0), Vec3(0, 1, 0)}) {
        EXPECT_TRUE(Near(TransformEx::LookDirection(inner, way * 5.0f).Rotation() * Vec3(0, 0, 1), way));
    }
    // Under a flattened parent the flat axis keeps its own scale, and none becomes infinite.
    const auto flat = Make("Flat: {scale: [0, 3, 1], children: {In: {}}}");
    EXPECT_EQ(TransformEx::SetWorldScale(flat->Child(0)->transform(), Vec3(6)).LocalScale(), Vec3(1, 2, 6));
}

TEST_F(Items, ImagesButtonsAndThePointer) {
    const auto item =
        Make("Screen: {anchor: fill, Canvas: {}, children: {B: {size: 100, Image: {}, Button: {}}}}")->Child(0);
    Image& image = *item->GetComponent<Image>();
    // A total of 0 counts as full instead of dividing by zero, and a negative amount is held at 0.
    EXPECT_EQ(ImageEx::SetFillAmount(image, 5, 0).FillAmount(), 1);
    EXPECT_EQ(ImageEx::SetFillAmount(image, -1, 10).FillAmount(), 0);
    EXPECT_EQ(ImageEx::ToUint({1, 2, 3, 0xF4}), 0xF4030201);
    EXPECT_EQ(ImageEx::ToColor32(0xF4030201), (Color32{1, 2, 3, 0xF4}));

    Pixels pixels(2, 1);
    pixels.Row(0)[0] = {255, 0, 0, 255};
    const auto sprite = Sprite::Create(std::make_shared<Texture>(pixels));
    // The second pixel is transparent: it does not darken the sprite's average, but it halves the
    // alpha of the texture's.
    EXPECT_EQ(ImageEx::GetAverageColor(sprite.get()), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ImageEx::GetAverageColor(sprite->texture.get()).a, 0.5f);

    const auto button = ButtonEx::SetInteractable(item->GetComponent<Button>(), false);
    EXPECT_EQ(item->GetComponent<CanvasGroup>()->alpha, button->disabledColor.a);

    Input::Feed::MouseMove({640, 360});
    Frames::Step();
    const PointerEvent event = EventSystemEx::GetEventData({.position = {600, 360}});
    // The delta leads from the given point to the mouse, 640 - 600 = 40, and needs the frame
    // stepped above to take in the move.
    EXPECT_EQ(event.delta, Vec2(40, 0));
    EXPECT_TRUE(event.hit.item == item);
}

}  // namespace
