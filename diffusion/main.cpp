// QUORDA: the gene-diffusion simulator.
#include "diffusionform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUORDA"));
    DiffusionForm window;
    window.show();
    return app.exec();
}
