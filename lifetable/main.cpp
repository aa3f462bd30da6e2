// BRISEL: the life-table simulator.
#include "forms/form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRISEL"));
    forms::Form window(QStringLiteral("BRISEL simulation"), 14385, 8835);
    window.show();
    return app.exec();
}
