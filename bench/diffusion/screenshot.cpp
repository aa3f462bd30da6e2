// quorda_screenshot SET OUT.png: opens the window, loads an example set as a
// user would (typing its number and leaving the field), runs it, and saves
// the window's picture. For checking the layout and for the README.
#include "diffusion/diffusionform.h"
#include "diffusion/parameters.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <cstdio>

using namespace diffusion;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUORDA"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorda_screenshot SET OUT.png\n");
        return 2;
    }
    DiffusionForm window;
    window.SetMessageSink([](const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });
    window.show();
    window.activateWindow();
    // Without a window manager the window may never become active; typing
    // goes to the field all the same.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    (void)QTest::qWaitForWindowActive(&window, 1000);
    forms::EntryField* example = window.Field(field::ExampleNumber);
    example->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(example, QString::fromLocal8Bit(argv[1]));
    QTest::mouseClick(window.StartButton(), Qt::LeftButton);
    QTest::qWait(200);
    if (!window.grab().save(QString::fromLocal8Bit(argv[2])))
        return 1;
    return 0;
}
