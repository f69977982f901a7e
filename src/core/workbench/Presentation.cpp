#include "workbench/Presentation.h"

#include <filesystem>
#include <regex>

#include "workbench/Errors.h"
#include "workbench/Interaction.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

std::string stripBlanks(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool beginsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// One "key: value" line of an example block into the example; false when it is not one.
bool addExampleLine(SlideExample& ex, const std::string& line) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    std::string key = stripBlanks(line.substr(0, colon));
    std::string value = line.substr(colon + 1);
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    while (!value.empty() && value.back() == '\r') value.pop_back();
    if (key == "tool")
        ex.tool = stripBlanks(value);
    else if (key == "plain")
        ex.plain.push_back(value);
    else if (key == "cipher")
        ex.cipher.push_back(value);
    else if (key == "set")
        ex.steps.push_back({SlideExample::Step::Set, stripBlanks(value)});
    else if (key == "do")
        ex.steps.push_back({SlideExample::Step::Do, stripBlanks(value)});
    else if (key == "show")
        ex.checks.push_back({stripBlanks(value), {}});
    else if (key == "expect" && !ex.checks.empty())
        ex.checks.back().expect.push_back(value);
    else if (key == "fact")
        ex.facts.push_back(stripBlanks(value));
    else
        return false;
    return true;
}

void findPictures(Slide& slide) {
    static const std::regex markdownImage(R"(!\[[^\]]*\]\(\s*([^)\s]+))");
    static const std::regex htmlImage(R"(<img[^>]*\bsrc\s*=\s*"([^"]+)\")", std::regex::icase);
    for (const auto* re : {&markdownImage, &htmlImage})
        for (std::sregex_iterator it(slide.markdown.begin(), slide.markdown.end(), *re), end;
             it != end; ++it)
            slide.pictures.push_back((*it)[1]);
}

}  // namespace

Deck parseDeck(const std::string& text) {
    Deck deck;
    Slide slide;
    bool fenced = false;
    SlideExample* example = nullptr;  // inside an example block
    bool comment = false;             // inside another comment
    int lineNo = 0;
    auto finishSlide = [&] {
        findPictures(slide);
        deck.slides.push_back(std::move(slide));
        slide = Slide{};
    };
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = stripBlanks(line);
        if (example) {
            if (t == "-->") {
                if (example->tool.empty() || example->checks.empty())
                    deck.problems.push_back("line " + std::to_string(example->line) +
                                            ": an example needs a tool and something to show");
                for (const auto& c : example->checks)
                    if (c.expect.empty())
                        deck.problems.push_back("line " + std::to_string(example->line) +
                                                ": nothing expected of \"" + c.show + "\"");
                example = nullptr;
            } else if (!t.empty() && !addExampleLine(*example, line)) {
                deck.problems.push_back("line " + std::to_string(lineNo) +
                                        ": not an example line: " + t);
            }
            continue;
        }
        if (comment) {
            if (t.find("-->") != std::string::npos) comment = false;
            continue;
        }
        if (!fenced && t == "<!-- example") {
            slide.examples.push_back({});
            example = &slide.examples.back();
            example->line = lineNo;
            continue;
        }
        if (!fenced && beginsWith(t, "<!--")) {
            // Comments are notes for whoever edits the deck; a one-line one goes whole.
            if (t.find("-->") == std::string::npos) comment = true;
            continue;
        }
        if (beginsWith(t, "```")) fenced = !fenced;
        if (!fenced && t == "---") {
            finishSlide();
            continue;
        }
        slide.markdown += line;
        slide.markdown += '\n';
    }
    if (example)
        deck.problems.push_back("line " + std::to_string(example->line) +
                                ": an example block is not closed");
    finishSlide();
    // Blank slides (a separator at the end, two in a row) are not slides.
    std::erase_if(deck.slides, [](const Slide& s) {
        return stripBlanks(s.markdown).find_first_not_of("\n \t") == std::string::npos &&
               s.examples.empty();
    });
    return deck;
}

std::string Deck::title() const {
    if (slides.empty()) return {};
    const std::string& md = slides.front().markdown;
    size_t pos = 0;
    while (pos < md.size()) {
        size_t nl = md.find('\n', pos);
        if (nl == std::string::npos) nl = md.size();
        std::string t = stripBlanks(md.substr(pos, nl - pos));
        pos = nl + 1;
        if (beginsWith(t, "#")) return stripBlanks(t.substr(t.find_first_not_of('#')));
    }
    return {};
}

void openPresentation(Workbench& wb, const std::string& name) {
    std::string path = wb.resolve(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw UserError("Cannot find the presentation \"" + path + "\".");
    wb.ui().openDocument(path);
}

}  // namespace qor
