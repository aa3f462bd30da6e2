// The frame of a program's help, plain HTML: the page (title, introduction,
// numbered contents, sections) and the table of the entry fields, built
// from the program's table so that the help always shows what the window
// applies. Each program writes only its prose on its model; the sections
// about menus, keys and the command line are the windows' own (forms).
#pragma once

#include "programentries.h"

#include <functional>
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
    // The program's own prose, in HTML: the introduction, then its sections,
    // each headed <h2><a name="anchor"></a>Title</h2>, subsections headed
    // <h3> alike, with marks where generated parts go.
    std::string prose;
    // A mark in the prose ("<!-- fields -->") and the HTML that goes there.
    std::vector<std::pair<std::string, std::string>> parts;
    // The program's own rows of the keys table: the key, what it does.
    std::vector<std::pair<std::string, std::string>> keys;
};

// "0.01 to 0.2", as the help and --help write a range.
std::string RangeText(const EntryRange& range);

// The section of the entry fields, with its heading: a row for each number entry (its prompt,
// symbol, range and meaning), the rows given (HTML), then the example field
// and the step counter; then the heading of the range check, which both
// windows apply alike, its first sentence and the first item of its list,
// which the program's prose goes on.
std::string FieldsTable(const ProgramEntries& program, std::string_view moreRows);

// The rest of the example sets' table after its head: a row for each set
// with the cells given for it; then a paragraph for each set telling what
// it shows.
std::string ExampleRows(const ProgramEntries& program,
                        const std::function<std::vector<std::string>(const EntryState& set)>& cells,
                        const std::vector<std::string_view>& stories);

// The page: "<NAME> help", the introduction, the contents (each section
// numbered, in order, with links to its subsections), then the sections,
// the shared ones last.
std::string HelpPage(const ProgramEntries& program, const ProgramHelp& help, const std::vector<HelpSection>& shared);
