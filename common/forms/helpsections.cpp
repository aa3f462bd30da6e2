// The shared sections of the help, in HTML.
#include "helpsections.h"

#include "resultspresenter.h"

#include "commandline.h"

#include <QAction>
#include <QString>

namespace forms {

namespace {

std::string Escaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QChar(0x2026), QStringLiteral("&hellip;")).toStdString();
}

// A menu item's text without its mnemonic's ampersand, and the mnemonic.
std::pair<QString, QString> ItemAndKey(const QAction* action)
{
    QString text = action->text();
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    QString key;
    if (amp >= 0 && amp + 1 < text.size()) {
        key = text.at(amp + 1).toUpper();
        text.remove(amp, 1);
    }
    return {text, key};
}

std::string ResultsBody(const ProgramEntries& program, const ResultsPresenter& presenter)
{
    const bool several = program.outputs.size() > 1;
    const std::string step(program.step.word);
    std::string html = "<p>";
    html += several ? "Right-click a plot" : "Right-click the plot";
    html += " (or press the Menu key or Shift+F10 while it has the\nfocus) for its menu; the underlined letter "
            "chooses an item from the\nkeyboard:</p>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
            "<tr><th>Item</th><th>Key</th><th>What it does</th></tr>\n";
    for (const QAction* action : presenter.PlotMenuActions(0)) {
        const auto [item, key] = ItemAndKey(action);
        html += "<tr><td>";
        html += Escaped(item);
        html += "</td><td>";
        html += key.toStdString();
        html += "</td><td>";
        html += Escaped(action->statusTip());
        html += "</td></tr>\n";
    }
    html += "</table>\n<p>";
    html += several ? "A table's menu" : "The table's menu";
    html += " holds Copy and Select All, then ";
    const std::vector<QAction*> table = presenter.TableMenuActions(0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto [item, key] = ItemAndKey(table[i]);
        if (i > 0)
            html += i + 1 == table.size() ? " and " : ", ";
        html += Escaped(item);
        html += " (";
        html += key.toStdString();
        html += ")";
    }
    html += ".</p>\n<p><b>Kept runs.</b> Up to four runs are kept on the plot, drawn dashed in\npaler colours under "
            "the current run and numbered 1 to 4. The readout lists\ntheir values too, each named by the parameters "
            "in which it differs from the\ncurrent run, and Copy data adds their columns.</p>\n";
    html += "<p><b>Readout.</b> Hovering over ";
    html += several ? "a plot" : "the plot";
    html += " shows the values of the " + step + " under the pointer, with a thin guide line at that " + step;
    html += ".</p>\n<p>Opening a menu or copying moves no focus: a field being edited stays as\ntyped, with no "
            "range check and nothing cleared.</p>\n";
    return html;
}

std::string KeysBody(const std::vector<std::pair<std::string, std::string>>& programKeys)
{
    std::vector<std::pair<std::string, std::string>> keys = programKeys;
    keys.emplace_back("leaving a field",
                      "checks every range and clears the outputs\n(<a href=\"#check\">the range check</a>)");
    keys.emplace_back("Menu, Shift+F10", "open the menu of the plot or table that has the\nfocus");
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
    const ProgramEntries& program = *commands.entries;
    const std::string command = program.Command();
    std::string html = "<p>";
    html += program.name;
    html += " also runs without a window: <code>" + command + " --table</code> with options\nprints a run's data "
            "as text, <code>" + command + " --summary</code> a line of its results, and\n<code>--sweep</code> runs "
            "it for many values. Without them the options open the window\nwith the entries typed in. <code>" +
            command + " --help</code> lists the options:</p>\n<table border=\"1\" cellspacing=\"0\" "
            "cellpadding=\"4\">\n<tr><th>Option</th><th>What it gives</th></tr>\n";
    for (const OptionSpec& option : AllOptions(commands)) {
        html += "<tr><td><code>--";
        html += option.name;
        if (!option.valueName.empty()) {
            html += ' ';
            html += Escaped(QString::fromStdString(option.valueName));
        }
        html += "</code></td><td>";
        html += Escaped(QString::fromStdString(option.description));
        if (!option.needs.empty())
            html += Escaped(QString::fromStdString(" Needs " + option.needs + "."));
        html += "</td></tr>\n";
    }
    html += "</table>\n<p>The columns of <code>--summary</code>: ";
    std::string columns;
    for (const std::vector<std::string>& names : {SummaryInputs(program), commands.summaryColumns}) {
        for (const std::string& name : names) {
            if (!columns.empty())
                columns += ", ";
            columns += name;
        }
    }
    html += Escaped(QString::fromStdString(columns));
    return html + ".</p>\n";
}

} // namespace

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
