/*
 * Keeps the texts of the client in a map by number and turns a number, or a text from the server,
 * into words of the current language. A completed download empties the map and fills it again from
 * each entry. On the way out a text is looked up, then formatted, then shaped, since shaping
 * replaces the typed letters. Language and domain are stored settings; their setters save first
 * and then update the labels, which read the setting back.
 */
#include "app/content/GameStringTable.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "app/content/GameStringLabel.h"
#include "app/helpers/Stored.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/text/PersianShaper.h"
#include "engine/ui/ReadingDirection.h"
#include "support/FormatError.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using LocString = GameStringTable::LocString;

const Stored<GameStringTable::Language> storedLanguage{"CurrentLanguageIndex"};
const Stored<GameStringTable::Domain> storedDomain{"CurrentDomainIndex"};

std::unordered_map<int, LocString> gameStrings;
std::set<int> missingIndices;

void Add(int id, LocString entry) {
    // The first text with a number wins. Without this check emplace would drop the second one too,
    // but silently.
    if (gameStrings.contains(id)) return support::Log::Error("Duplicated string found! id = " + std::to_string(id));
    // Once either side has two characters or more, a blank side shows the number instead: id 57
    // with the English "Play" and no Persian reads "57" in Persian. An entry with two shorter
    // sides, perhaps blank on purpose, is kept as it is.
    if (support::Length(entry.fa) >= 2 || support::Length(entry.en) >= 2) {
        for (std::string* side : {&entry.fa, &entry.en}) {
            if (side->empty() || *side == " ") *side = std::to_string(id);
        }
    }
    gameStrings.emplace(id, std::move(entry));
}

template <class Choice>
std::string SubFolder(Choice choice, std::string_view first, std::string_view second) {
    // Choice{} is the enumerator with the value 0, so Persian gives "Fa" and IR gives "_IR". A
    // value that is no member of the enum gives an empty name after the error.
    if (support::IsEnumMember(choice)) return std::string(choice == Choice{} ? first : second);
    support::Log::Error(support::Format("{0} language not founded!", choice));
    return {};
}

}  // namespace

DESCRIBE_COMPONENT(GameStringTable, NetContent) {}

Ref<GameStringTable> GameStringTable::Instance() {
    return Scene::Single<GameStringTable>();
}

void GameStringTable::OnCreate() {
    // Sets the direction for the stored language at the start; later switches do it through
    // UpdateAllLabels.
    ReadingDirection::SetRightToLeft(IsRtlMode());
}

GameStringTable::Language GameStringTable::CurrentLanguage() {
    return storedLanguage.Get();
}

void GameStringTable::SetCurrentLanguage(Language language) {
    storedLanguage.Set(language);
    UpdateAllLabels();
    languageChanged.Invoke();
}

GameStringTable::Domain GameStringTable::CurrentDomain() {
    return storedDomain.Get();
}

void GameStringTable::SetCurrentDomain(Domain domain) {
    // The language stays the same here, so languageChanged is not raised.
    storedDomain.Set(domain);
    UpdateAllLabels();
}

std::string GameStringTable::GetLanguageSubFolder() {
    return SubFolder(CurrentLanguage(), "Fa", "En");
}

std::string GameStringTable::GetDomainSubFolder() {
    return SubFolder(CurrentDomain(), "_IR", "_COM");
}

LocString GameStringTable::Get(int index) {
    if (const auto found = gameStrings.find(index); found != gameStrings.end()) return found->second;
    // While the table is empty every number would look missing, so nothing is noted until some
    // text is loaded.
    if (!gameStrings.empty()) missingIndices.insert(index);
    return {std::to_string(index), std::to_string(index)};
}

bool GameStringTable::Has(int index) {
    return gameStrings.contains(index);
}

const std::set<int>& GameStringTable::MissingIndices() {
    return missingIndices;
}

std::string GameStringTable::FormatWithThoseGiven(std::string_view text,
                                                  std::span<const support::FormatArgument> arguments,
                                                  std::span<const bool> present) {
    // Counts the arguments before the first absent one. Present, present, absent gives 2, and
    // those two are formatted; present, absent, present gives 1, but a later one is present, so
    // the text is returned unformatted.
    const auto given = static_cast<std::size_t>(std::ranges::find(present, false) - present.begin());
    const bool onlyTheFirstOnes = std::ranges::none_of(present.subspan(given), std::identity{});
    if (given == 0 || !onlyTheFirstOnes) return std::string(text);
    try {
        return support::FormatList(text, arguments.first(given));
    } catch (const support::FormatError&) {
        return std::string(text);
    }
}

std::string GameStringTable::Get(const BilingualText& text, bool convertToPersian) {
    return ShapeText(ConvertToRawText(text), convertToPersian);
}

std::string GameStringTable::ConvertToRawText(const BilingualText& text) {
    if (text.empty()) return {};
    const bool isEnglish = CurrentLanguage() == Language::English;
    const auto wanted = text.find(isEnglish ? GameClient::Language::English : GameClient::Language::Persian);
    // A text without the wanted language falls back to its first entry, which exists because empty
    // texts have returned above. An underscore stands for a line break.
    const std::string raw = support::Replace((wanted != text.end() ? wanted : text.begin())->second, "_", "\n");
    const auto pieces = support::Split(raw, '|');
    // "Gift|120" gives text 120 of the table, and "Gift" is dropped. A text without a bar is
    // returned whole.
    return pieces.size() < 2 ? raw : Get(support::ToInt(pieces[1])).text();
}

namespace {

constexpr std::string_view arabicYeh = "\u064A", farsiYeh = "\u06CC", nonJoiner = "\u200C";

// Letters as typed, not yet in the forms that shaping gives them, so that nothing is shaped twice.
bool HoldsPersianLetters(std::string_view text) {
    // Digits of this block are no letters, so a text with figures alone does not count.
    return std::ranges::any_of(support::ToUtf32(text), [](char32_t code) {
        return code >= 0x0600 && code <= 0x06FF && support::IsLetter(code);
    });
}

std::string Shaped(std::string_view text, bool persianDigits, PersianShaper::Paragraph paragraph) {
    // The non-joiner marks where two letters must not connect, so it is taken out only after
    // shaping; removed earlier, the mark would be lost.
    const std::string shaped =
        PersianShaper::Shape(support::Replace(text, arabicYeh, farsiYeh), persianDigits, paragraph);
    return support::Replace(shaped, nonJoiner, "");
}

}  // namespace

std::string GameStringTable::ShapeText(std::string_view text, bool convertToPersian, bool force) {
    // In Persian even a text of plain figures is shaped, because its digits change. In English
    // only a text with Persian letters is, and `isPersian`, then false, keeps its digits. `force`
    // shapes in either language, even without `convertToPersian`.
    const bool isPersian = force || (convertToPersian && IsRtlMode());
    if (!isPersian && !(convertToPersian && HoldsPersianLetters(text))) return std::string(text);
    return Shaped(text, isPersian, PersianShaper::Paragraph::RightToLeft);
}

std::string GameStringTable::ShapeTyped(std::string_view text) {
    // The first strongly directed letter sets the direction, so an English sentence typed in the
    // Persian interface still runs from left to right.
    return Shaped(text, IsRtlMode(), PersianShaper::Paragraph::FirstStrong);
}

void GameStringTable::UpdateAllLabels() {
    ReadingDirection::SetRightToLeft(IsRtlMode());
    for (const auto label : Scene::FindAll<GameStringLabel>()) label->UpdateLocalizedLabel();
    for (const auto image : Scene::FindAll<GameStringImage>()) image->UpdateLocalizedImage();
}

void GameStringTable::OnDownloadCompleted() {
    gameStrings.clear();
    for (const Content& entry : contents) AddToDictionary(entry);
}

void GameStringTable::AddToDictionary(const Content& entry) {
    auto reader = OpenXml(entry);
    // The reader gives one node at a time, so the number, both texts and the open tag must outlast
    // each round of the loop.
    int id = 0;
    LocString current;
    std::string openTag;
    while (reader && reader->Read()) {
        if (reader->IsText()) {
            if (openTag == "fa") current.fa = support::Replace(reader->Value(), "_", "\n");
            if (openTag == "en") current.en = support::Replace(reader->Value(), "_", "\n");
            continue;
        }
        // A closing tag clears this, so that the white space between </fa> and <en> is not taken
        // for a text.
        openTag = reader->Kind() == XmlReader::NodeKind::Element ? reader->Name() : "";
        if (reader->IsStart("string")) {
            id = support::ToInt(reader->Attribute("id").value_or(""));
            current = {};
        }
        // Only at the closing tag have both languages been read.
        if (reader->IsEnd("string")) Add(id, current);
    }
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    gameStrings.clear();
    missingIndices.clear();
});

}  // namespace

}  // namespace Lumo::Tarvelund
