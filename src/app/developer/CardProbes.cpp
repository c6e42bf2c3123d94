// The workbench's two tools for cards: one plays their animations, the other previews changes to their texts.

#include "app/content/CardManager.h"
#include "app/content/GameStringTable.h"
#include "battle/board/Card.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "engine/debug/DebugGui.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/collection/UICard.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

// Has a button for each animation, which plays it on the first card of the scene.
class Test_Card : public Component {
public:
    // Read once, at the start; a later change creates no other card.
    std::string cardCode = "G111";
    Ref<Transform> sampleObject;  // The target, where one is needed.

private:
    // A button's caption and what it does. The lambdas capture nothing, so they convert to plain
    // function pointers and the table can be constexpr.
    struct Trial {
        std::string_view caption;
        void (*play)(CardAnimation& card, Vec3 target);
    };

    // The order here is the order of the buttons from top to bottom. Each entry receives the
    // target, and those that need none ignore it.
    static constexpr Trial trials[]{
        {"use magic", [](CardAnimation& card, Vec3) { card.UseMagic(); }},
        {"opponent use magic", [](CardAnimation& card, Vec3) { card.OpponentUseMagic(); }},
        {"attack", [](CardAnimation& card, Vec3 target) { card.Attack(target); }},
        {"opponent attack", [](CardAnimation& card, Vec3 target) { card.OpponentAttack(target); }},
        {"attackToKing", [](CardAnimation& card, Vec3 target) { card.AttackToKing(target); }},
        {"Opp Attack To King", [](CardAnimation& card, Vec3 target) { card.OpponentAttackToKing(target); }},
        {"Place card", [](CardAnimation& card, Vec3) { card.PlaceCard(0, 1); }},
        {"opp Place card", [](CardAnimation& card, Vec3) { card.OpponentPlaceCard(); }},
        {"Draw Card", [](CardAnimation& card, Vec3) { card.Draw(); }},
        {"Death Animation", [](CardAnimation& card, Vec3) { card.Die("Strike"); }},
        {"conquest card", [](CardAnimation& card, Vec3 target) { card.StartRoutine(card.ConquestCard(target)); }},
    };

    void OnStart() override {
        // The catalogue has to be read from the stored content before CreateCard can look up the
        // code.
        CardManager::Instance()->OnDownloadCompleted();
        CardManager::CreateCard(cardCode);
    }

    void OnFrame() override {
        for (float y = 45; const Trial& trial : trials) {
            // The exchange hands out the present height and moves on for the next button: 45, 80,
            // 115 and so on, which leaves 5 between buttons of height 30.
            const bool isPressed = DebugGui::Button({10, std::exchange(y, y + 35), 120, 30}, trial.caption);
            // The card is searched for only on a press, and without one in the scene the press
            // does nothing. The position of sampleObject is read for every trial, so it must be
            // set even for those that ignore the target.
            if (const auto card = isPressed ? Scene::FindFirst<Card>() : nullptr)
                trial.play(*card->Animation(), sampleObject->Position());
        }
    }
};

DESCRIBE_COMPONENT(Test_Card, Component) {
    FIELDS(cardCode, sampleObject);
}

// Shows one card with whatever its fields hold, and writes them back into the catalogue in memory.
class CardEditor : public Component {
public:
    // Chooses between the card of the board and that of the menus. Show reads it, so a switch
    // takes effect when a card is next shown.
    bool load3DCard = true;
    // Imposed on the whole game in every frame, so a language chosen elsewhere does not last while
    // the editor runs.
    GameStringTable::Language displayLanguage{};
    // The key of the record that OnFrame writes the other fields into. Show changes it together
    // with them, so that one card's values do not land in another's record.
    std::string code;
    // Not among the described FIELDS; it is taken from the record and written back as it was.
    BoardItemType cardType = BoardItemType::Null;
    int energy = 0;
    int health = 0;
    int damage = 0;
    std::string name_fa, name_en;
    std::string desc_fa, desc_en;  // "_" stands for a line feed.
    std::string keywordsHint;

    void Show(std::string cardCode);

private:
    void OnStart() override {
        CardManager::Instance()->OnDownloadCompleted();
        if (!code.empty()) Show(code);
    }
    void OnFrame() override;
    void WriteInto(CardManager::CardSpec& spec) const;

    // After a successful Show just one of these two is set, depending on load3DCard.
    Ref<Card> boardCard_;
    Ref<UICard> menuCard_;
};

DESCRIBE_COMPONENT(CardEditor, Component) {
    FIELDS(load3DCard, displayLanguage, code, energy, health, damage, name_fa, name_en, desc_fa, desc_en, keywordsHint);
    OPERATIONS(Show);
}

void CardEditor::Show(std::string cardCode) {
    // An unknown code leaves the present card and all fields as they are.
    const auto* spec = CardManager::GetSpecByCode(cardCode);
    if (!spec) return;
    // Both are checked, because load3DCard may have been switched since the last call.
    if (boardCard_) Destroy(boardCard_->sceneItem());
    if (menuCard_) Destroy(menuCard_->sceneItem());
    boardCard_ = load3DCard ? CardManager::CreateCard(cardCode) : nullptr;
    menuCard_ = load3DCard ? nullptr : CardManager::CreateUICard(cardCode)->AddToContainer(sceneItem(), 0.5f);

    // Everything that WriteInto writes must be loaded here, or the next frame would put the former
    // card's value into this record.
    code = spec->code;
    cardType = spec->type;
    energy = spec->energy;
    health = spec->health;
    damage = spec->damage;
    name_fa = spec->name_fa;
    name_en = spec->name_en;
    // A line feed becomes "_" so that the text fits in one line: "Strike", line feed, "Draw" is
    // edited as "Strike_Draw". WriteInto turns each "_" back, so a description cannot hold a real
    // underscore.
    desc_fa = support::Replace(spec->desc_fa, "\n", "_");
    desc_en = support::Replace(spec->desc_en, "\n", "_");
    keywordsHint = spec->keywordsHint;
}

// Changes the record in memory only, and leaves its code alone, since that is what it is found by.
void CardEditor::WriteInto(CardManager::CardSpec& spec) const {
    spec.type = cardType;
    spec.energy = energy;
    spec.health = health;
    spec.damage = damage;
    spec.name_fa = name_fa;
    spec.name_en = name_en;
    spec.desc_fa = support::Replace(desc_fa, "_", "\n");
    spec.desc_en = support::Replace(desc_en, "_", "\n");
    spec.keywordsHint = keywordsHint;
}

void CardEditor::OnFrame() {
    // Comes before the texts are set below, and only on a difference, so the language is not set
    // again in each frame.
    if (GameStringTable::CurrentLanguage() != displayLanguage) GameStringTable::SetCurrentLanguage(displayLanguage);
    auto& specs = CardManager::Instance()->cardSpecs;
    const auto spec = std::ranges::find(specs, code, &CardManager::CardSpec::code);
    if (spec == specs.end()) return;
    WriteInto(*spec);
    if (menuCard_) menuCard_->SetDefaultParams(*spec);
    if (!boardCard_) return;
    boardCard_->energy.SetCurrent(energy);
    boardCard_->attack.SetCurrent(damage);
    // Maximum and current health get the same value, so the preview is of an undamaged card.
    boardCard_->health.SetMax(health);
    boardCard_->health.SetCurrent(health);
    boardCard_->displayName.SetText(spec->name());
    boardCard_->displayDesc.SetText(spec->desc());
    // Both labels get the same description, so the card's type need not be asked for here.
    boardCard_->displayMagicDesc.SetText(spec->desc());
}

}  // namespace Lumo::Tarvelund
