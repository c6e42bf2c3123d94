/*
 * Reads lessons from a file and turns a match into a guided one. Arrange puts a lesson's sides and
 * rules into a MatchSetup and hands the match four callbacks, which share one Tutor. While the
 * current step asks for a move, Allows admits that move alone; once it is made, AfterMove goes to
 * the next step and queues the teacher's replies, which BotMove plays one by one. Prompt sends the
 * step's notes and instruction to the pupil as hints. The Tutor refers to the lesson's steps, so
 * the Lesson must outlive the match.
 */
#include "standin/server/adventure/Lesson.h"

#include <deque>
#include <memory>

#include "standin/server/Content.h"
#include "standin/server/duel/Match.h"

namespace standin {
namespace {

using Kind = duel::Move::Kind;

constexpr duel::Seat pupil = 0;
constexpr duel::Seat teacher = 1;
constexpr int teachersHero = 2;  // Its number. It stands too high for an arrow from above.

// One message for the client's training overlay.
struct Hint {
    enum Box { Panel = 1, Picture = 3, Praise = 4 };
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // What the finger and the arrow can follow on the board, beside a card's number. 0 is nothing.
    enum Anchor { Ability = -1, OwnDesk = -2, TurnButton = -3 };

    int text = 0;
    Box box = Panel;
    bool needsOk = false;
    Area panel{322, 208, 360, 150};  // Over the teacher's hand, clear of everything that the pupil must touch.
    Area frame;
    int fingerFrom = 0;
    int fingerTo = 0;
    int arrowAt = 0;
    std::string preview;

    std::string Payload() const {
        // A negative y makes an anchor of the x; for the arrow it is also the distance to keep.
        const auto y = [](int anchor, int distance = 1) { return anchor != 0 ? -distance : 0; };
        // The order of the fields is fixed by position, and height goes before width. An arrow at
        // the teacher's hero, number 2, is sent as x 2, y -62 and "right". A finger with the same
        // start and end is a "Touch", any other a "Drag".
        return Fields("#", text, panel.x, panel.y, panel.height, panel.width, frame.x, frame.y, frame.height,
                      frame.width, fingerFrom, fingerTo, y(fingerFrom), y(fingerTo), needsOk ? "True" : "False",
                      preview, fingerFrom == fingerTo ? "Touch" : "Drag", /*voice*/ "", box, arrowAt, y(arrowAt, 62),
                      arrowAt == teachersHero ? "right" : "down", /*time-out*/ 0, /*id*/ text);
    }
};

// "own" and "foe" are the heroes, as that side sees them; a code is a card of `owner`.
int NumberOf(const duel::Board& board, duel::Seat side, duel::Seat owner, const std::string& name) {
    if (name == "own") return board.sides[side].hero.number;
    if (name == "foe") return board.sides[duel::Other(side)].hero.number;
    return board.NumberOf(owner, name);
}

// Lessons name cards by code, as their numbers are known only on the board of a match, so callers
// translate anew each time. For the pupil, an attack from "own" on "foe" becomes the number of the
// pupil's hero and that of the teacher's. The card is sought among the side's own, the target
// among the opponent's.
duel::Move OnBoard(const duel::Board& board, duel::Seat side, const Lesson::Move& move) {
    return {move.kind, NumberOf(board, side, side, move.card), NumberOf(board, side, duel::Other(side), move.target)};
}

Hint HintFor(const duel::Board& board, const Lesson::Note& note) {
    // A picture takes precedence over praise, and praise over text; the rest of the note is then
    // not used.
    if (!note.picture.empty()) return {.box = Hint::Picture, .needsOk = true, .preview = note.picture};
    if (note.praise) return {.box = Hint::Praise, .needsOk = true};

    Hint hint{.text = note.text, .needsOk = true, .panel = {342, 60, 320, 210}, .preview = note.preview};
    if (note.point == "energy") {
        hint.frame = {397, -162, 210, 52};
    } else if (note.point == "ability") {
        hint.arrowAt = Hint::Ability;
    } else {
        // A code that both sides have points at the pupil's card. The teacher's are searched if
        // that gives 0.
        hint.arrowAt = NumberOf(board, pupil, pupil, note.point);
        if (hint.arrowAt == 0) hint.arrowAt = board.NumberOf(teacher, note.point);
    }
    return hint;
}

// To place card 7 with target 12, the finger drags from 7 to the pupil's desk and the arrow points
// at 12. The end of a turn and the hero's ability have the same start and end, and so become
// touches.
Hint HintFor(const duel::Board& board, int text, const duel::Move& move) {
    if (move.kind == Kind::EndTurn) return {.text = text, .fingerFrom = Hint::TurnButton, .fingerTo = Hint::TurnButton};
    if (move.kind == Kind::Attack) return {.text = text, .fingerFrom = move.card, .fingerTo = move.target};
    const bool isAbility = move.card == board.sides[pupil].hero.number;
    return {.text = text,
            .fingerFrom = isAbility ? Hint::Ability : move.card,
            .fingerTo = isAbility ? Hint::Ability : Hint::OwnDesk,
            .arrowAt = move.target};
}

// Where one match stands in its lesson.
class Tutor {
public:
    explicit Tutor(const Lesson& lesson) : steps_(lesson.steps) {}

    bool Allows(const Match& match, const duel::Move& move) const {
        if (!IsGuiding()) return true;
        const duel::Move asked = OnBoard(match.Board(), pupil, *steps_[next_].move);
        // A card that needs a target may first be played without one; a wrong target is still
        // refused.
        const bool targetComesLater = move.target == 0 && duel::LacksTarget(match.Board(), move);
        return move.kind == asked.kind && move.card == asked.card && (move.target == asked.target || targetComesLater);
    }

    std::optional<duel::Move> BotMove(const Match& match) const {
        // The reply stays in the queue until AfterMove hears that the teacher has moved, so asking
        // twice gives the same move. When the queue is empty, the teacher ends the turn as long as
        // the lesson goes on.
        if (!reply_.empty()) return OnBoard(match.Board(), teacher, reply_.front());
        return IsGuiding() ? std::optional(duel::Move{Kind::EndTurn}) : std::nullopt;
    }

    void AfterMove(const Match&, duel::Seat seat, const duel::Move&) {
        if (seat == teacher && !reply_.empty()) reply_.pop_front();
        // Once the guided steps are over, the pupil's moves no longer advance next_, which keeps
        // it within the steps.
        if (seat == teacher || !IsGuiding()) return;
        const auto& reply = steps_[next_++].reply;
        // A copy, since the queue is used up during the match while the lesson serves later ones
        // too.
        reply_.assign(reply.begin(), reply.end());
        notesAreRead_ = false;
    }

    // The notes come once. The instruction comes again whenever a request has dismissed it.
    void Prompt(Match& match) {
        const duel::Board& board = match.Board();
        if (!board.IsTurnOf(pupil) || next_ == steps_.size()) return;
        const auto push = [&](const Hint& hint) {
            match.Push(pupil, ProcessCode::TrainingHintMessage, hint.Payload());
        };
        const Lesson::Step& step = steps_[next_];
        if (step.move) {
            const duel::Move move = OnBoard(board, pupil, *step.move);
            match.Highlight(pupil, move.card != 0 ? std::vector{move.card} : std::vector<int>(),
                            move.kind == Kind::EndTurn);
        }
        // Marks the notes as read and tests the old value in one go. AfterMove clears the mark
        // when the next step begins.
        if (!std::exchange(notesAreRead_, true)) {
            for (const Lesson::Note& note : step.notes) push(HintFor(board, note));
        }
        if (step.move) push(HintFor(board, step.text, OnBoard(board, pupil, *step.move)));
    }

private:
    // False from a step that has only notes, or past the last step; from there on both sides play
    // freely.
    bool IsGuiding() const { return next_ < steps_.size() && steps_[next_].move; }

    const std::vector<Lesson::Step>& steps_;
    std::size_t next_ = 0;
    bool notesAreRead_ = false;
    std::deque<Lesson::Move> reply_;
};

std::string Word(const YAML::Node& node) {
    return node.as<std::string>("");
}

std::optional<Lesson::Move> ReadMove(const YAML::Node& node) {
    // The first of these keys that is present decides the kind. A node with none of them, nor
    // "end", yields nothing, which ReadSteps takes for a note.
    for (const auto& [key, kind] : {std::pair{"place", Kind::Place}, {"cast", Kind::Cast}, {"attack", Kind::Attack}}) {
        if (node[key]) return Lesson::Move{kind, Word(node[key]), Word(node["at"])};
    }
    return node["end"] ? std::optional(Lesson::Move{}) : std::nullopt;
}

duel::SideSetup ReadSide(const YAML::Node& node, bool dealt) {
    const auto codes = [&](const char* key) {
        return node[key].as<std::vector<std::string>>(std::vector<std::string>());
    };
    // A dealt side has no fixed hand. Otherwise the hand is exactly what is listed, even if that
    // is nothing, and the side draws only if a deck is given.
    return {.deck = codes("deck"),
            .hand = dealt ? std::nullopt : std::optional(codes("hand")),
            .desk = codes("desk"),
            .health = ReadInt(node["health"], 30),
            .energy = ReadInt(node["energy"], 1),
            .draws = dealt || node["deck"]};
}

std::vector<Lesson::Step> ReadSteps(const YAML::Node& list) {
    std::vector<Lesson::Step> steps;
    for (const YAML::Node& node : list) {
        // Notes gather in a step until a move completes it. The list note, note, move, move, note
        // becomes three steps: two notes with a move, a move alone, and a note alone. So only the
        // last step can lack a move.
        if (steps.empty() || steps.back().move) steps.emplace_back();
        Lesson::Step& step = steps.back();
        step.move = ReadMove(node);
        if (step.move) {
            // Has no fallback, so a move without a numeric "say" fails the reading, whereas a note
            // may do without.
            step.text = node["say"].as<int>();
            for (const YAML::Node& move : node["reply"]) step.reply.push_back(ReadMove(move).value());
        } else {
            step.notes.push_back({ReadInt(node["say"]), Word(node["point"]), Word(node["preview"]),
                                  Word(node["picture"]), node["praise"].as<bool>(false)});
        }
    }
    return steps;
}

}  // namespace

void Lesson::Arrange(MatchSetup& setup) const {
    // Set aside because the lesson's side, assigned below, would replace the hero that the level
    // chose.
    const HeroType foesHero = setup.contestants[teacher].side.hero;
    setup.contestants[pupil].side = own;
    setup.contestants[pupil].heroPicture = Asset::Null;
    setup.contestants[teacher].side = foe;
    setup.contestants[teacher].side.hero = foesHero;

    // What is not set here stays as the caller left it, such as onFinished, through which a won
    // lesson still earns its level's reward.
    setup.type = MatchType::Training;
    setup.first = pupil;
    setup.timed = false;
    setup.shuffle = setup.swap = setup.showVersus = dealt;
    setup.heroAbilities = heroAbilities;
    setup.showEnergy = showEnergy;
    setup.botDelaySeconds = 0;

    // One for each match, so that progress is not shared between them. The callbacks own it
    // together, and it lasts as long as any of them.
    const auto tutor = std::make_shared<Tutor>(*this);
    setup.script = {std::bind_front(&Tutor::Allows, tutor), std::bind_front(&Tutor::BotMove, tutor),
                    std::bind_front(&Tutor::AfterMove, tutor), std::bind_front(&Tutor::Prompt, tutor)};
}

std::map<int, Lesson> ReadLessons(const std::filesystem::path& file) {
    std::map<int, Lesson> lessons;
    ReadEntries(file, [&](const YAML::Node& entry) {
        const bool dealt = entry["dealt"].as<bool>(false);
        // A second entry for the same level replaces the first.
        lessons[entry["level"].as<int>()] = {ReadSide(entry["own"], dealt),
                                             ReadSide(entry["foe"], dealt),
                                             entry["showEnergy"].as<bool>(true),
                                             entry["abilities"].as<bool>(false),
                                             dealt,
                                             ReadSteps(entry["steps"])};
    });
    return lessons;
}

}  // namespace standin
