#pragma once
// The help presentations: Markdown slide decks in HelpFiles under StartDir.
//
// A deck is a Markdown file whose slides are separated by a line holding only "---"
// (outside fenced code blocks). The first slide is the title slide. Pictures are
// Markdown images beside the deck (PNG or SVG). A worked example is written twice: once
// for the students, as ordinary slide text, and once in an HTML comment that the viewer
// hides and the tests re-run through the tool models:
//
//   <!-- example
//   tool: Simple Shift Cipher        (the window title, as qor-cli names tools)
//   plain: attack at dawn            (text put in the plaintext pane; repeat for more lines)
//   cipher: ...                      (or in the ciphertext pane)
//   set: ShiftKey=3                  (a field, as qor-cli run --set)
//   do: Encipher                     (a command, as qor-cli run --do)
//   show: cipher                     (what to compare: plain, cipher or a field)
//   expect: dwwdfndwgdzq             (its lines; each must also appear on the slide)
//   fact: letters 12                 (what the slide's prose says of the example, see below)
//   -->
//
// "set" and "do" run in the order written; several "show"/"expect" groups may follow.
// Facts are checked against the example's input (its cipher lines, else its plain lines)
// and the first expected output, and what they state must appear on the slide:
//   letters N            the input holds N letters
//   commonest x y ...    these letters, and no others, are the input's most frequent
//   became x y z ...     the input's first x's stand as y, z, ... in the output
#include <string>
#include <vector>

namespace qor {

class Workbench;

struct SlideExample {
    struct Step {
        enum Kind { Set, Do } kind;
        std::string value;
    };
    struct Check {
        std::string show;
        std::vector<std::string> expect;
    };
    std::string tool;
    std::vector<std::string> plain, cipher;
    std::vector<Step> steps;
    std::vector<Check> checks;
    std::vector<std::string> facts;
    int line = 0;  // where the comment starts in the deck, for messages
};

struct Slide {
    std::string markdown;  // what the viewer shows: the slide without its comments
    std::vector<SlideExample> examples;
    std::vector<std::string> pictures;  // image files named by the slide
};

struct Deck {
    std::vector<Slide> slides;
    std::vector<std::string> problems;  // malformed example blocks, with their lines
    std::string title() const;          // the first heading of the title slide
};

Deck parseDeck(const std::string& text);

// Opens a presentation named like "HelpFiles\\simpleshifthelp.md" under StartDir with the
// user interface's viewer; a missing file is a UserError naming it.
void openPresentation(Workbench& wb, const std::string& name);

}  // namespace qor
