// BRISEL: the life-table simulator.
#include "lifetableform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRISEL"));
    lifetable::LifeTableForm window;
    window.show();
    return app.exec();
}
