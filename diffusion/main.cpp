// QUORDA: the gene-diffusion simulator.
#include "diffusionform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUORDA"));
    // APP_VERSION is the project's version, set by the build.
    QApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    // APP_ID names the installed desktop file and icon; a task bar matches
    // the window to its menu entry by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QIcon icon;
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/quorda-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    diffusion::DiffusionForm window;
    window.show();
    return app.exec();
}
