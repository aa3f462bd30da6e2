// The figure tools (quorda_figure, brisel_figure): OUT.png|OUT.svg|OUT.pdf
// SET OUTPUT OPTION V... [--view N]: the window loads an example set and is
// run once for each value of the entry that the command line calls OPTION
// ("f", "t-genes"), typed in as a user types it, every run but the last
// kept; --view turns on the output's N-th way of drawing its plot (QUORDA's
// every deme is 0). The figure of the output is then saved as Save graph as
// writes it, and with --grab WINDOW.png the window as it shows the runs.
// For the README's figures and for looking at them.
#pragma once

#include "forms/entryform.h"
#include "forms/export/graphformat.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>

template <class Window>
int FigureTool(int argc, char* argv[], const char* program)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(program));
    QStringList args;
    int view = -1;
    QString grab;
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QStringLiteral("--view") && i + 1 < argc)
            view = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (QString::fromLocal8Bit(argv[i]) == QStringLiteral("--grab") && i + 1 < argc)
            grab = QString::fromLocal8Bit(argv[++i]);
        else
            args << QString::fromLocal8Bit(argv[i]);
    }
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: %s_figure OUT.png|OUT.svg|OUT.pdf SET OUTPUT OPTION V... [--view N]\n",
                     QString::fromLatin1(program).toLower().toLocal8Bit().constData());
        return 2;
    }
    Window window;
    window.SetMessageSink([](const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const ProgramEntries& entries = window.Program();
    const auto type = [&](std::int16_t index, const QString& text) {
        forms::EntryField* field = window.Field(index);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        window.setFocus(Qt::TabFocusReason);
    };
    type(entries.fields.example, args[1]);
    const int output = args[2].toInt();
    const NumberEntry* entry = nullptr;
    for (const NumberEntry& number : entries.numbers) {
        if (number.option == args[3].toStdString())
            entry = &number;
    }
    if (!entry) {
        std::fprintf(stderr, "no such entry: %s\n", qPrintable(args[3]));
        return 2;
    }
    for (int i = 4; i < args.size(); ++i) {
        type(entry->field, args[i]);
        window.StartClick();
        if (i + 1 < args.size())
            window.Presenter().Keep();
    }
    if (view >= 0) {
        for (QAction* action : window.Presenter().PlotMenuActions(output)) {
            if (action->isCheckable() && view-- == 0)
                action->trigger();
        }
    }
    QCoreApplication::processEvents();
    if (!grab.isEmpty() && !window.grab().save(grab))
        return 1;
    const QString suffix = QFileInfo(args[0]).suffix().toUpper();
    for (const auto& format : forms::GraphFormats()) {
        if (format->Name() != suffix)
            continue;
        QFile file(args[0]);
        return file.open(QIODevice::WriteOnly) && format->Write(file, window.Presenter().Picture(output)) ? 0 : 1;
    }
    std::fprintf(stderr, "no such format: %s\n", qPrintable(suffix));
    return 2;
}
