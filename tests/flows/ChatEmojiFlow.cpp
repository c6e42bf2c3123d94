#include "app/dialogs/MessageBoxManager.h"
#include "engine/render/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "social/friends/chat/Popup_FriendlyChat.h"
#include "tests/flows/FriendsFlow.h"
#include "tests/harness/Picture.h"
#include "tests/harness/Sight.h"

namespace Lumo::Tarvelund {
namespace {

// What a phone's keyboard offers beside the letters: emoji, which are drawn in their own colours, and symbols.
constexpr std::string_view Sample = "😀 🎉 ❤ 👍 ☺ ★ 6";

// The pixels of a part of the screen that are strongly coloured, as the emoji are and neither the parchment of a
// bubble nor its ink is.
int ColouredPixels(const Pixels& screen, const Rect& area) {
    int count = 0;
    for (int y = std::max(0, static_cast<int>(area.y)); y < std::min(screen.Height(), static_cast<int>(area.Max().y));
         ++y) {
        const auto row = screen.Row(y);
        for (int x = std::max(0, static_cast<int>(area.x));
             x < std::min(screen.Width(), static_cast<int>(area.Max().x)); ++x) {
            const Rgba pixel = row[x];
            count += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 120;
        }
    }
    return count;
}

BILINGUAL_FLOW_ON(FriendsFlow, Chat, ShowsEmojiInColourInABubbleAndInTheField) {
    SignIn();
    Other& sohrab = Befriended(isEnglish ? "Sohrab" : "سهراب");
    OpenFriends();
    Say(sohrab, isEnglish ? std::string(Sample) : "سلام " + std::string(Sample));
    OpenChat(isEnglish ? "Sohrab" : "سهراب");
    robot.WaitForText(Sample);
    robot.Fill("Popup_FriendlyChat/Message", std::string(Sample) + " 👍🏽");
    Picture("Popup_FriendlyChat_Emoji");

    const Pixels screen = Graphics::CaptureScreen();
    const auto bubble = gui().CurrentPopup()->GetComponentsInChildren<UIFriendlyChatItem>().at(0);
    const Rect body = tests::Sight::Of(*robot.Find(bubble->sceneItem().Find("Bubble/Body"))).area;
    const Rect field = tests::Sight::Of(*robot.Find("Popup_FriendlyChat/Message")).area;
    // Five emoji, which colour some 1,700 pixels of the bubble and more of the field; tinted with the ink, none.
    EXPECT_GT(ColouredPixels(screen, body), 1000) << "in the bubble";
    EXPECT_GT(ColouredPixels(screen, field), 1000) << "in the field";
    // A line without a Persian letter reads from the left, as it was typed.
    if (isEnglish) EXPECT_EQ(robot.TextOf(bubble->sceneItem().Find("Bubble/Body")), Sample);
    EXPECT_EQ(robot.Find("Popup_FriendlyChat/Message")->GetComponent<InputField>()->Text(),
              std::string(Sample) + " 👍🏽");
}

// A line that mixes Latin and Persian reads as it was typed in either interface: from the side of its first letter,
// with its digits as typed in the English one. So does a name.
BILINGUAL_FLOW_ON(FriendsFlow, Chat, ShowsAMixedLineAsTypedInABubbleAndInTheField) {
    SignIn();
    Other& sohrab = Befriended("Sohrab سهراب");
    OpenFriends();
    const std::string salam = Base::PersianText("سلام", true);
    const std::string sohrabShaped = Base::PersianText("سهراب", true);
    EXPECT_TRUE(robot.Sees("Sohrab " + sohrabShaped));
    Say(sohrab, "yz abc سلام 456");
    OpenChat("Sohrab سهراب");
    const std::string digits = isEnglish ? "456" : "۴۵۶";
    // Digits after Persian letters belong to their run, as Unicode has it.
    robot.WaitForText("yz abc " + digits + " " + salam);
    const auto bubble = gui().CurrentPopup()->GetComponentsInChildren<UIFriendlyChatItem>().at(0);
    EXPECT_EQ(robot.TextOf(bubble->sceneItem().Find("Bubble/Body")), "yz abc " + digits + " " + salam);
    robot.Fill("Popup_FriendlyChat/Message", "abc سلام 12");
    const std::string field = robot.TextOf("Popup_FriendlyChat/Message");
    EXPECT_TRUE(support::Contains(field, std::string("abc ") + (isEnglish ? "12" : "۱۲") + " " + salam)) << field;
    Picture("Popup_FriendlyChat_Mixed");

    // A field whose text a copy of its label shows: the copy shows it as the field lays it out, where its caret goes.
    robot.Back();
    MessageBoxManager::ShowInputBox(0, "", true, {}, 600, 300);
    robot.Fill("Popup_InputBox/Input", "abc سلام 12");
    robot.PressKey(Input::Key::Home);
    robot.PressKey(Input::Key::Right, true);
    Picture("Popup_InputBox_Mixed");
    const auto input = robot.Find("Popup_InputBox/Input")->GetComponent<InputField>();
    int copies = 0;
    for (const auto& label : input->label->sceneItem().Parent()->GetComponentsInChildren<Label>(true)) {
        if (label == input->label || label->sceneItem().Name() != input->label->sceneItem().Name()) continue;
        EXPECT_EQ(label->Text(), input->label->Text());
        ++copies;
    }
    EXPECT_EQ(copies, 1);
}

// The pictures that a label draws from the emoji font.
int EmojiPictures(SceneItem& item) {
    int count = 0;
    for (const TextLayout::Drawn& drawn : item.GetComponent<Label>()->CurrentLayout().Glyphs()) {
        count += drawn.glyph.font->Coloured();
    }
    return count;
}

// A flag, a skin tone, a family joined from three faces and a keycap are each one picture, in the friend's name, in
// the bubble and in the field, whichever way the line around them reads.
BILINGUAL_FLOW_ON(FriendsFlow, Chat, ShowsEachEmojiSequenceAsOnePicture) {
    constexpr std::string_view Sequences = "🇮🇷 👍🏽 👨‍👩‍👧 1️⃣";
    const std::string name = std::string(isEnglish ? "Sohrab" : "سهراب") + " 🇮🇷";
    SignIn();
    Other& sohrab = Befriended(name);
    OpenFriends();
    Say(sohrab, isEnglish ? std::string(Sequences) : "سلام " + std::string(Sequences));
    OpenChat(name);
    robot.WaitForText(Sequences);
    robot.Fill("Popup_FriendlyChat/Message", std::string(Sequences));
    Picture("Popup_FriendlyChat_EmojiSequences");

    const auto bubble = gui().CurrentPopup()->GetComponentsInChildren<UIFriendlyChatItem>().at(0);
    EXPECT_EQ(EmojiPictures(*robot.Find(bubble->sceneItem().Find("Bubble/Body"))), 4) << "in the bubble";
    const auto field = robot.Find("Popup_FriendlyChat/Message")->GetComponent<InputField>();
    EXPECT_EQ(EmojiPictures(field->label->sceneItem()), 4) << "in the field";
    int inNames = 0;
    for (const auto& label : gui().CurrentPopup()->GetComponentsInChildren<Label>()) {
        // The friend's name, wherever it shows, and not the lines that hold all four.
        const std::string& text = label->Text();
        if (text.find("🇮🇷") == std::string::npos || text.find("👍🏽") != std::string::npos) continue;
        inNames += 1;
        EXPECT_EQ(EmojiPictures(label->sceneItem()), 1) << text;
    }
    EXPECT_GT(inNames, 0) << "the name shows";
}

}  // namespace
}  // namespace Lumo::Tarvelund
