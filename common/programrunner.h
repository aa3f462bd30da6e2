// The start of either program: its command line read with QCommandLineParser,
// then either a run without a window (--table, --help, --version, under a
// QCoreApplication, so no display is needed) or the window (under a
// QApplication, which takes Qt's own options such as -style first).
#pragma once

#include "optionreader.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

struct ProgramCommandLine {
    QString summary; // the help's first line
    std::vector<OptionSpec> options; // the value options, which need --table
    std::function<TableOutcome(const OptionValues&)> table;
    // Makes the main window once the QApplication exists.
    std::function<std::unique_ptr<QWidget>()> window;
};

// The exit status: 0 after the window closes or the table or help is
// written, 2 after a command-line error (one line on standard error), 1 when
// standard output cannot be written. The application's name and version are
// set before the call.
int RunProgram(int argc, char* argv[], const ProgramCommandLine& program);
