#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One row of the tag table of the solution text: a start literal, an end literal and the
// styles the tag stands for. A style that a row does not set is absent, so it leaves that
// property of the enclosed characters as it was.
struct Tagdefinition {
    QString startTag;
    QString endTag;
    std::optional<bool> bold;
    std::optional<int> size;  // points
    std::optional<bool> underline;
    std::optional<bool> italic;
    std::optional<bool> color;  // marker only: the colour itself travels with the run
};

// Runs refer to the row that opened them; all runs of one tag share that row.
using TagdefinitionPtr = std::shared_ptr<const Tagdefinition>;

// The six rows in their fixed order: the three titles (bold, 16/14/12 pt), underline,
// italic and the colour tag, whose start literal "[COLOR_START:" is followed by its
// argument up to the next "]". No literal is a prefix of another, so at most one
// literal can stand at any position of a text.
std::vector<TagdefinitionPtr> ErstelleTagTabelle();
