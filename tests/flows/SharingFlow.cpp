/*
 * Checks what the game hands to the phone when the player shares something: the intents for texts,
 * the invitation, the rating and screenshots, and the links opened for help and mail. Nothing is
 * sent for real, since the phone records the intents and the flow the opened links, and both are
 * compared in the order of the calls.
 */
#include "app/root/Core.h"
#include "app/sharing/ScreenShotShare.h"
#include "app/sharing/SocialAndSharing.h"
#include "engine/core/Screen.h"
#include "engine/platform/Folder.h"
#include "protocol/session/Network.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace testing;

FLOW(Sharing, HandsTextsAndLinksToThePhone) {
    SignIn();
    SocialAndSharing::ShareText("Untitled", "");
    gui().InviteSocialFriends();
    SocialAndSharing::RateUs();
    const auto intents = phone().StartedIntents();
    ASSERT_EQ(intents.size(), 3);
    // The whole map is compared, so an empty second argument must not add an extra of its own.
    EXPECT_THAT(intents[0].extras, ElementsAre(Pair("EXTRA_TEXT", "Untitled")));
    EXPECT_EQ(intents[1].extras.at("EXTRA_TEXT"), Text(101052, "Rostam") + "\n" + Network::SocialLink.Get());
    EXPECT_EQ(intents[2].action + " " + intents[2].data, "ACTION_VIEW myket://comment?id=com.lumo.tarvelund");

    Network::FeedbackLink.Set("https://help.example/");
    Network::FeedbackEmail.Set("help@example.org");
    SocialAndSharing::SendEmail("a & b");
    // The body is encoded whole: "a & b" becomes a%20%26%20b. A bare & would end the body and
    // begin another field of the address.
    EXPECT_THAT(openedLinks, ElementsAre("https://help.example/", AllOf(StartsWith("mailto:help@example.org?subject="),
                                                                        HasSubstr("&body=Rostam%0A" + Core::DeviceId +
                                                                                  "%0Aa%20%26%20b%0A---"))));
}

FLOW(Sharing, NeverTakesAnOldScreenshotForTheNewOne) {
    SignIn();
    Screen::SetSize(160, 90);
    DataFolder().WriteText("sc1.png", "left by an earlier run");
    ScreenShotShare::CaptureAndShare();
    // The old file is gone before a single frame has passed, so whatever is found under that name
    // later is the new picture.
    EXPECT_FALSE(DataFolder().Exists("sc1.png"));
    Frames::Step(3);
    ScreenShotShare::CaptureAndShare();
    Frames::Step(3);

    const auto intents = phone().StartedIntents();
    ASSERT_EQ(intents.size(), 2);
    EXPECT_EQ(intents[1].extras.at("EXTRA_STREAM"), "file://" + ScreenShotShare::GetFileName(1));
    EXPECT_EQ(intents[1].type, "image/png");
    // The second capture writes to the first one's name again. The signature of a PNG shows that a
    // picture has taken the place of the text.
    EXPECT_THAT(DataFolder().ReadText("sc1.png").value(), StartsWith("\x89PNG"));
    EXPECT_FALSE(DataFolder().Exists("sc2.png"));
}

}  // namespace
}  // namespace Lumo::Tarvelund
