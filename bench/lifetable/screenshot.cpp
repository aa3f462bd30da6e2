// brisel_screenshot: the window after a run of an example set, saved as a
// PNG. Usage: brisel_screenshot OUT.png [SET]
#include "lifetable/lifetableform.h"
#include "lifetable/parameters.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRISEL"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: brisel_screenshot OUT.png [SET]\n");
        return 2;
    }
    const QString set = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1");

    lifetable::LifeTableForm window;
    window.SetMessageSink([](const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });
    window.show();
    // Without a window manager the window becomes active only when asked.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active\n");

    forms::EntryField* example = window.Txt(lifetable::kExampleNumberIndex);
    example->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(example, set);
    QTest::mouseClick(window.Start(), Qt::LeftButton);
    QTest::qWait(200);

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
