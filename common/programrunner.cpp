// Command line, and the choice between a run without a window and the window.
#include "programrunner.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

QString Name(std::string_view option)
{
    return QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size()));
}

std::vector<OptionSpec> AllOptions(const ProgramCommands& program)
{
    std::vector<OptionSpec> options = GeneralOptions();
    for (OptionSpec& option : TableOptions(*program.entries))
        options.push_back(std::move(option));
    return options;
}

void AddOptions(QCommandLineParser& parser, const ProgramCommands& program)
{
    // "-f" is --f, and Qt's own "-style" stays one word rather than -s -t ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec& spec : AllOptions(program)) {
        QStringList names{QString::fromStdString(spec.name)};
        if (!spec.shortName.empty() && spec.shortName != spec.name)
            names.prepend(QString::fromStdString(spec.shortName));
        parser.addOption({names, QString::fromStdString(spec.description), QString::fromStdString(spec.valueName)});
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

// Whether the command line asks for anything of this program's own, or
// holds an option written with two dashes, which Qt's own options never
// are: then it runs without a window, and every error is reported before any
// display is needed. A command line with only single-dash options that this
// program does not know ("-style fusion") goes to the window's QApplication,
// which takes its own.
bool RunsWithoutWindow(const QStringList& arguments, const ProgramCommands& program)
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

int RunWithoutWindow(int argc, char* argv[], const ProgramCommands& program)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    AddOptions(parser, program);
    if (!Usable(parser, QCoreApplication::arguments()))
        return 2;
    if (parser.isSet(Name(option::Help)))
        return WriteOut(HelpText(*program.entries, AllOptions(program)));
    if (parser.isSet(Name(option::Version)))
        return WriteOut((QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n')
                            .toStdString());
    OptionValues values;
    for (const OptionSpec& spec : TableOptions(*program.entries)) {
        const QString name = QString::fromStdString(spec.name);
        if (parser.isSet(name))
            values[spec.name] = parser.value(name).toStdString();
    }
    if (!parser.isSet(Name(option::Table))) {
        const std::string table = "--" + std::string(option::Table);
        WriteError(values.empty() ? table + ": not given, and nothing else asked for"
                                  : "--" + values.begin()->first + ": only with " + table);
        return 2;
    }
    const TableOutcome outcome = TableRun(program, values);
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
        std::fprintf(stderr, "%s: no display; use --%s, or see --%s\n", ProgramName().toLocal8Bit().constData(),
                     option::Table.data(), option::Help.data());
        std::fflush(stderr);
        std::_Exit(2);
    }
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// The window icon, from the same PNGs as the installed icons, which the
// build puts under :/icons as <command>-<size>.png.
QIcon ProgramIcon(const QString& command)
{
    QIcon icon;
    const QString prefix = command + QLatin1Char('-');
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList({prefix + QStringLiteral("*.png")})) {
        const int size = file.completeBaseName().mid(prefix.size()).toInt();
        icon.addFile(file.filePath(), QSize(size, size));
    }
    return icon;
}

int RunWindow(int argc, char* argv[], const ProgramStart& program)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    const QtMessageHandler previous = qInstallMessageHandler(PlatformMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QCommandLineParser parser;
    AddOptions(parser, program.commands);
    if (!Usable(parser, QCoreApplication::arguments()))
        return 2;
    // A task bar matches the window to its menu entry by the id.
    QGuiApplication::setDesktopFileName(program.appId);
    QApplication::setWindowIcon(ProgramIcon(QString::fromStdString(program.commands.entries->Command())));
    const std::unique_ptr<QWidget> window = program.window();
    window->show();
    return QApplication::exec();
}

} // namespace

int RunProgram(int argc, char* argv[], const ProgramStart& program)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(program.commands.entries->name));
    QCoreApplication::setApplicationVersion(program.version);
    if (RunsWithoutWindow(Arguments(argc, argv), program.commands))
        return RunWithoutWindow(argc, argv, program.commands);
    return RunWindow(argc, argv, program);
}
