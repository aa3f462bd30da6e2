// BRISEL: the life-table simulator.
#include "commandline.h"
#include "lifetableform.h"

#include "programrunner.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("BRISEL"));
    // APP_VERSION is the project's version, set by the build.
    QCoreApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    ProgramCommandLine program;
    program.summary = QStringLiteral("BRISEL simulation: life tables in the wild and in captivity with t genes.");
    program.options = lifetable::TableOptions();
    program.table = lifetable::TableRun;
    program.window = [] {
        // APP_ID names the installed desktop file and icon; a task bar
        // matches the window to its menu entry by it.
        QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
        QIcon icon;
        for (int size : {48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/brisel-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
        return std::unique_ptr<QWidget>(std::make_unique<lifetable::LifeTableForm>());
    };
    return RunProgram(argc, argv, program);
}
