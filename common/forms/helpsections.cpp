// The shared sections of the help, in HTML.
#include "helpsections.h"

#include "resultspresenter.h"

#include "commandline.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include <algorithm>

namespace forms {

namespace {

// Turns plain text into HTML that can stand in a table cell or a sentence. Texts that hold markup
// on purpose, such as the rows of KeysBody, must not pass through here, or their tags would show
// as text.
std::string Escaped(const QString& text)
{
    // The ellipsis is replaced after the escaping: the other way round, the ampersand of &hellip;
    // would itself be escaped and the entity's name would show.
    return text.toHtmlEscaped().replace(QChar(0x2026), QStringLiteral("&hellip;")).toStdString();
}

// A menu item's text without its mnemonic's ampersand, and the mnemonic.
std::pair<QString, QString> ItemAndKey(const QAction* action)
{
    QString text = action->text();
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    QString key;
    // An ampersand at the very end marks no letter, so the text then stays as it is and the key
    // stays empty. Otherwise "Copy &data" gives "Copy data" and "D"; the letter is read before the
    // removal shifts it one place to the left.
    if (amp >= 0 && amp + 1 < text.size()) {
        key = text.at(amp + 1).toUpper();
        text.remove(amp, 1);
    }
    return {text, key};
}

// The item rows come from the presenter's actions, so a new menu item appears in the help by
// itself. The paragraphs on kept runs, figures and the readout are fixed text and have to be
// changed by hand when the behaviour changes.
std::string ResultsBody(const ProgramEntries& program, const ResultsPresenter& presenter)
{
    const bool several = program.outputs.size() > 1;
    const std::string step(program.step.word);
    std::string html = "<p>";
    html += several ? "Right-click a plot" : "Right-click the plot";
    html += " (or press the Menu key or Shift+F10 while it has the\nfocus) for its menu; the underlined letter "
            "chooses an item from the\nkeyboard:</p>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
            "<tr><th>Item</th><th>Key</th><th>What it does</th></tr>\n";
    // Every plot's items, each once and in its menu's order: a plot may
    // have items of its own.
    std::vector<const QAction*> items;
    for (int output = 0; output < static_cast<int>(program.outputs.size()); ++output) {
        // `at` is the place just after this plot's previous item, and starts again at the front
        // for each plot. With A, B, D from the first plot and A, C, D from the second, A is found,
        // C goes in right after it and D is found again: A, C, B, D.
        auto at = items.begin();
        for (const QAction* action : presenter.PlotMenuActions(output)) {
            const auto found = std::find(items.begin(), items.end(), action);
            // Inserting can move the vector's storage, so `at` is taken afresh from what insert
            // returns. Items are matched by pointer: an action shared by two plots gets one row,
            // but two actions with equal texts get two.
            at = found != items.end() ? found + 1 : items.insert(at, action) + 1;
        }
    }
    for (const QAction* action : items) {
        const auto [item, key] = ItemAndKey(action);
        html += "<tr><td>";
        html += Escaped(item);
        html += "</td><td>";
        html += key.toStdString();
        html += "</td><td>";
        // The last column is the action's status tip, so an item without one gets an empty cell.
        html += Escaped(action->statusTip());
        html += "</td></tr>\n";
    }
    html += "</table>\n<p>";
    html += several ? "A table's menu" : "The table's menu";
    html += " holds Copy and Select All, then ";
    // The actions of table 0 alone are listed, also where the wording speaks of several tables.
    const std::vector<QAction*> table = presenter.TableMenuActions(0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto [item, key] = ItemAndKey(table[i]);
        // Three items read "x (X), y (Y) and z (Z)": at i = 1 a comma is written, at i = 2, the
        // last, "and". A single item gets no separator.
        if (i > 0)
            html += i + 1 == table.size() ? " and " : ", ";
        html += Escaped(item);
        html += " (";
        html += key.toStdString();
        html += ")";
    }
    html += ".</p>\n<p><b>Kept runs.</b> Up to four runs are kept on the plot, numbered 1 to 4 and\ndrawn in "
            "paler colours under the current run, each in its own dash pattern\n(dashes, dots, dash-dot, long "
            "dash-dot-dot), which a greyscale print keeps apart.\nA legend in the corner where it covers the fewest "
            "curve points names them as\nthe readout does (\"now\" and, for instance, \"1 (f 0.01)\": the number "
            "and the\nparameters in which it differs from the current run). The readout lists their\nvalues too, and "
            "Copy data adds their columns.</p>\n<p><b>Figures.</b> Copy graph, Save graph as and Print graph all make "
            "one figure:\nthe plot with its title, the axis titles in words, ticks with round values, a\nlegend "
            "naming every curve, and under it the parameters of the run and of each\nkept run. It has the same size "
            "at every zoom.</p>\n";
    html += "<p><b>Readout.</b> Hovering over ";
    html += several ? "a plot" : "the plot";
    html += " shows the values of the " + step + " under the pointer, with a thin guide line at that " + step;
    html += ".</p>\n<p>Opening a menu or copying moves no focus: a field being edited stays as\ntyped, with no "
            "range check and nothing cleared.</p>\n";
    return html;
}

// Keys and descriptions go in as HTML, unescaped, because some rows carry links. A caller must
// therefore escape any literal < or & in its own rows.
std::string KeysBody(const std::vector<std::pair<std::string, std::string>>& programKeys)
{
    // A copy, so that the program's own rows come first and the shared ones follow.
    std::vector<std::pair<std::string, std::string>> keys = programKeys;
    // The link needs an anchor named "check" in the finished help text; the ids given to the
    // sections here are results, keys and commandline.
    keys.emplace_back("leaving a field",
                      "checks every range and clears the outputs\n(<a href=\"#check\">the range check</a>)");
    keys.emplace_back("Menu, Shift+F10", "open the menu of the plot or table that has the\nfocus");
    // The steps are written out here, not read from the zoom's own list, so the two have to be
    // kept equal by hand.
    keys.emplace_back("Ctrl++ (or Ctrl+=), Ctrl+-",
                      "zoom the whole window in or out, in steps of 100, 125, 150,\n175, 200, 250 and 300% (and 90 "
                      "to 50% for a small screen), where it fits\nthe screen");
    keys.emplace_back("Ctrl+0", "brings the window back to 100%");
    keys.emplace_back("F1", "opens this help, or brings it to the front; Escape closes\nit");
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr><th>Key</th><th>What it "
                       "does</th></tr>\n";
    for (const auto& [key, does] : keys) {
        html += "<tr><td>";
        html += key;
        html += "</td><td>";
        html += does;
        html += "</td></tr>\n";
    }
    return html + "</table>\n";
}

std::string CommandLineBody(const ProgramCommands& commands)
{
    // The entries pointer is followed without a test, here and in SharedHelpSections, so it must
    // be set.
    const ProgramEntries& program = *commands.entries;
    const std::string command = program.Command();
    std::string html = "<p>";
    html += program.name;
    html += " also runs without a window: <code>" + command + " --table</code> with options\nprints a run's data "
            "as text, <code>" + command + " --summary</code> a line of its results, and\n<code>--sweep</code> runs "
            "it for many values. Without them the options open the window\nwith the entries typed in. <code>" +
            command + " --help</code> lists the options:</p>\n<table border=\"1\" cellspacing=\"0\" "
            "cellpadding=\"4\">\n<tr><th>Option</th><th>What it gives</th></tr>\n";
    for (const CommandOption& option : AllOptions(commands)) {
        html += "<tr><td><code>--";
        html += option.name;
        // An option that takes no value shows its name alone.
        if (!option.valueName.empty()) {
            html += ' ';
            // Escaped because a value name written as <n> would otherwise be taken for a tag and
            // vanish from the table.
            html += Escaped(QString::fromStdString(option.valueName));
        }
        html += "</code></td><td>";
        html += Escaped(QString::fromStdString(OptionHelpLine(option)));
        html += "</td></tr>\n";
    }
    html += "</table>\n<p>The columns of <code>--summary</code>: ";
    html += Escaped(QString::fromStdString(SummaryColumnList(commands)));
    return html + ".</p>\n";
}

} // namespace

// The menu texts and status tips are read during this call, so the presenter's menus must be
// complete before it; later changes to an action don't reach the sections already returned.
std::vector<HelpSection> SharedHelpSections(const ProgramCommands& commands, const ResultsPresenter& presenter,
                                            const std::vector<std::pair<std::string, std::string>>& programKeys)
{
    return {
        {"results", "Getting results out", "", ResultsBody(*commands.entries, presenter)},
        {"keys", "Keys", "", KeysBody(programKeys)},
        {"commandline", "Command line", "", CommandLineBody(commands)},
    };
}

} // namespace forms
