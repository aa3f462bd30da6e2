// The frame of a program's help, plain HTML: the page (title, introduction,
// numbered contents, sections) and the table of the entry fields, built
// from the program's table so that the help always shows what the window
// applies. Each program writes only its prose on its model; the sections
// about menus, keys and the command line are the windows' own (forms).
#pragma once

#include "programentries.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct HelpSection {
    std::string anchor;   // "model"
    std::string title;    // "The model"
    std::string contents; // after the title in the contents: ": <a ...>selection</a>"
    std::string html;     // the body, under its heading
};

struct ProgramHelp {
    std::string introduction; // under the title, before the contents
    std::vector<HelpSection> sections;
    // The program's own rows of the keys table: the key, what it does.
    std::vector<std::pair<std::string, std::string>> keys;
};

// "0.01 to 0.2", as the help and --help write a range.
std::string RangeText(const EntryRange& range);

// The table of the entry fields: a row for each number entry (its prompt,
// symbol, range and meaning), the rows given (HTML), then the example field
// and the step counter.
std::string FieldsTable(const ProgramEntries& program, std::string_view moreRows);

// The page: "<NAME> help", the introduction, the contents (each section
// numbered, in order), then the sections, the shared ones last.
std::string HelpPage(const ProgramEntries& program, const ProgramHelp& help, const std::vector<HelpSection>& shared);
