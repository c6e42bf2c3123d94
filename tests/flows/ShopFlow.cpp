/*
 * Goes through the shop as a player does, from the stalls and their previews to purchases, videos,
 * codes and timed offers. Most flows note the balance, act through the robot, and then compare the
 * balance, the tiles and the recorded requests. Replies are delayed or refused beforehand to check
 * what happens when the player presses again or leaves too early. The layout is measured in screen
 * coordinates, where y grows upwards. ShopItemManager holds the catalogue for all of it, and the
 * tiles are built anew when it changes, so a reference to a tile may not outlive a purchase.
 */
#include "tests/flows/ShopFlow.h"

#include "app/content/GameStringTable.h"
#include "app/dialogs/MessageBoxManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "meta/menu/UINotificon.h"
#include "meta/shop/popups/Popup_ShopPreview.h"
#include "meta/shop/popups/Popup_ShopReceivedItems.h"
#include "meta/shop/tiles/UIShopItemVideo.h"
#include "tests/flows/StruckPrice.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;

BILINGUAL_FLOW_ON(ShopFlow, Shop, SellsPacksAndSuppliesForStones) {
    SignIn(Enrich);
    const int stones = player().Stone();
    const int packs = player().CardPacks_1();
    EnterShop();
    Picture("GUI_Shop");

    robot.Press("Stalls/Packs");
    Picture("GUI_Shop-Packs");
    // The count of new packs holds while the stall is open and falls to 0 once it has been left,
    // together with the badge. The supplies, not yet visited, keep theirs.
    EXPECT_EQ(ShopItemManager::NewCardPackCount(), 4);
    PressTile("11");
    robot.WaitFor("Popup_ShopPreviewCardPack");
    Picture("Popup_ShopPreviewCardPack", 5);
    EXPECT_EQ(gui().CurrentPopup().As<Popup_ShopPreviewCardPack>()->packList.size(), 5);
    // The preview shows what was in the packs bought, so the price of 400 and the five packs are
    // already on the account here.
    EXPECT_EQ(player().Stone(), stones - 400);
    EXPECT_EQ(player().CardPacks_1(), packs + 5);
    robot.Press("Ok");
    robot.Back();
    EXPECT_EQ(ShopItemManager::NewCardPackCount(), 0);
    EXPECT_FALSE(robot.Find("Stalls/Packs/Badge"));
    EXPECT_TRUE(robot.Find("Stalls/Resources/Badge"));

    robot.Press("Stalls/Resources");
    Picture("GUI_Shop-Supplies");
    robot.ScrollTo(Tile("26"));
    const Vec2 place = robot.Reach(Tile("26"));
    // Kept to notice the rebuild: this reference turns false when the purchase brings a new
    // catalogue. Without that wait the tile would be looked up in the old strip, and its unchanged
    // place would prove nothing.
    const auto before = Tile("26");
    robot.Press(before);
    robot.WaitForText(Text(101062));
    robot.WaitUntil([&] { return !before; }, "the new catalogue");
    // The 400 for the packs and 105 for this tile.
    EXPECT_EQ(player().Stone(), stones - 505);
    EXPECT_NEAR(robot.Reach(Tile("26")).x, place.x, 1) << "The strip keeps its place";
    // What is paid for in stones must not go through the phone's billing.
    EXPECT_THAT(phone().Calls("Billing.purchase"), testing::IsEmpty());

    robot.Back();
    robot.Back();
    WaitForPage("GUI_MainMenu");
}

BILINGUAL_FLOW_ON(ShopFlow, Shop, PreviewsLooksBeforeTheyAreBought) {
    SignIn(Enrich);
    EnterShop("Stickers");
    Picture("GUI_Shop-Stickers");
    PressTile("31");
    Picture("Popup_ShopPreviewSticker");
    robot.Press("Popup_ShopPreviewSticker/Buy");
    robot.WaitFor("Popup_ShopReceivedItems");
    robot.Press("Ok");
    // The same tile now says that it is owned, and its preview opens without a button to buy it
    // again.
    EXPECT_TRUE(robot.Sees(Text(201011), Tile("31")));
    PressTile("31");
    EXPECT_FALSE(robot.Find("Popup_ShopPreviewSticker/Buy"));
    robot.Back();
    robot.Back();

    robot.Press("Stalls/CardBacks");
    Picture("GUI_Shop-CardBacks");
    PressTile("41");
    Picture("Popup_ShopPreviewCardBack");
    const auto preview = gui().CurrentPopup().As<Popup_ShopPreviewCardBack>();
    // The turn about the upright axis, which is the one that a sideways drag changes.
    const auto turnOf = [](Ref<SceneItem> card) { return card->transform().EulerAngles().y; };
    const float left = turnOf(preview->leftObject), right = turnOf(preview->rightObject);
    robot.PutDown(Screen::Size() * Vec2(0.3f, 0.5f));
    // From 0.3 to 0.36 of the width, all of it on the left half, so the left card has to turn by
    // more than 10 degrees and the right one by nothing at all.
    robot.MoveTo(Screen::Size() * Vec2(0.36f, 0.5f));
    robot.Lift();
    EXPECT_GT(std::abs(turnOf(preview->leftObject) - left), 10);
    EXPECT_EQ(turnOf(preview->rightObject), right);
    robot.Back();
    robot.Back();

    robot.Press("Stalls/Heroes");
    Picture("GUI_Shop-Heroes");
    PressTile("61");
    Picture("Popup_ShopPreviewHeroPic");
    robot.Back();
    EXPECT_TRUE(robot.Sees(Text(101618), Tile("62")));
    PressTile("62");
    // This one can be looked at but not bought: a message says why, and after it is closed the
    // button stays blocked. The single purchase that the server has seen is the sticker from
    // above.
    robot.WaitForText(Text(101617));
    robot.Back();
    EXPECT_NE(robot.Obstacle("Popup_ShopPreviewHeroPic/Buy"), "");
    EXPECT_EQ(server.Requests(ProcessCode::BuyMarketItem).size(), 1);
}

BILINGUAL_FLOW_ON(ShopFlow, Shop, GivesThingsForFreeForAVideoAndForACode) {
    SignIn();
    const int stones = player().Stone();
    EnterShop("Free");
    PressTile("1");
    robot.WaitUntil([&] { return robot.Find("Tiles/OpensIn") != nullptr; }, "the gift to lock");
    EXPECT_EQ(player().Stone(), stones + 15);
    Picture("GUI_Shop-Free", 5);
    // A press on the locked gift must not reach the server, so the count of purchases stays at 1.
    // Four hours later the lock goes by itself while the stall is open.
    PressTile("1");
    EXPECT_EQ(server.Requests(ProcessCode::BuyMarketItem).size(), 1);
    SkipTime(4h);
    robot.WaitUntilGone("Tiles/OpensIn");
    EXPECT_FALSE(Game::ShowLoader());

    robot.ScrollTo("Tiles/Video/Button");
    robot.Press("Tiles/Video/Button");
    // The gift's 15 and 5 for the video.
    robot.WaitUntil([&] { return player().Stone() == stones + 20; }, "the video's stones");
    robot.WaitForText(Text(101046, 10));
    EXPECT_FALSE(UINotificon::AdvertisementExist());

    robot.ScrollTo("Tiles/GiftCode/Button");
    robot.Press("Tiles/GiftCode/Button");
    robot.Fill("Popup_ShopSendGiftCode/Code", "TARVEL");
    // The code is still incomplete, and the button does not let it go.
    EXPECT_NE(robot.Obstacle("Send"), "");
    // An unknown code, a good one worth 100, and the same one again, which is refused the second
    // time. Each answer is awaited before the next code is typed, so no reply can be taken for
    // that of another.
    for (const auto& [code, answer] :
         {std::pair{"NOSUCHCODE", Text(101205)}, {"TARVELUND", Text(101204, 100)}, {"TARVELUND", Text(101206)}}) {
        robot.Fill("Popup_ShopSendGiftCode/Code", code);
        robot.Press("Send");
        robot.WaitUntil([&] { return robot.Sees(answer, "Popup_ShopSendGiftCode/Result"); }, answer);
    }
    Picture("Popup_ShopSendGiftCode", 5);
    EXPECT_EQ(player().Stone(), stones + 120);

    // Only the last of these is a command. The setting is checked before each entry, so it must
    // still be 0 after the one in the wrong case, the one without a number and the one whose
    // number is a letter. The 3 then shows up in the next request for the catalogue, "1#3".
    for (const char* command : {"cmdABTest 2", "CMDABTest", "CMDABTest x", "CMDABTest 3"}) {
        EXPECT_EQ(Settings::GetInt("ShopABTest"), 0);
        robot.Fill("Popup_ShopSendGiftCode/Code", command);
        robot.Press("Send");
    }
    robot.WaitUntil([] { return !ShopItemManager::IsDownloading; }, "the catalogue");
    EXPECT_EQ(server.Requests(ProcessCode::GetMarketPackages).back().payload, "1#3");
    // The three codes from above. None of the commands was sent to the server as a code.
    EXPECT_EQ(server.Requests(ProcessCode::GetRewardByCode).size(), 3);
}

// Return while the code is on its way sends it no second time, whose refusal would stand in place of the stones.
FLOW_ON(ShopFlow, Shop, TakesACodeOnceHoweverOftenReturnIsPressed) {
    SignIn();
    const int stones = player().Stone();
    EnterShop("Free");
    robot.ScrollTo("Tiles/GiftCode/Button");
    robot.Press("Tiles/GiftCode/Button");
    // The reply takes a second, so both presses of Return fall into the time in which the code is
    // on its way.
    server.DelayNext(ProcessCode::GetRewardByCode, 1s);
    robot.Fill("Popup_ShopSendGiftCode/Code", "TARVELUND");
    robot.PressKey(Input::Key::Enter);
    robot.PressKey(Input::Key::Enter);
    robot.WaitUntil([] { return !Game::ShowLoader(); }, "the answer");
    // Gives the reply to a second request, had one been sent, the time to arrive and replace the
    // first answer.
    Frames::StepSeconds(1);
    EXPECT_TRUE(robot.Sees(Text(101204, 100), "Popup_ShopSendGiftCode/Result"));
    EXPECT_EQ(server.Requests(ProcessCode::GetRewardByCode).size(), 1);
    EXPECT_EQ(player().Stone(), stones + 100);
}

BILINGUAL_FLOW_ON(ShopFlow, Shop, ExplainsEachStallOnTheFirstVisit) {
    SignIn();
    // Makes the shop's hints due again. The loop relies on their types lying next to each other in
    // DialogType, from Dialog_Shop to Dialog_Shop_Resrc; a type added between them is switched on
    // as well.
    for (int type = static_cast<int>(DialogType::Dialog_Shop); type <= static_cast<int>(DialogType::Dialog_Shop_Resrc);
         ++type)
        MessageBoxManager::GetDialogByType(static_cast<DialogType>(type))->SetCanShow(true);
    // A hint is closed before the next is awaited, so the ids have to be read in the order in
    // which they appear.
    const auto read = [&](int id) {
        robot.WaitForText(Text(id));
        Picture("Hint_Shop_" + std::to_string(id));
        robot.Press("GuideHint/Ok");
    };
    EnterShop();
    read(103630);
    // Only the packs have two hints, one after the other. The map visits the stalls by name and
    // not in the order written here, which is fine because each hint belongs to its own stall.
    const std::map<std::string, std::vector<int>> stalls{{"Free", {103631}},      {"Packs", {103633, 103634}},
                                                         {"Resources", {103637}}, {"Stickers", {103636}},
                                                         {"CardBacks", {103632}}, {"Heroes", {103635}}};
    for (const auto& [stall, hints] : stalls) {
        robot.Press("Stalls/" + stall);
        for (const int id : hints) read(id);
        robot.Back();
    }
}

FLOW_ON(ShopFlow, Shop, StartsTheSeriesOfVideosOverBeforeItsLargestReward) {
    SignIn();
    // Has to be set before the shop opens, since entering it is what puts the index back to 0.
    UIShopItemVideo::Index.Set(7);
    EnterShop("Free");
    EXPECT_EQ(UIShopItemVideo::Index.Get(), 0);
}

FLOW_ON(ShopFlow, Shop, BuildsEachTileOnceAndAFewInAFrameWhenOpenedDuringADownload) {
    SignIn();
    // The download outlasts the opening of the shop, so the page is there first and its tiles have
    // to come later.
    server.DelayNext(ProcessCode::GetMarketPackages, 3s);
    ShopItemManager::RequestPackagesFromServer(false);
    robot.Press("GUI_MainMenu/Shop");
    robot.WaitUntil([] { return GUI_Shop::Instance() && Game::ShowLoader(); }, "the shop to wait");

    size_t built = 0;
    // The frames have to last for the delayed reply and for building the tiles. If they ran out
    // early, the count at the end would be too small.
    for (int frame = 0; frame < 400; ++frame) {
        Frames::Step();
        const size_t now = GUI_Shop::Instance()->GetComponentsInChildren<UIShopItem>(true).size();
        // The exchange stores the new count and returns the last one, so each frame may add two
        // tiles at most: after 4, 6 passes and 7 does not. Hidden tiles are counted too.
        EXPECT_LE(now, std::exchange(built, now) + 2);
    }
    const auto hasTile = [](const ShopPackage& package) { return package->Group < MarketPackageGroup::Bundle; };
    // A tile built twice would make this count too large. Packages from the group Bundle onwards
    // have no tile in the stalls.
    EXPECT_EQ(built, std::ranges::count_if(ShopItemManager::Packages(), hasTile));
    EXPECT_FALSE(Game::ShowLoader());
}

// Where a tile's text lies on the screen, and how large its letters are there.
struct PlacedText {
    // The label's whole rectangle, which can be larger than the text in it.
    Rect box;
    Rect line;  // Around its lines.
    // The size of the font as it appears on the screen, not as the label has it.
    float letters = 0;
};

// Gives nothing for an item that is hidden, has no label or has no text, so callers can skip it.
// Otherwise the layout's own units are brought to the screen by the ratio of the two heights: a
// label 60 high that covers 90 has a scale of 1.5, and its letters of size 20 measure 30. One
// scale serves both directions, so the label must not be stretched.
std::optional<PlacedText> Place(const SceneItem& item) {
    const auto label = item.GetComponent<Label>();
    if (!item.ActiveInHierarchy() || !label || label->Text().empty()) return std::nullopt;
    const Rect box = ScreenRectOf(*item.rectTransform());
    const float scale = box.height / item.rectTransform()->LocalRect().height;
    const Rect bounds = label->CurrentLayout().Bounds();
    // The bounds of the layout are measured from the lower left corner of the label, so they are
    // scaled and added to that corner.
    return PlacedText{box, Rect::FromCorners(box.Min() + bounds.Min() * scale, box.Min() + bounds.Max() * scale),
                      label->FontSize() * scale};
}

// What lies on a tile's parchment, between the ribbon of its name and the plate of its price, keeps a quarter of its
// letters' size clear of them and of each other. A price that is struck out is struck from one end to the other; what
// the stroke leaves of its letters is seen on the screen (ExpectStruckOutWhole).
void ExpectTheParchmentWhole(const SceneItem& button) {
    const std::string tile =
        button.Parent()->Name() + " " + std::string(button.Parent()->GetComponent<UIShopItem>()->marketData->PackageId);
    const float ribbonFoot = ScreenRectOf(*button.Find("Niche/Name")->rectTransform()).Min().y;
    // A tile has two plates and shows one of them. The lower limit has to come from the one that
    // is seen.
    const auto plate = button.Find("Open")->ActiveInHierarchy() ? button.Find("Open") : button.Find("Locked");
    const float plateTop = ScreenRectOf(*plate->rectTransform()).Max().y;
    const Rect niche = ScreenRectOf(*button.Find("Niche")->rectTransform());
    // The lower edge of whatever was last met on the way down. With a ribbon that ends at 300 and
    // letters of 20, the room is 5 and the description must end below 295. If its foot is at 250,
    // that becomes the limit for the old price. A text that is missing leaves the limit where it
    // was.
    float above = ribbonFoot;
    for (const char* name : {"About", "OldPrice"}) {
        const auto item = button.Find(name);
        const auto placed = item ? Place(*item) : std::nullopt;
        if (!placed) continue;
        const float room = placed->letters / 4;
        EXPECT_LE(placed->line.Max().y, above - room)
            << tile << ": " << name << " is squeezed against what is above it";
        EXPECT_GE(placed->line.Min().y, plateTop + room) << tile << ": " << name << " is squeezed against its price";
        // Sideways the label's rectangle is compared and not its lines, so a longer text has no
        // room outside the niche either.
        EXPECT_GE(placed->box.Min().x, niche.Min().x) << tile << ": " << name;
        EXPECT_LE(placed->box.Max().x, niche.Max().x) << tile << ": " << name;
        above = placed->line.Min().y;

        const auto stroke = item->Find("Stroke");
        if (!stroke || !stroke->ActiveInHierarchy()) continue;
        const Rect struck = ScreenRectOf(*stroke->rectTransform());
        EXPECT_LE(struck.Min().x, placed->line.Min().x) << tile << ": the stroke leaves a part of " << name;
        EXPECT_GE(struck.Max().x, placed->line.Max().x) << tile << ": the stroke leaves a part of " << name;
    }
}

BILINGUAL_FLOW_ON(ShopFlow, Shop, ShowsEveryPriceAndDescriptionWhole) {
    SignIn(Enrich);
    EnterShop();
    // Counts the prices whose stroke was really examined. Without it the flow would pass even if
    // it found no discount at all.
    int struck = 0;
    for (const char* stall : {"Free", "Packs", "Resources", "Stickers", "CardBacks", "Heroes"}) {
        robot.Press(std::string("Stalls/") + stall);
        // All three are needed: the tiles could be those of an older catalogue during a download,
        // belong to the page being left during a switch, or not be there yet.
        robot.WaitUntil(
            [] {
                return !ShopItemManager::IsDownloading && !gui().IsSwitching() &&
                       !GUI_Shop::Instance()->GetComponentsInChildren<UIShopItem>().empty();
            },
            std::string("the tiles of ") + stall);
        Frames::StepSeconds(1);
        for (const auto tile : GUI_Shop::Instance()->GetComponentsInChildren<UIShopItem>()) {
            const auto button = tile->sceneItem().Find("Button");
            // Tiles that are laid out without a niche for the name have nothing to measure here.
            if (!button || !button->Find("Niche/Name")) continue;
            ExpectTheParchmentWhole(*button);
            // The stroke can lie on either of the two labels, depending on the tile, so both are
            // looked at.
            for (const char* name : {"OldPrice", "Price"}) {
                const auto price = button->Find(name);
                const auto stroke = price ? price->Find("Stroke") : nullptr;
                if (!stroke || !stroke->ActiveInHierarchy() || price->GetComponent<Label>()->Text().empty()) continue;
                // The stroke is judged by what is on the screen, so the tile has to be scrolled
                // into view first.
                robot.ScrollTo(button);
                ExpectStruckOutWhole(*price, std::string(stall) + " " + std::string(tile->marketData->PackageId));
                ++struck;
            }
        }
        robot.Back();
    }
    EXPECT_EQ(struck, 7) << "The stand-in's shop has seven discounted packages";
}

FLOW_ON(ShopFlow, Shop, OpensWithEmptyStallsWhenTheListIsRefused) {
    // Arranged before the sign-in, so that the client's first request for the list is the one
    // refused, whenever it goes out.
    server.FailNext(ProcessCode::GetMarketPackages, Error::ProcessError);
    SignIn();
    EnterShop("Packs");
    robot.WaitForText(Text(201010));

    server.FailNext(ProcessCode::GetMarketPackages, Error::ProcessError);
    // A refusal during a later request has to end the download as well, both its flag and the busy
    // indicator, or the shop would wait for good.
    ShopItemManager::RequestPackagesFromServer(true);
    robot.WaitUntil([] { return !Game::ShowLoader(); }, "the busy indicator to go");
    EXPECT_FALSE(ShopItemManager::IsDownloading);
}

FLOW_ON(ShopFlow, Shop, LosesNothingWhenItIsLeftBeforeAReply) {
    SignIn(Enrich);
    // The steps up to the moment when the request goes out. They are kept apart from leaving, so
    // that every case below can be left in the same way.
    const auto redeem = [&] {
        robot.ScrollTo("Tiles/GiftCode/Button");
        robot.Press("Tiles/GiftCode/Button");
        robot.Fill("Popup_ShopSendGiftCode/Code", "TARVELUND");
        robot.Press("Send");
    };
    const auto watch = [&] {
        robot.ScrollTo("Tiles/Video/Button");
        robot.Press("Tiles/Video/Button");
    };
    // The main menu hides the busy indicator as it starts: a popup left for its page shows whether the reply does.
    const struct {
        const char* stall;
        ProcessCode request;
        std::function<void()> ask;
        int gain;
        bool leavesThePage;
    } cases[] = {
        {"Resources", ProcessCode::BuyMarketItem, [&] { PressTile("23"); }, -120, true},
        {"Free", ProcessCode::GetRewardByCode, redeem, 100, false},
        {"Free", ProcessCode::TapSellPurchase, watch, 5, true},
    };
    for (const auto& [stall, request, ask, gain, leavesThePage] : cases) {
        // Counted from the balance of the moment, because every case starts from what the one
        // before it has left.
        const int expected = player().Stone() + gain;
        EnterShop(stall);
        server.DelayNext(request, 4s);
        ask();
        // Leaving earlier could stop the request from being sent at all. This wait works because
        // each case has a kind of request of its own; with a repeated kind, the earlier one would
        // end it at once.
        robot.WaitUntil([&] { return !server.Requests(request).empty(); }, "the request");
        gui().ClosePopup(true);
        if (leavesThePage) {
            gui().ClosePage();
            WaitForPage("GUI_MainMenu");
        }
        // The balance has not moved yet, so the reply really comes after the player has left. Then
        // the phone and the server have to agree on it.
        EXPECT_NE(player().Stone(), expected);
        robot.WaitUntil([&] { return player().Stone() == expected; }, "the balance");
        EXPECT_EQ(OnServer(Asset::Stone_0), expected);
        EXPECT_FALSE(Game::ShowLoader());
        // In this case the page was kept open to watch the busy indicator. It is closed now, since
        // the next case enters the shop from the menu.
        if (!leavesThePage) gui().ClosePage();
        WaitForPage("GUI_MainMenu");
    }
}

BILINGUAL_FLOW_ON(ShopFlow, Offers, OpenByThemselvesOnceAndThenFromTheMenu) {
    // Has to be set before the sign-in, because the offer opens by itself as soon as the menu is
    // there.
    showsOffers = true;
    SignIn(Enrich);
    const int stones = player().Stone();
    robot.WaitFor("Popup_ShopPopup");
    Picture("Popup_ShopPopup");
    ExpectStruckOutWhole(*robot.Find("Popup_ShopPopup/Context/Price"), "the timed offer");
    robot.Press("Popup_ShopPopup/Buy");
    robot.WaitFor("Popup_ShopReceivedItems");
    Picture("Popup_ShopReceivedItems", 4);
    EXPECT_TRUE(robot.Sees("1500", "Items/Item1"));
    EXPECT_EQ(player().Stone(), stones + 1500);
    robot.Press("Ok");

    // With the timed offer bought, the menu shows the next one, which opens only when it is
    // pressed.
    robot.WaitForText(Text(101092, 20));
    robot.Press("Offer/Special");
    Picture("Popup_ShopPopup-Stock");
    ExpectStruckOutWhole(*robot.Find("Popup_ShopPopup/Context/Price"), "the offer in stock");
    robot.Back();

    robot.Press("Offer/Starter");
    Picture("Popup_ShopStarterPack");
    for (const char* pack : {"First", "Second"}) {
        ExpectStruckOutWhole(*robot.Find(std::string("Two/") + pack + "/OldPrice"), std::string("the starter ") + pack);
    }
    const bool persian = GameStringTable::IsRtlMode();
    // The figure is written in the digits of the language, while the K behind it stays the same in
    // both.
    EXPECT_EQ(robot.TextOf("Two/Second/Items/Item[0]/Count"), persian ? Base::PersianText("1.2") + " K" : "1.2 K");
    robot.Press("Two/First/Buy");
    robot.WaitFor("Popup_ShopReceivedItems");
    robot.Press("Ok");
    // One of the two packs is bought, so the same button now leads to a popup with the other
    // alone.
    robot.Press("Offer/Starter");
    Picture("Popup_ShopStarterPack-One");
    // The offer runs out while its popup is open. The popup has to close by itself, and the button
    // on the menu has to go with it.
    SkipTime(7 * 24h);
    robot.WaitUntilGone("Popup_ShopStarterPack");
    robot.WaitUntilGone("Offer/Starter");
}

}  // namespace
}  // namespace Lumo::Tarvelund
