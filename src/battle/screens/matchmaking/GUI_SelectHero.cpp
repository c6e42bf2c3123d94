/*
 * Runs the choice of a hero from a static Configuration, which is filled before the page starts or
 * by Setup. A pick goes to the player's data and redraws the page. GoToNextPage sends the choice
 * to the server, and the reply decides what follows: the curtain closes and the battle action
 * runs, the camp opens, or the page closes. The action itself belongs to whoever configured the
 * page.
 */
#include "battle/screens/matchmaking/GUI_SelectHero.h"

#include "app/content/HeroManager.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/hints/Popup_Help.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "battle/screens/matchmaking/GUI_FindOpponent.h"
#include "battle/screens/matchmaking/Popup_UnlockHero.h"
#include "battle/screens/matchmaking/UIScoreShield.h"
#include "battle/screens/matchmaking/UISelectHeroFace.h"
#include "battle/screens/matchmaking/UISelectHeroInfo.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "meta/collection/GUI_Camp.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int findingOpponentText = 101700;

// The children of a hero's button.
enum HeroButtonPart { SelectionMarker, LockOverlay, UnlockMarker };

// The battle action of a ranked setup. It reads the shield's switch when the match is requested,
// not when the page is configured, so the player's last touch counts.
void FindRankedMatch(GameModeType gameMode) {
    Game::matchType = MatchType::Challenge;
    Game::gameModeType = gameMode;
    Base::network().ReadyToPlay(UIScoreShield::Enabled(), gameMode);
    GUI_FindOpponent::Open(findingOpponentText);
}

}  // namespace

DESCRIBE_COMPONENT(GUI_SelectHero, GUI_Page) {
    FIELDS(heroFace, heroInfo, scoreShield, heros);
    OPERATIONS(OnSelectHero, DisplayHeroInfo, OnGoToCamp, GoToNextPage);
}

GUI_SelectHero::Configuration GUI_SelectHero::configuration;

void GUI_SelectHero::SetupStatics(Configuration value) {
    // The configuration has to be stored first, because SetupSelectedHero checks the hero against
    // the list in it.
    configuration = std::move(value);
    SetupSelectedHero(configuration.selectedHero);
}

Ref<GUI_SelectHero> GUI_SelectHero::Setup(Configuration value) {
    SetupStatics(std::move(value));
    OnSelectHero(configuration.selectedHero);
    return this;
}

void GUI_SelectHero::SetupRanked(GameModeType gameMode) {
    SetupStatics({
        .selectableHeros = game().player.UnlockedHeros(),
        .selectedHero = game().player.CurrentHero(),
        .enableCampButton = true,
        .enableShieldButton = true,
        .enableUnlockHeroButton = true,
        .callbackOnBattleClick = [gameMode] { FindRankedMatch(gameMode); },
        .callbackOnLockedHeroClick = [](HeroType hero) { guiManager().OpenPopup<Popup_UnlockHero>()->Setup(hero); },
    });
}

void GUI_SelectHero::SetupSelectedHero(HeroType currentHero) {
    const auto& selectable = configuration.selectableHeros;
    // With an empty list the given hero stands, as there is no first one to take. If only Hunter
    // can be selected, any other hero becomes Hunter.
    configuration.selectedHero = IsSelectable(currentHero) || selectable.empty() ? currentHero : selectable.front();
}

bool GUI_SelectHero::IsSelectable(HeroType heroType) {
    return std::ranges::count(configuration.selectableHeros, heroType) > 0;
}

void GUI_SelectHero::OnStart() {
    StartRoutine(Start());
}

Routine GUI_SelectHero::Start() {
    Game::SetShowLoader(false);
    scoreShield->SetVisible(configuration.enableShieldButton);
    // OnSelectHero redraws only when it accepts the hero. For one that is unavailable or locked,
    // this is the only drawing the page gets.
    Redraw();
    OnSelectHero(configuration.selectedHero);
    co_await Seconds(Game::Door().Open(0));

    // The hints wait until the curtain has opened, and give way to a popup that is already there.
    // At most one of them is shown, the unlocked hero before the first loss.
    if (guiManager().CurrentPopup()) co_return;
    if (UIHelpHeroInfo::heroIndex > 0) {
        Popup_Help::Display(Popup_Help::Topics::HeroUnlocked);
    } else if (game().player.lossLastMatch) {
        MessageBoxManager::ShowHintOnce(DialogType::Dialog_AfterFirstLoss);
    }
}

void GUI_SelectHero::DisplayHeroInfo() {
    for (size_t i = 0; i < heros.size(); ++i) {
        // Hero types start at 1 and the buttons at 0, so heros[0] shows type 1.
        const auto hero = static_cast<HeroType>(i + 1);
        const bool isOffered = ConstantVariables::IsHeroAvailable(hero);
        const bool isUsable = isOffered && IsSelectable(hero);
        Image& button = *heros[i];
        button.sprite = HeroManager::GetHeroImage(hero, game().player.GetHeroFace(hero));
        button.color = Colors::White.WithAlpha(isUsable ? 1 : 0.1f);

        const SceneItem& parts = button.sceneItem();
        parts.Child(SelectionMarker)->SetActive(hero == game().player.CurrentHero());
        parts.Child(LockOverlay)->SetActive(!isUsable);
        // A hero that is not offered at all is locked without this marker, since there is no way
        // to unlock it here. One that is offered but not selectable gets both, if the
        // configuration allows it.
        parts.Child(UnlockMarker)->SetActive(!isUsable && isOffered && configuration.enableUnlockHeroButton);
    }
}

void GUI_SelectHero::Redraw() {
    DisplayHeroInfo();
    heroFace->DisplayHeroInfo();
    heroInfo->DisplayHeroInfo();
}

void GUI_SelectHero::OnSelectHero(HeroType heroType) {
    // A hero that is not offered does nothing when touched. It does not even reach the callback
    // for locked heroes.
    if (!ConstantVariables::IsHeroAvailable(heroType)) return;
    if (IsSelectable(heroType)) {
        configuration.selectedHero = heroType;
        game().player.SetCurrentHero(heroType);
        Redraw();
    } else if (const auto onLockedHero = configuration.callbackOnLockedHeroClick) {
        onLockedHero(heroType);
    }
}

void GUI_SelectHero::OnGoToCamp() {
    if (configuration.enableCampButton) {
        GUI_Camp::SelectableHeros = configuration.selectableHeros;
        guiManager().OpenPage<GUI_Camp>();
    } else if (const auto onDisabledCamp = configuration.callbackOnDisabledCampClick) {
        onDisabledCamp();
    }
}

void GUI_SelectHero::GoToNextPage() {
    Game::SetShowLoader(true);
    // The page may be gone by the time the reply comes, so the lambda holds a Ref and tests it.
    // The indicator is switched off before that test, or it would stay on after the page has
    // closed.
    auto onReply = [page = Ref(this)](NetRequest& request, const ParseResult& reply) {
        // What follows a success holds the indicator on its own.
        Game::SetShowLoader(false);
        if (page) page->OnPresetAnswered(reply.ErrorType);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    const Player& player = game().player;
    network().SelectPresetForPlaying(player.CurrentHero(), configuration.enableCampButton ? 1 : 0,
                                     player.CurrentHeroFace(), player.CurrCardFrame(), {Id(), "SetPreset", onReply});
}

void GUI_SelectHero::OnPresetAnswered(std::optional<Error> error) {
    // An empty error does not equal NoError, so a reply without a code ends in the last branch and
    // closes the page.
    if (error == Error::NoError) {
        StartRoutine(EnterBattle());
    } else if (error == Error::InvalidPresetCount && configuration.enableCampButton) {
        GoToCamp();
    } else {
        // This calls the base class directly, so neither an open face panel nor callbackOnBack can
        // hold the page back.
        GUI_Page::Back();
    }
}

Routine GUI_SelectHero::EnterBattle() {
    {
        // The inner block limits how long this object lives: it lasts while the curtain closes and
        // is gone before the battle action runs.
        const Game::Busy busy;
        co_await Seconds(Game::Door().Close());
    }
    game().opponent.SetNickName("");
    // A copy, since the action may configure the page anew.
    if (const auto onBattle = configuration.callbackOnBattleClick) {
        onBattle();
    } else {
        GUI_Page::Back();
    }
}

void GUI_SelectHero::Back() {
    // An open face panel takes the first press, and only the next one concerns the page.
    if (heroFace->IsOpen()) return heroFace->Close();
    if (Game::IsInTicketLeagueMode()) Game::LoadMenu("GUI_TicketLeague");
    const auto mayClose = configuration.callbackOnBack;
    // Without a callback the page closes. A callback that gives false keeps it open.
    if (!mayClose || mayClose()) GUI_Page::Back();
}

}  // namespace Lumo::Tarvelund
