/*
 * Feeds adventure replies to the parser under their numeric codes and compares the dump of what
 * was read, or expects a refusal. Numbered(n) fills a record with its own field indexes, 0 to n-1,
 * so the number shown beside a name tells which field it came from; the pairs passed to it replace
 * single fields. An ellipsis in the expected text skips what lies between.
 */
#include "Replies.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

TEST(AdventurePayloads, NodeList) {
    // The last section holds one state digit per node: in "32" the 3 makes node 1 Passed and the 2
    // makes node 2 Open. One digit for two nodes is refused.
    ExpectReads(
        1078, "1#2#0#10#4#3$2#5#1#20#10#3$32",
        "ID[1] Location[2] ParentID[0] State[Passed]...RequiredAdventureXP[4]...XPReward[-1]...AdventureXPReward[10] "
        "Color[3]...ID[2]...State[Open]");
    ExpectReads(1078, "", "ObjectValue{}");
    ExpectRefused(1078, {"1#2#0#10#0#3$2#5#1#20#10#3$3", "1#2#0#10#0$3"});
}

TEST(AdventurePayloads, NodeDescription) {
    const std::string open = Numbered(19);
    ExpectReads(
        1081, open + "$a#b$c$0#50$1$d$1#3$7$8$9$0#5$1$1@2@5^x@1@1^3@4@1$13$14",
        "ID[0] Location[1] ParentID[3] State[Open] Title{[[Persian, 4]]} RequiredXP[5] RequiredAdventureXP[6] "
        "PictureName[7] "
        "OppHeroID[8] OppHeroName{[[Persian, 9]]} OwnHeroHealth[10] OppHeroHealth[11] UnlocksHero[12] AILevel[13] "
        "XPReward[14] "
        "StoryID[15] AdventureXPReward[16] Color[17] RewardDescription{[[Persian, 18]]} OwnCardList{[a] [b]} "
        "SpecificCardReward{[c]} Asset{[0] [50]} GiveRandomCard{[1]} OppCardList{[d]} OwnHeros{[Hunter] [Mage]} "
        "AdventureStoryIDAfterBattle[7] AdventureStoryIDBeforeBattle[8] AdventureStoryIDWhenArrived[9] RepeatAsset{[0] "
        "[5]} "
        "HidenReward[True] Stories{{id[1] StoryType[Adventure] StoryTime[ArrivedToAdventure]} {id[3]..."
        "PictureNameOurCommander[13] OpponentCommanderAbilityPicture[14]");
    // Twelve sections after the header suffice. The two beyond them are pictures, which are -1
    // when absent or empty.
    for (const int sections : {12, 14}) {
        ExpectReads(1081, open + std::string(sections, '$'),
                    "OwnCardList[null]...AfterBattle[0]...Stories{} PictureNameOurCommander[-1] "
                    "OpponentCommanderAbilityPicture[-1]");
    }
    // A node in state 1 may stop after five header fields, but the same short header in state 3 is
    // refused.
    ExpectReads(1081, "5#6#1#4#Gate$x", "State[Locked]...RequiredXP[-1]");
    ExpectRefused(1081, {open + std::string(11, '$'), open + "$$$x$$$$$$$$$", "5#6#3#4#Gate"});
}

TEST(AdventurePayloads, PositionAndSummary) {
    ExpectReads(
        1079, Numbered(7, {{0, "12.5"}}),
        "DistanceToNext[12.5] NextID[1] TargetID[2] RemainingSeconds[3] XP[4] TowardParent[True] TimeToParent[6]");
    ExpectReads(1079, Numbered(7, {{5, "0"}}), "TowardParent[False]");
    ExpectRefused(1079, {Numbered(6)});
    ExpectReads(1086, Numbered(3), "TotalPassedLevels[0] CurrentPlayerLevels[1] Domination[2]");
    ExpectRefused(1086, {Numbered(2)});
}

TEST(AdventurePayloads, TutorialHint) {
    // On the wire height precedes width, and both finger X values precede both Y values.
    ExpectReads(
        1031, Numbered(23, {{13, " true"}, {15, "Hold"}}),
        "StringId[0] TextBoxPosition{CenterX[1] CenterY[2] Width[4] Height[3]} HightlightPosition{CenterX[5] "
        "CenterY[6] Width[8] "
        "Height[7]} FingerPosition{StartX[9] StartY[11] EndX[10] EndY[12]} FingerStyle[Hold] TextBoxHasOK[True] "
        "PreviewCardCode[14] "
        "AudioName[16] TextBoxType[17] ArrowPositionX[18] ArrowPositionY[19] ArrowDirection[20] Timeout[21] Id[22]");
    // Without a 23rd field Id is -1. A style may be a number or a name, but "drag" in lower case
    // is refused.
    ExpectReads(1031, Numbered(22, {{0, ""}, {13, "FALSE"}, {15, "1"}}),
                "StringId[-1]...FingerStyle[Drag] TextBoxHasOK[False]... Id[-1]");
    ExpectRefused(
        1031, {Numbered(21, {{13, "True"}}), Numbered(22, {{13, "1"}}), Numbered(22, {{13, "True"}, {15, "drag"}})});
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
