// Command line, and the choice between a run without a window and the window.
#include "programrunner.h"

#include "zoomsteps.h"

#include "scriptedrun.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

QString Name(std::string_view option)
{
    return QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size()));
}

void AddOptions(QCommandLineParser& parser, const ProgramCommands& program)
{
    // "-f" is --f, and Qt's own "-style" stays one word rather than -s -t ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CommandOption& option : AllOptions(program)) {
        QStringList names{QString::fromStdString(option.name)};
        if (!option.shortName.empty() && option.shortName != option.name)
            names.prepend(QString::fromStdString(option.shortName));
        parser.addOption({names, QString::fromStdString(option.description), QString::fromStdString(option.valueName)});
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

bool WriteOut(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

int FinishOut()
{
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

// Whether the command line asks for a run without a window (--table,
// --summary, --help, --version) or holds an option written with two dashes,
// which Qt's own options never are: then it is read without a window, and
// every error is reported before any display is needed. A command line with
// only single-dash options that this program does not know
// ("-style fusion") goes to the window's QApplication, which takes its own.
bool ReadWithoutWindow(const QStringList& arguments, const ProgramCommands& program)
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

// What the options ask of a run or of the window, read from the parser.
struct Asked {
    ScriptedRequest request;
    bool table = false;
    bool start = false;
    std::optional<std::string> zoom;
};

Asked ReadAsked(const QCommandLineParser& parser, const ProgramCommands& program)
{
    Asked asked;
    for (const CommandOption& entry : EntryOptions(*program.entries)) {
        const QString name = QString::fromStdString(entry.name);
        if (parser.isSet(name))
            asked.request.values[entry.name] = parser.value(name).toStdString();
    }
    for (const QString& sweep : parser.values(Name(option::Sweep)))
        asked.request.sweeps.push_back(sweep.toStdString());
    for (const CommandOption& own : program.switches) {
        if (parser.isSet(QString::fromStdString(own.name)))
            asked.request.choice.switches.push_back(own.name);
    }
    if (parser.isSet(Name(option::Jobs)))
        asked.request.jobs = parser.value(Name(option::Jobs)).toStdString();
    if (parser.isSet(Name(option::Part)))
        asked.request.part = parser.value(Name(option::Part)).toStdString();
    asked.table = parser.isSet(Name(option::Table));
    asked.request.summary = parser.isSet(Name(option::Summary));
    asked.start = parser.isSet(Name(option::Start));
    if (parser.isSet(Name(option::Zoom)))
        asked.zoom = parser.value(Name(option::Zoom)).trimmed().toStdString();
    return asked;
}

// An option given where it has no place: "--jobs: only with --table or
// --summary". Empty when every option has its place.
std::string Misplaced(const Asked& asked)
{
    const bool headless = asked.table || asked.request.summary;
    const std::string either = Dashed(option::Table) + " or " + Dashed(option::Summary);
    if (asked.table && asked.request.summary)
        return Dashed(option::Summary) + ": not with " + Dashed(option::Table);
    if (!headless) {
        if (!asked.request.sweeps.empty())
            return Dashed(option::Sweep) + ": only with " + either;
        if (asked.request.jobs)
            return Dashed(option::Jobs) + ": only with " + either;
        if (asked.request.part)
            return Dashed(option::Part) + ": only with " + either;
    }
    if (!asked.table && !asked.request.choice.switches.empty())
        return Dashed(asked.request.choice.switches.front()) + ": only with " + Dashed(option::Table);
    for (const auto& [given, name] : {std::pair{asked.start, option::Start}, std::pair{asked.zoom.has_value(), option::Zoom}}) {
        if (headless && given)
            return Dashed(name) + ": only with the window, not with " +
                Dashed(asked.table ? option::Table : option::Summary);
    }
    if (asked.zoom && !ZoomStepOf(*asked.zoom))
        return Dashed(option::Zoom) + ": one of " + ZoomStepList();
    return {};
}

int RunWithoutWindow(const ProgramCommands& program, const Asked& asked)
{
    const ScriptedRun run(program, asked.request);
    if (!run.Error().empty()) {
        WriteError(run.Error());
        return 2;
    }
    for (const std::string& notice : run.Notices())
        WriteError(notice);
    if (!run.Write([](const std::string& text) { return WriteOut(text); })) {
        WriteError(std::string("standard output cannot be written"));
        return 1;
    }
    return FinishOut();
}

// Reads the command line without a window: help, version and runs without a
// window end here, with their status; for the window, the entries to type
// and whether to start (none: the program ends with status).
struct ForWindow {
    std::vector<Typing> typing;
    bool start = false;
    int zoom = 100;
};

std::variant<ForWindow, int> ReadWithoutDisplay(int argc, char* argv[], const ProgramCommands& program)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    AddOptions(parser, program);
    if (!Usable(parser, QCoreApplication::arguments()))
        return 2;
    if (parser.isSet(Name(option::Help)))
        return WriteOut(HelpText(program)) ? FinishOut() : 1;
    if (parser.isSet(Name(option::Version)))
        return WriteOut((QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n')
                            .toStdString())
            ? FinishOut()
            : 1;
    const Asked asked = ReadAsked(parser, program);
    if (const std::string misplaced = Misplaced(asked); !misplaced.empty()) {
        WriteError(misplaced);
        return 2;
    }
    if (asked.table || asked.request.summary)
        return RunWithoutWindow(program, asked);
    // The window: its entries are checked as a run's would be, and every
    // error ends the program before a window opens; a value may be missing.
    OptionReader reader(asked.request.values);
    TableEntries(*program.entries, reader, false, false);
    const TableOutcome outcome = reader.Finish({});
    if (!outcome.error.empty()) {
        WriteError(outcome.error);
        return 2;
    }
    for (const std::string& notice : outcome.notices)
        WriteError(notice);
    return ForWindow{WindowTyping(*program.entries, asked.request.values), asked.start,
                     asked.zoom ? ZoomStepOf(*asked.zoom).value_or(100) : 100};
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

int RunWindow(int argc, char* argv[], const ProgramStart& program, const ForWindow& entries)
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
    const std::unique_ptr<forms::EntryForm> window = program.window();
    window->SetZoom(entries.zoom);
    window->TypeEntries(entries.typing);
    window->show();
    if (entries.start)
        QTimer::singleShot(0, window.get(), [&window] { window->StartClick(); });
    return QApplication::exec();
}

} // namespace

int RunProgram(int argc, char* argv[], const ProgramStart& program)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(program.commands.entries->name));
    QCoreApplication::setApplicationVersion(program.version);
    ForWindow entries;
    if (ReadWithoutWindow(Arguments(argc, argv), program.commands)) {
        auto read = ReadWithoutDisplay(argc, argv, program.commands);
        if (const int* status = std::get_if<int>(&read))
            return *status;
        entries = std::get<ForWindow>(std::move(read));
    }
    return RunWindow(argc, argv, program, entries);
}
