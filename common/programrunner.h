// The start of either program: its name and version, its command line read
// with QCommandLineParser from the program's table, then either a run
// without a window (--table, --summary, --help, --version, under a
// QCoreApplication, so no display is needed) or the window (under a
// QApplication, which takes Qt's own options such as -style first), with
// the program's icon and the entries that the options give typed in.
#pragma once

#include "commandline.h"

#include "forms/entryform.h"

#include <QString>

#include <functional>
#include <memory>

struct ProgramStart {
    ProgramCommands commands;
    QString appId;   // names the installed desktop file and icon
    QString version;
    // Makes the main window once the QApplication exists.
    std::function<std::unique_ptr<forms::EntryForm>()> window;
};

// The exit status: 0 after the window closes or the table or help is
// written, 2 after a command-line error (one line on standard error) or
// without a display, 1 when standard output cannot be written.
int RunProgram(int argc, char* argv[], const ProgramStart& program);

// The same for a program whose main window is a Window.
template <class Window>
int RunProgram(int argc, char* argv[], ProgramCommands commands, const char* appId, const char* version)
{
    return RunProgram(argc, argv,
                      {std::move(commands), QString::fromUtf8(appId), QString::fromUtf8(version),
                       [] { return std::unique_ptr<forms::EntryForm>(std::make_unique<Window>()); }});
}
