#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/server/duel/MatchSetup.h"

namespace standin {

// A training level: a fixed board, and the steps through which the teacher leads the pupil. content/lessons.yaml
// explains the fields. Cards are named by their codes, since their numbers are known only during the match.
struct Lesson {
    struct Move {
        duel::Move::Kind kind = duel::Move::Kind::EndTurn;
        std::string card;
        std::string target;
    };
    // What the pupil reads and confirms.
    struct Note {
        int text = 0;
        std::string point;
        std::string preview;
        std::string picture;
        bool praise = false;
    };
    struct Step {
        std::vector<Note> notes;
        int text = 0;
        std::optional<Move> move;  // Absent: from here on the pupil plays freely.
        std::vector<Move> reply;   // The teacher's turn, after a step that ends the pupil's.
    };

    duel::SideSetup own;
    duel::SideSetup foe;
    bool showEnergy = true;
    bool heroAbilities = false;
    bool dealt = false;  // Shuffled, dealt and swapped like any duel.
    std::vector<Step> steps;

    // Makes a lesson of a match in which the pupil has seat 0. The lesson must outlive the match.
    void Arrange(MatchSetup& setup) const;
};

// By level.
std::map<int, Lesson> ReadLessons(const std::filesystem::path& file);

}  // namespace standin
