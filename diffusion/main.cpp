// QUORDA: the gene-diffusion simulator.
#include "forms/form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUORDA"));
    forms::Form window(QStringLiteral("Diffusion of C gene simulation"), 14385, 8700);
    window.show();
    return app.exec();
}
