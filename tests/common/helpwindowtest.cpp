// Where the help window opens beside the main window.
#include "forms/helpwindow.h"

#include <QtTest>

// Qt Test runs the _data slot first and then the test slot once for each row, with the row's
// values read back by QFETCH.
class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void placedBesideTheMainWindow_data();
    void placedBesideTheMainWindow();
};

void HelpWindowTest::placedBesideTheMainWindow_data()
{
    // The screen is 1600 x 1000; the frame adds 2 on each side and 20 on top.
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("expected");
    // The frame is 640 + 4 by 720 + 22, so 644 x 742. The main window ends at 900, a gap of 8
    // gives 908, and 908 + 644 = 1552 still fits.
    QTest::newRow("right fits") << QRect(0, 100, 900, 700) << QSize(640, 720) << QRect(908, 100, 644, 742);
    QTest::newRow("left only") << QRect(950, 100, 600, 700) << QSize(640, 720) << QRect(298, 100, 644, 742);
    // Room is 337 on the right and 300 on the left, so the window overlaps the main one, flush
    // with the right edge: 1600 - 644 = 956.
    QTest::newRow("neither, more room right") << QRect(300, 0, 963, 700) << QSize(640, 720)
                                              << QRect(956, 0, 644, 742);
    QTest::newRow("neither, more room left") << QRect(400, 0, 963, 700) << QSize(640, 720)
                                             << QRect(0, 0, 644, 742);
    // Starting at 600 would end at 1342, so the top moves up to 1000 - 742 = 258.
    QTest::newRow("low main window") << QRect(0, 600, 900, 300) << QSize(640, 720) << QRect(908, 258, 644, 742);
    QTest::newRow("taller than the screen") << QRect(0, 100, 900, 700) << QSize(640, 1200)
                                            << QRect(908, 0, 644, 1000);
}

void HelpWindowTest::placedBesideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QSize, client);
    QFETCH(QRect, expected);
    const QRect screen(0, 0, 1600, 1000);
    const QRect placed = forms::HelpFramePlacement(main, screen, client, QMargins(2, 20, 2, 2));
    QCOMPARE(placed, expected);
    QVERIFY(screen.contains(placed));
}

QTEST_MAIN(HelpWindowTest)
#include "helpwindowtest.moc"
