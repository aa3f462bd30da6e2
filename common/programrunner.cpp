// Command line, and the choice between a run without a window and the window.
#include "programrunner.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

const QString kTable = QStringLiteral("table");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

void AddOptions(QCommandLineParser& parser, const ProgramCommandLine& program)
{
    // "-f" is --f, and Qt's own "-style" stays one word rather than -s -t ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(program.summary);
    parser.addOption({{QStringLiteral("h"), kHelp}, QStringLiteral("Print this summary of the options and exit.")});
    parser.addOption({{QStringLiteral("v"), kVersion}, QStringLiteral("Print the program's name and version and exit.")});
    parser.addOption({kTable, QStringLiteral("Run without a window and write the run's data to standard output.")});
    for (const OptionSpec& option : program.options) {
        parser.addOption({QString::fromStdString(option.name), QString::fromStdString(option.description),
                          QString::fromStdString(option.valueName)});
    }
}

QString ProgramName()
{
    return QCoreApplication::applicationName().toLower();
}

// One line, whatever the values quoted in it hold.
void WriteError(const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName().toLocal8Bit().constData(), EscapedText(line).c_str());
}

void WriteError(const QString& line)
{
    WriteError(line.toStdString());
}

int WriteOut(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        WriteError(std::string("standard output cannot be written"));
        return 1;
    }
    return 0;
}

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The help as Qt writes it, with --f in place of the "-f" that it writes
// for a name of one letter: both work, and the manual page says --f.
QString HelpText(const QCommandLineParser& parser, const ProgramCommandLine& program)
{
    QString text = parser.helpText();
    for (const OptionSpec& option : program.options) {
        if (option.name.size() != 1)
            continue;
        const QString written = QStringLiteral("  -%1 <%2> ").arg(QString::fromStdString(option.name),
                                                                   QString::fromStdString(option.valueName));
        text.replace(written, QStringLiteral("  -") + written.mid(2, written.size() - 3));
    }
    return text;
}

// Whether the command line asks for anything of this program's own, or
// holds an option written with two dashes, which Qt's own options never
// are: then it runs without a window, and every error is reported before any
// display is needed. A command line with only single-dash options that this
// program does not know ("-style fusion") goes to the window's QApplication,
// which takes its own.
bool RunsWithoutWindow(const QStringList& arguments, const ProgramCommandLine& program)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QStringLiteral("--")))
            return true;
    }
    QCommandLineParser parser;
    AddOptions(parser, program);
    const bool parsed = parser.parse(arguments);
    if (!parser.optionNames().isEmpty())
        return true;
    return parsed ? arguments.size() > 1 : parser.unknownOptionNames().isEmpty();
}

// Reports what the parser could not read or what has no place; true when
// the command line is usable.
bool Usable(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments)) {
        WriteError(parser.errorText());
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        WriteError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
        return false;
    }
    return true;
}

int RunWithoutWindow(int argc, char* argv[], const ProgramCommandLine& program)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    AddOptions(parser, program);
    if (!Usable(parser, QCoreApplication::arguments()))
        return 2;
    if (parser.isSet(kHelp))
        return WriteOut(HelpText(parser, program).toStdString());
    if (parser.isSet(kVersion))
        return WriteOut((QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n')
                            .toStdString());
    OptionValues values;
    for (const OptionSpec& option : program.options) {
        const QString name = QString::fromStdString(option.name);
        if (parser.isSet(name))
            values[option.name] = parser.value(name).toStdString();
    }
    if (!parser.isSet(kTable)) {
        WriteError(values.empty() ? std::string("--table: not given, and nothing else asked for")
                                  : "--" + values.begin()->first + ": only with --table");
        return 2;
    }
    const TableOutcome outcome = program.table(values);
    if (!outcome.error.empty()) {
        WriteError(outcome.error);
        return 2;
    }
    for (const std::string& notice : outcome.notices)
        WriteError(notice);
    return WriteOut(outcome.table);
}

// While the QApplication is made: Qt's platform plugin ends the program
// with a fatal message when it finds no display (no server, a dead one, no
// Wayland compositor), after warnings that tell a user nothing. That ends
// it with one line and status 2 instead; other messages go out as Qt's own
// handler writes them.
void PlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: no display; use --table, or see --help\n", ProgramName().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(2);
    }
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

int RunWindow(int argc, char* argv[], const ProgramCommandLine& program)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    const QtMessageHandler previous = qInstallMessageHandler(PlatformMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QCommandLineParser parser;
    AddOptions(parser, program);
    if (!Usable(parser, QCoreApplication::arguments()))
        return 2;
    const std::unique_ptr<QWidget> window = program.window();
    window->show();
    return QApplication::exec();
}

} // namespace

int RunProgram(int argc, char* argv[], const ProgramCommandLine& program)
{
    if (RunsWithoutWindow(Arguments(argc, argv), program))
        return RunWithoutWindow(argc, argv, program);
    return RunWindow(argc, argv, program);
}
