// QUORDA: the gene-diffusion simulator.
#include "commandline.h"
#include "diffusionform.h"

#include "programrunner.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("QUORDA"));
    // APP_VERSION is the project's version, set by the build.
    QCoreApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    ProgramCommandLine program;
    program.summary = QStringLiteral("Diffusion of C gene simulation: selection and diffusion of a gene among demes.");
    program.options = diffusion::TableOptions();
    program.table = diffusion::TableRun;
    program.window = [] {
        // APP_ID names the installed desktop file and icon; a task bar
        // matches the window to its menu entry by it.
        QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
        QIcon icon;
        for (int size : {48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/quorda-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
        return std::unique_ptr<QWidget>(std::make_unique<diffusion::DiffusionForm>());
    };
    return RunProgram(argc, argv, program);
}
