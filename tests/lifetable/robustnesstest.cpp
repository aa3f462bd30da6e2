// Random typing, ticking and option picking followed by runs, from a fixed
// seed: the window must never crash or hang, the range check must keep every
// parameter inside its range, and no table cell may be anything but blank or
// a number from 0 to 1.
#include "support/windowdriver.h"

#include "numbertext.h"
#include "texttools.h"

#include "support/robustnessseed.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

// The two limits of a parameter share its field index, so both arrays must keep the order of the
// fields: index 4, the length, runs from 5 to 1000.
constexpr std::array<double, 5> kLower = {0.01, 0, 0, 0.000001, 5};
constexpr std::array<double, 5> kUpper = {0.8, 0.5, 500, 0.0001, 1000};
// Fields 16 and 17 are typed into as well but have no limits above, so OutOfRange looks at the
// first five only.
constexpr std::array<std::int16_t, 7> kFields = {0, 1, 2, 3, 4, 16, 17};

// Half of the texts come from the list, which holds limits, values just outside them, numbers too
// large or too small for a double, and blanks; the rest are up to 8 random characters. Changing
// the list, the alphabet or the order of the draws changes what a given seed plays.
QString RandomText(QRandomGenerator& random)
{
    static const QStringList typical = {"0.8",  "0.01", "0.5", "500", "0.0001", "0.000001", "1000", "5",  "1e999",
                                        "-1e999", "1e-400", ",5", ".5", "0,3", "1000.5", "4.9", "abc", " ", "", "-0",
                                        "3",    "6",    "7",   "0"};
    if (random.bounded(2) == 0)
        return typical[random.bounded(int(typical.size()))];
    static const QString alphabet = QStringLiteral("0123456789.,-+eE x");
    QString text;
    const int length = random.bounded(9);
    for (int k = 0; k < length; ++k)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

// Returns an empty text when all is well, otherwise a description of the first field at fault.
// Blank fields pass, since a blank stops the run instead of being bounded.
QString OutOfRange(const driver::Brisel& w)
{
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string text = w.form->Txt(static_cast<std::int16_t>(i))->Text();
        if (TrimText(text).empty())
            continue;
        double v = ParseNumber(text);
        // The length counts by its whole part: 1000.5 is accepted as 1000, while 4.9 is 4 and too
        // small.
        if (i == 4)
            v = WholePart(v);
        // Written as a negation so that a NaN, for which both comparisons are false, is reported
        // too.
        if (!(v >= kLower[i] && v <= kUpper[i]))
            return QStringLiteral("field %1 holds \"%2\"").arg(i).arg(QString::fromStdString(text));
    }
    return {};
}

QString BadCell(const std::string& table)
{
    // Starts at the end of the header line. An empty table has no line end, so the loop is skipped
    // and the table passes.
    std::size_t start = table.find("\r\n");
    while (start != std::string::npos && start + 2 < table.size()) {
        const std::size_t end = table.find("\r\n", start + 2);
        const std::string line = table.substr(start + 2, end - start - 2);
        if (line.size() != 61)
            return QStringLiteral("a line of %1 characters").arg(line.size());
        for (std::size_t c = 0; c < 4; ++c) {
            const std::string cell = line.substr(7 + 14 * c, 12);
            if (cell == std::string(12, ' '))
                continue;
            const double v = ParseNumber(cell);
            // The character check catches what a parsed value may hide, such as a sign, an
            // exponent or letters after a valid number.
            if (cell.find_first_not_of("0123456789.") != std::string::npos || !std::isfinite(v) || v < 0 || v > 1)
                return QStringLiteral("the cell \"%1\"").arg(QString::fromStdString(cell));
        }
        start = end;
    }
    return {};
}

} // namespace

class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void randomEntriesAndRuns()
    {
        const RobustnessSeed seed(20261222, 300);
        qInfo("%s", qPrintable(seed.Replay()));
        // One window serves all rounds, so each round builds on the entries, ticks and unit left
        // by those before it.
        driver::Brisel w;
        QVERIFY(w.Show());
        QRandomGenerator random(seed.seed);
        int completeRuns = 0;
        for (int round = 0; round < seed.rounds; ++round) {
            const int actions = 1 + random.bounded(6);
            for (int a = 0; a < actions; ++a) {
                // Two of the four cases type, so half of the actions are entries on average.
                switch (random.bounded(4)) {
                case 0:
                case 1:
                    w.Enter(kFields[random.bounded(int(kFields.size()))], RandomText(random));
                    break;
                case 2:
                    QTest::mouseClick(w.form->Check1(static_cast<std::int16_t>(random.bounded(4))), Qt::LeftButton);
                    break;
                default:
                    QTest::mouseClick(w.form->Option1(static_cast<std::int16_t>(random.bounded(5))), Qt::LeftButton);
                    break;
                }
            }
            // Drops what the entries themselves may have brought up, so that the limit below
            // counts the messages of this start alone.
            w.messages.clear();
            w.ClickStart();
            // Every failure names the seed and the round, which is what it takes to play it again.
            const QString where = seed.Replay() + QStringLiteral("round %1: ").arg(round);
            const QString range = OutOfRange(w);
            QVERIFY2(range.isEmpty(), qPrintable(where + range));
            const QString cell = BadCell(w.TableText());
            QVERIFY2(cell.isEmpty(), qPrintable(where + cell));
            for (const forms::DrawItem& item : w.form->PictBox()->Record())
                QVERIFY2(std::isfinite(item.x1) && std::isfinite(item.y1) && std::isfinite(item.x2)
                             && std::isfinite(item.y2),
                         qPrintable(where + QStringLiteral("a coordinate that is not finite")));
            QVERIFY2(w.messages.size() <= 2, qPrintable(where + QStringLiteral("more than two messages")));
            QVERIFY2(!w.ended, qPrintable(where + QStringLiteral("the program ended")));
            // A run stopped by a blank field leaves the table empty and is not counted.
            if (!w.TableText().empty())
                ++completeRuns;
        }
        // Many rounds must get past the presence check to test anything.
        qInfo("%d of %d rounds ran", completeRuns, seed.rounds);
        // With 300 rounds, at least 101 must have filled the table.
        QVERIFY2(completeRuns > seed.rounds / 3, qPrintable(seed.Replay() + QString::number(completeRuns)));
    }
};

QTEST_MAIN(RobustnessTest)
#include "robustnesstest.moc"
