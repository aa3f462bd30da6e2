// The help's page and its table of fields.
#include "helptext.h"

#include "numbertext.h"

// Builds a program's help as HTML text. HelpPage has ProseSections cut the prose into sections,
// with Heading reading each title, puts the shared sections after them, and writes the contents
// and the bodies from that one list, so that links and numbers agree. FieldsTable and ExampleRows
// make fragments to be set into such prose: the first ends inside an open list and the second
// starts inside an open table, so the text around them must close the one and open the other.
// Texts go in unescaped and must already be HTML.
std::string RangeText(const EntryRange& range)
{
    return NumberText(range.lower, '.') + " to " + NumberText(range.upper, '.');
}

// The rows given go in as they are, so they must be whole rows of four cells. The table is closed
// here, but the list of the range check is left open after its first item.
std::string FieldsTable(const ProgramEntries& program, std::string_view moreRows)
{
    std::string html = R"(<h2><a name="fields"></a>The entry fields</h2>
<p>Each field in the order of the window, with the prompt it shows, the symbol
of the model, and the range that the <a href="#check">range check</a>
keeps it in (both bounds allowed).</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Field (prompt)</th><th>Symbol</th><th>Range</th><th>Meaning</th></tr>
)";
    // Appends to html in place, so the order of the calls is the order of the columns.
    const auto cell = [&html](std::string_view text) {
        html += "<td>";
        html += text;
        html += "</td>";
    };
    for (const NumberEntry& entry : program.numbers) {
        html += "<tr><td><a name=\"";
        html += entry.anchor;
        html += "\"></a><i>";
        html += entry.prompt;
        html += "</i></td>";
        cell(entry.symbol);
        cell(RangeText(entry.range));
        cell(entry.help);
        html += "</tr>\n";
    }
    html += moreRows;
    // Used both in the range cell and in the sentence, so that with 4 sets both say "1 to 4".
    const std::string sets = std::to_string(program.examples.count);
    html += "<tr><td><a name=\"field-example\"></a><i>";
    html += program.ExamplePrompt();
    html += "</i></td>\n<td></td>";
    cell("1 to " + sets);
    cell("Type a digit and leave the field to load that <a href=\"#examples\">example set</a>.\nAnything but a "
         "single digit from 1 to " + sets + " is emptied and loads nothing.");
    html += "</tr>\n<tr><td><i>Step counter</i> (yellow)</td>";
    cell(program.step.symbol);
    // The counter has no range; the empty cell keeps the last text under Meaning.
    cell("");
    html += "<td>Shows the ";
    html += program.step.word;
    html += "; text typed into it is\nemptied when the field is left.</td></tr>\n</table>\n";
    html += "<h3><a name=\"check\"></a>The range check</h3>\n<p>Whenever the focus leaves an entry field (Tab, "
            "Shift+Tab, a click on another\ncontrol, or <b>Start simulation</b>, which takes the focus), every field "
            "is\nchecked, whether or not its text changed:</p>\n<ul>\n<li>spaces around a number are removed, and a "
            "decimal comma becomes a point\n(0,25 becomes 0.25; ,5 and .5 become 0.5);</li>\n";
    return html;
}

// Each row has the set's name and then the cells given, so the table's head needs one column more
// than cells returns. The stories are numbered by their own position, not by the sets' count.
std::string ExampleRows(const ProgramEntries& program,
                        const std::function<std::vector<std::string>(const EntryState& set)>& cells,
                        const std::vector<std::string_view>& stories)
{
    std::string html;
    // Sets are numbered from 1, both in the text shown and in the call to entries.
    for (std::int16_t n = 1; n <= program.examples.count; ++n) {
        html += "<tr><td>Set " + std::to_string(n) + "</td>";
        for (const std::string& cell : cells(program.examples.entries(n, '.'))) {
            html += "<td>";
            html += cell;
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    for (std::size_t n = 0; n < stories.size(); ++n) {
        html += "<p><b>Set " + std::to_string(n + 1) + ".</b> ";
        html += stories[n];
        html += "</p>\n";
    }
    return html;
}

namespace {

// The anchor and title of a heading "<hN><a name="anchor"></a>Title</hN>"
// that starts at the text's start.
std::pair<std::string, std::string> Heading(std::string_view text, std::string_view level)
{
    // The opening is built for its length: for h2 it has 13 characters, so the anchor starts at
    // index 13. The heading must have exactly this form, as the text is not compared with it.
    std::string open = "<";
    open += level;
    open += "><a name=\"";
    std::string close = "</";
    close += level;
    close += ">";
    const std::size_t nameEnd = text.find('"', open.size());
    const std::size_t titleStart = text.find("</a>", nameEnd) + 4;
    const std::size_t titleEnd = text.find(close, titleStart);
    return {std::string(text.substr(open.size(), nameEnd - open.size())),
            std::string(text.substr(titleStart, titleEnd - titleStart))};
}

// The program's prose cut into its sections, the marks replaced.
std::pair<std::string, std::vector<HelpSection>> ProseSections(const ProgramHelp& help)
{
    std::string prose = help.prose;
    // Marks are replaced before the cut, so an <h2> or <h3> in a generated part gives a section or
    // a contents link like one in the prose. Only the first place of each mark is filled, and a
    // mark that is not found is passed over.
    for (const auto& [mark, html] : help.parts) {
        if (const std::size_t at = prose.find(mark); at != std::string::npos)
            prose.replace(at, mark.size(), html);
    }
    std::vector<HelpSection> sections;
    // What stands before the first <h2> is the introduction. Without any <h2> the loop does not
    // run and the whole prose is the introduction.
    const std::size_t first = prose.find("<h2>");
    for (std::size_t at = first; at != std::string::npos;) {
        const std::size_t next = prose.find("<h2>", at + 4);
        // The view is taken from prose itself; prose.substr would give a temporary string and
        // leave the view dangling. A length of npos takes the last section to its end.
        const std::string_view text = std::string_view(prose).substr(at, next == std::string::npos ? next : next - at);
        auto [anchor, title] = Heading(text, "h2");
        // Six characters are skipped: the five of </h2> and the newline that has to follow it.
        HelpSection section{std::move(anchor), std::move(title), {}, std::string(text.substr(text.find("</h2>") + 6))};
        // The subsections stay in the section's html; only their links are gathered here, the
        // first after a colon and the others after commas.
        for (std::size_t h3 = text.find("<h3>"); h3 != std::string_view::npos; h3 = text.find("<h3>", h3 + 4)) {
            const auto [subAnchor, subTitle] = Heading(text.substr(h3), "h3");
            section.contents += section.contents.empty() ? ": " : ", ";
            section.contents += "<a href=\"#";
            section.contents += subAnchor;
            section.contents += "\">";
            section.contents += subTitle;
            section.contents += "</a>";
        }
        sections.push_back(std::move(section));
        at = next;
    }
    return {prose.substr(0, first), std::move(sections)};
}

} // namespace

std::string HelpPage(const ProgramEntries& program, const ProgramHelp& help, const std::vector<HelpSection>& shared)
{
    auto [introduction, sections] = ProseSections(help);
    // Added before anything is written, so that the shared sections are listed and numbered on
    // from the program's own.
    sections.insert(sections.end(), shared.begin(), shared.end());
    std::string html = "<html><body>\n<h1>";
    html += program.name;
    html += " help</h1>\n";
    html += introduction;
    html += "\n<p><a name=\"contents\"></a><b>Contents</b></p>\n<ol>\n";
    for (const HelpSection& section : sections) {
        html += "<li><a href=\"#";
        html += section.anchor;
        html += "\">";
        html += section.title;
        html += "</a>";
        html += section.contents;
        html += "</li>\n";
    }
    html += "</ol>\n";
    for (std::size_t n = 0; n < sections.size(); ++n) {
        const HelpSection& section = sections[n];
        html += "\n<h2><a name=\"";
        html += section.anchor;
        html += "\"></a>";
        // The <ol> numbers its items by itself, while a heading needs its number written: the
        // section at index 0 gets "1. ", as in the list.
        html += std::to_string(n + 1);
        html += ". ";
        html += section.title;
        html += "</h2>\n";
        html += section.html;
    }
    html += "<p><a href=\"#contents\">Back to the contents</a></p>\n</body></html>";
    return html;
}
