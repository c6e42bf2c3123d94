/*
 * Reads the texts of the adventure map, of a single node, of the adventurer's journey, of the
 * progress summary and of tutorial hints. Each reader takes its fields in the order of the text,
 * which often differs from that of the struct, so the order of the arguments matters. Map nodes
 * and stories are read one by one, and a broken one is left out and reported through LeaveOut.
 * Elsewhere a format error goes on to the caller.
 */
#include "protocol/payloads/parsers/Fields.h"
#include "protocol/payloads/parsers/Parsers.h"

namespace Lumo::Tarvelund::GameClient::StringUtilities {
namespace {

// A story that is malformed is left out; an empty piece is no story.
std::vector<Stories> ReadStories(std::string_view text) {
    std::vector<Stories> stories;
    const std::vector<std::string> items = support::Split(text, '^');
    // The index counts empty pieces too, so a report gives the place in the text. "3@1@60^^4@2@90"
    // gives two stories and no report.
    for (std::size_t at = 0; at < items.size(); ++at) {
        // A fresh story for each piece keeps values from a half-read one out of the next.
        Stories story;
        if (Fields(items[at], "@").TryRead(story.id, story.StoryType, story.StoryTime))
            stories.push_back(story);
        else if (!items[at].empty())
            LeaveOut("a story", at, support::FormatError("A story is not three numbers"));
    }
    return stories;
}

// An empty section leaves its field as it is.
void ReadBattleSections(Fields& sections, Adventure& a) {
    const auto number = [&](int& value) { value = sections.NextUnlessEmpty<int>().value_or(value); };
    // The element type is deduced from the field, so one helper serves lists of different types.
    const auto list = [&]<class T>(std::optional<std::vector<T>>& items) {
        items = ReadListUnlessEmpty<T>(sections.Next(), "#");
    };
    list(a.OwnCardList);
    list(a.SpecificCardReward);
    list(a.Asset);
    list(a.GiveRandomCard);
    list(a.OppCardList);
    list(a.OwnHeros);
    number(a.AdventureStoryIDAfterBattle);
    number(a.AdventureStoryIDBeforeBattle);
    number(a.AdventureStoryIDWhenArrived);
    list(a.RepeatAsset);
    sections.Read(a.HidenReward);
    a.Stories = ReadStories(sections.Next());
    // The last two sections may be missing from the text. Each is read only if something is left,
    // and otherwise its field keeps its value.
    if (!sections.AtEnd()) number(a.PictureNameOurCommander);
    if (!sections.AtEnd()) number(a.OpponentCommanderAbilityPicture);
}

}  // namespace

// The last piece holds the states of all nodes, a digit each, in the nodes' order. Without one state for each node no
// state can be given its node. A node that cannot be read is left out, and the others keep their states.
std::vector<Adventure> GetAdventuresList(std::string_view desc) {
    Fields pieces(desc, "$");
    const std::u16string states = support::ToUtf16(pieces.Last());
    // The count includes the piece with the states, hence the 1 taken off: two nodes and "10" make
    // three pieces and two states.
    Require(states.size() == pieces.Count() - 1, "There is not one state for each node");

    std::vector<Adventure> nodes;
    for (std::size_t at = 0; at < states.size(); ++at) {
        Adventure a;
        // The digit's distance from '0' is the number of the state, so '2' gives 2.
        a.State = static_cast<AdventureState>(states[at] - u'0');
        try {
            // The piece is taken before its fields are read, so after a failure the next round
            // still starts at the next node, in step with its state.
            Fields(pieces.Next(), "#")
                .Read(a.ID, a.Location, a.ParentID, a.AdventureXPReward, a.RequiredAdventureXP, a.Color);
            nodes.push_back(std::move(a));
        } catch (const support::FormatError& failure) {
            LeaveOut("a node of the adventure map", at, failure);
        }
    }
    // A map without nodes is a valid empty result, but one whose nodes all failed must not look
    // the same.
    Require(states.empty() || !nodes.empty(), "No node of the adventure map can be read");
    return nodes;
}

Adventure GetAdventureInfo(std::string_view desc) {
    Fields sections(desc, "$");
    Fields fields(sections.Next(), "#");
    Adventure a;
    fields.Read(a.ID, a.Location, a.State, a.ParentID, a.Title);
    // Only an open or passed node goes on with battle details; for any other state the remaining
    // members keep their defaults.
    if (a.State != AdventureState::Open && a.State != AdventureState::Passed) return a;

    fields.Read(a.RequiredXP, a.RequiredAdventureXP, a.PictureName, a.OppHeroID, a.OppHeroName, a.OwnHeroHealth,
                a.OppHeroHealth, a.UnlocksHero, a.AILevel, a.XPReward, a.StoryID, a.AdventureXPReward, a.Color,
                a.RewardDescription);
    ReadBattleSections(sections, a);
    return a;
}

AdventurerLocation GetAdventurerLocation(std::string_view desc) {
    Fields fields(desc, "#");
    AdventurerLocation location;
    fields.Read(location.DistanceToNext, location.NextID, location.TargetID, location.RemainingSeconds, location.XP);
    // Any number above 0 means true. It stands between the XP and the time to the parent, so the
    // reads around it cannot be merged into one.
    location.TowardParent = fields.Next<int>() > 0;
    fields.Read(location.TimeToParent);
    return location;
}

AdventureSummary GetAdventureSummary(std::string_view desc) {
    AdventureSummary summary;
    Fields(desc, "#").Read(summary.TotalPassedLevels, summary.CurrentPlayerLevels, summary.Domination);
    return summary;
}

TrainingHint GetTrainingHintMessage(std::string_view desc) {
    Fields fields(desc, "#");
    TrainingHint hint;
    // An empty first field means that the hint has no text, which the record marks with -1.
    hint.StringId = fields.NextUnlessEmpty<int>().value_or(-1);
    // The text gives the height before the width, the reverse of the struct: "100#50#40#200" is a
    // box centred at 100, 50 that is 200 wide and 40 high. The text box comes first, then the
    // highlight.
    for (auto* box : {&hint.TextBoxPosition, &hint.HightlightPosition})
        fields.Read(box->CenterX, box->CenterY, box->Height, box->Width);
    auto& finger = hint.FingerPosition;
    // Both X values come before both Y values: "10#90#20#80" leads from 10, 20 to 90, 80.
    fields.Read(finger.StartX, finger.EndX, finger.StartY, finger.EndY);
    hint.TextBoxHasOK = support::Parse<bool>(fields.Next());  // A word here, not a digit.
    fields.Read(hint.PreviewCardCode);
    // Either form is accepted, so "Drag" and "1" give the same style.
    hint.FingerStyle = ReadNameOrNumber<TrainingHint::FingerStyleType>(fields.Next());
    fields.Read(hint.AudioName, hint.TextBoxType, hint.ArrowPositionX, hint.ArrowPositionY, hint.ArrowDirection,
                hint.Timeout);
    // The text may end before the id, which then stays -1.
    fields.ReadOptional(hint.Id);
    return hint;
}

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
