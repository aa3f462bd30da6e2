// BRISEL: the life-table simulator.
#include "lifetableform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRISEL"));
    // APP_VERSION is the project's version, set by the build.
    QApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    // APP_ID names the installed desktop file and icon; a task bar matches
    // the window to its menu entry by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QIcon icon;
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/brisel-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    lifetable::LifeTableForm window;
    window.show();
    return app.exec();
}
