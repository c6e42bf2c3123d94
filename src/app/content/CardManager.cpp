/*
 * Reads card specs from the downloaded XML and makes cards of them, by cloning the protoform of
 * the current domain and filling in the spec's values. Both ways of making a card start at
 * GetSpecByCode and return null when the spec or the protoform is not there, so callers have to
 * check. The second character of a code is its rarity, from which the rarity code, and by that a
 * sprite or colour, is found. Pictures come from the downloaded set first and from Factory
 * otherwise.
 */
#include "app/content/CardManager.h"

#include "app/content/CardPicsManager.h"
#include "app/content/GameStringTable.h"
#include "app/content/XmlRecord.h"
#include "app/helpers/Factory.h"
#include "app/helpers/TransformEM.h"
#include "app/sound/SoundManager.h"
#include "battle/board/Card.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "meta/collection/UICard.h"
#include "protocol/payloads/PayloadText.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using CardSpec = CardManager::CardSpec;

// Specs keep both languages as they were read and choose at each call, so a change of language
// needs no reload. A card that is already made keeps the text it was given.
std::string Localized(const std::string& persian, const std::string& english) {
    return GameStringTable::IsRtlMode() ? Base::PersianText(persian) : english;
}

BoardItemType ReadType(std::string_view name) {
    using enum BoardItemType;
    // The XML has to spell a type as its enumerator is spelled, so renaming one of these four
    // would turn its cards into Null.
    for (const BoardItemType type : {Creature, EpicCreature, Magic, MagicWithTarget}) {
        if (support::EnumName(type) == name) return type;
    }
    return Null;
}

CardSpec ReadSpec(const XmlRecord& card) {
    // An absent number counts as 0, but one that is there and cannot be parsed throws and ends the
    // loading.
    const auto number = [&](std::string_view child) { return support::ParseInt(card.Find(child).value_or("0")); };
    return {
        .type = ReadType(card.Text("type")),
        .code = card.Find("code").value_or("0"),
        .hero = card.Find("herotype").value_or("G"),
        .health = number("health"),
        .damage = number("damage"),
        .energy = number("energy"),
        .name_fa = card.Text("name_fa"),
        .name_en = card.Text("name_en"),
        .desc_fa = card.Lines("desc_fa"),
        .desc_en = card.Lines("desc_en"),
        .story_fa = card.Lines("story_fa"),
        .story_en = card.Lines("story_en"),
        .class_fa = card.Lines("class_fa"),
        .class_en = card.Lines("class_en"),
        .keywordsHint = card.Text("ability"),
    };
}

template <class T>
Ref<T> CloneProtoform(Ref<SceneItem> protoform, const CardSpec& spec) {
    if (const auto original = protoform ? protoform->GetComponent<T>() : nullptr) return Instantiate(original);
    support::Log::Error("Card protoform not exist! type: " + std::string(support::EnumName(spec.type)));
    return nullptr;
}

void SetDefaultParams(Card& card, const CardSpec& spec) {
    card.code = spec.code;
    card.type = spec.type;
    card.face.SetText(spec.code);
    card.attack.SetCurrent(spec.damage);
    card.energy.SetCurrent(spec.energy);
    card.health.SetCurrent(spec.health);
    card.health.SetMax(spec.health);
    card.displayName.SetText(spec.name());
    card.displayDesc.SetText(spec.desc());
    card.displayMagicDesc.SetText(card.displayDesc.Text());
    card.className.SetText(spec.Class());
    card.keywordsHint = spec.keywordsHint;
    card.SetParam("rarity", spec.code, false);
}

// Each card gets its own clone of the cell, and card.parent stays that clone even when the card
// hangs deeper, under "CardHolder". In a cell without such a holder, the card goes directly under
// the clone, ahead of its other children.
void PutInCell(UICard& card, Ref<SceneItem> cellProtoform) {
    card.parent = Instantiate(cellProtoform);
    const auto holder = TransformEM::FindChildRecursive(*card.parent, "CardHolder");
    TransformEM::SetParent(card.sceneItem(), holder ? holder : card.parent, Vec3(0), Vec3(1));
    if (!holder) card.sceneItem().SetAsFirstSibling();
}

}  // namespace

DESCRIBE_COMPONENT(CardManager, NetContent) {
    FIELDS(cardPics, config_IR, config_COM);
}

std::string CardSpec::name() const {
    return Localized(name_fa, name_en);
}

std::string CardSpec::desc() const {
    return StringUtilities::GetFormattedCardDescription(Localized(desc_fa, desc_en));
}

std::string CardSpec::story() const {
    return Localized(story_fa, story_en);
}

std::string CardSpec::Class() const {
    return Localized(class_fa, class_en);
}

Ref<CardManager> CardManager::Instance() {
    return Scene::Single<CardManager>();
}

const CardManager::CardManagerConfig& CardManager::Config() {
    return GameStringTable::CurrentDomain() == GameStringTable::Domain::IR ? Instance()->config_IR
                                                                           : Instance()->config_COM;
}

void CardManager::OnDownloadCompleted() {
    cardSpecs.clear();
    for (const Content& entry : contents) LoadSpecs(entry);
}

void CardManager::LoadSpecs(const Content& entry) {
    for (const XmlRecord& card : XmlRecord::ReadAll(OpenXml(entry), "card")) cardSpecs.push_back(ReadSpec(card));
}

// The pointer leads into cardSpecs, which a new download clears, so it must not be kept beyond
// that. Spaces around the code are ignored, and of two specs with the same code the first one read
// is found.
const CardSpec* CardManager::GetSpecByCode(std::string_view code) {
    const std::string trimmed = support::Trim(code);
    const auto& specs = Instance()->cardSpecs;
    if (const auto found = std::ranges::find(specs, trimmed, &CardSpec::code); found != specs.end()) return &*found;
    support::Log::Error("Card spec is null! Code: " + trimmed);
    return nullptr;
}

Ref<Card> CardManager::CreateCard(std::string_view code) {
    const CardSpec* spec = GetSpecByCode(code);
    const auto card = spec ? CloneProtoform<Card>(Config().cardProtoform3D, *spec) : nullptr;
    if (!card) return nullptr;
    card->sceneItem().SetName(spec->code);
    SetDefaultParams(*card, *spec);
    return card;
}

Ref<UICard> CardManager::CreateUICard(std::string_view code, Ref<SceneItem> cardParent) {
    const CardSpec* spec = GetSpecByCode(code);
    // Checked before the cloning, so that a refused code leaves no unfinished card in the scene.
    if (spec && !TryGetRarityFromCode(spec->code)) {
        support::Log::Error("A card code without a rarity: " + spec->code);
        return nullptr;
    }
    const auto card = spec ? CloneProtoform<UICard>(Config().cardProtoformUI, *spec) : nullptr;
    if (!card) return nullptr;
    // Gives each of these images a material of its own, so that a change to one card's material
    // does not show on others that use the same one. It comes before SetDefaultParams, so that
    // whatever is set there on a material goes to the copy.
    for (const auto image : {card->face, card->frame, card->classImage, card->rarity, card->health, card->attack}) {
        if (image->material) image->material = image->material->Copy();
    }
    card->SetDefaultParams(*spec);
    if (cardParent) PutInCell(*card, cardParent);
    return card;
}

// Takes only the digits 0 to 9 in second place: "G412" gives 4, while "G" and "GX12" give nothing.
std::optional<int> CardManager::TryGetRarityFromCode(std::string_view code) {
    if (support::Length(code) < 2) return std::nullopt;
    const char16_t digit = support::CharAt(code, 1);
    if (digit < u'0' || digit > u'9') return std::nullopt;
    return digit - u'0';
}

int CardManager::GetRarityFromCode(std::string_view code) {
    if (const auto rarity = TryGetRarityFromCode(code)) return *rarity;
    throw support::FormatError("A card code without a rarity digit");
}

// Codes that start with a capital S are moved up by 5: "G312" gives 3 and "S312" gives 8. A digit
// above 4 after the S goes past 9, where GetColorByRarityCode falls back to white.
int CardManager::GetRarityCode(std::string_view code) {
    return GetRarityFromCode(code) + (code.starts_with('S') ? 5 : 0);
}

std::shared_ptr<Sprite> CardManager::GetSpriteByRarityCode(int rarity) {
    const CardManagerConfig& config = Config();
    const std::array sprites{config.raritySprite_0, config.raritySprite_1, config.raritySprite_2, config.raritySprite_3,
                             config.raritySprite_4};
    // 0 to 4 have their own sprites and everything else shares the last one, so the 8 of "S312"
    // shows raritySprite_5 while its colour is rarityColor_8.
    return IsInRange(rarity, 0, 4) ? sprites[rarity] : config.raritySprite_5;
}

Color CardManager::GetColorByRarityCode(int rarity) {
    const CardManagerConfig& config = Config();
    const std::array colors{config.rarityColor_0, config.rarityColor_1, config.rarityColor_2, config.rarityColor_3,
                            config.rarityColor_4, config.rarityColor_5, config.rarityColor_6, config.rarityColor_7,
                            config.rarityColor_8, config.rarityColor_9};
    return IsInRange(rarity, 0, 9) ? colors[rarity] : Colors::White;
}

std::shared_ptr<Texture> CardManager::GetTextureByCode(std::string_view code) {
    const auto downloaded = Instance()->cardPics->GetTexture(code);
    return downloaded ? downloaded : Factory::Card::GetTextureByCode(code);
}

std::shared_ptr<Sprite> CardManager::GetSpriteByCode(std::string_view code) {
    const auto downloaded = Instance()->cardPics->GetTexture(code);
    // A downloaded picture is wrapped in a new sprite at each call, so a caller that needs it
    // often should keep the result.
    return downloaded ? Sprite::Create(downloaded) : Factory::Card::GetSpriteByCode(code);
}

void CardManager::PlayCardSound(std::string_view cardCode, float delay) {
    SoundManager::PlaySound(Factory::Card::GetCardSound(cardCode), delay);
}

}  // namespace Lumo::Tarvelund
