// The help's page and its table of fields.
#include "helptext.h"

#include "numbertext.h"

std::string RangeText(const EntryRange& range)
{
    return NumberText(range.lower, '.') + " to " + NumberText(range.upper, '.');
}

std::string FieldsTable(const ProgramEntries& program, std::string_view moreRows)
{
    std::string html = R"(<p>Each field in the order of the window, with the prompt it shows, the symbol
of the model, and the range that the <a href="#check">range check</a>
keeps it in (both bounds allowed).</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Field (prompt)</th><th>Symbol</th><th>Range</th><th>Meaning</th></tr>
)";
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
    const std::string sets = std::to_string(program.exampleSets);
    html += "<tr><td><a name=\"field-example\"></a><i>";
    html += program.examplePrompt;
    html += "</i></td>\n<td></td>";
    cell("1 to " + sets);
    cell("Type a digit and leave the field to load that <a href=\"#examples\">example set</a>.\nAnything but a "
         "single digit from 1 to " + sets + " is emptied and loads nothing.");
    html += "</tr>\n<tr><td><i>Step counter</i> (yellow)</td>";
    cell(program.stepSymbol);
    cell("");
    html += "<td>Shows the ";
    html += program.stepWord;
    html += "; text typed into it is\nemptied when the field is left.</td></tr>\n</table>\n";
    return html;
}

std::string HelpPage(const ProgramEntries& program, const ProgramHelp& help, const std::vector<HelpSection>& shared)
{
    std::vector<const HelpSection*> sections;
    for (const HelpSection& section : help.sections)
        sections.push_back(&section);
    for (const HelpSection& section : shared)
        sections.push_back(&section);
    std::string html = "<html><body>\n<h1>";
    html += program.name;
    html += " help</h1>\n";
    html += help.introduction;
    html += "\n<p><a name=\"contents\"></a><b>Contents</b></p>\n<ol>\n";
    for (const HelpSection* section : sections) {
        html += "<li><a href=\"#";
        html += section->anchor;
        html += "\">";
        html += section->title;
        html += "</a>";
        html += section->contents;
        html += "</li>\n";
    }
    html += "</ol>\n";
    for (std::size_t n = 0; n < sections.size(); ++n) {
        const HelpSection& section = *sections[n];
        html += "\n<h2><a name=\"";
        html += section.anchor;
        html += "\"></a>";
        html += std::to_string(n + 1);
        html += ". ";
        html += section.title;
        html += "</h2>\n";
        html += section.html;
    }
    html += "<p><a href=\"#contents\">Back to the contents</a></p>\n</body></html>";
    return html;
}
