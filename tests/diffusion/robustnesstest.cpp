// Random typing into random fields, leaving them and clicking Start, many
// times over with a fixed seed: the window never crashes or hangs, every
// entry stays within its range, and every table value lies from 0 to 1.
#include "support/windowdriver.h"

#include "numbertext.h"
#include "texttools.h"

#include "support/robustnessseed.h"

#include <random>

using namespace diffusion;

namespace {

QString RandomText(std::mt19937& random)
{
    static const char* const pieces[] = {"0", "1", "2", "5", "7", "9", "-", "+", ".", ",", "e", "E", "x",
                                         " ", "1e400", "-1e999", "1e-400", "99999", "0.0000001", "10.6"};
    std::uniform_int_distribution<int> length(0, 6);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    QString text;
    for (int n = length(random); n > 0; --n)
        text += QString::fromLatin1(pieces[piece(random)]);
    return text;
}

// A failure message, or empty when every entry is where the range check
// must leave it.
QString EntryFault(const driver::Quorda& w)
{
    for (std::int16_t k = 0; k <= field::GenerationCount; ++k) {
        const std::string text = w.Text(k);
        if (TrimText(text).empty())
            continue;
        double v = ParseNumber(text);
        if (k == field::DemeCount)
            v = WholePart(v);
        const EntryRange range = Program().EntryOf(k)->range;
        if (!(v >= range.lower && v <= range.upper) || text != TrimText(text))
            return QStringLiteral("field %1 holds \"%2\"").arg(k).arg(QString::fromStdString(text));
    }
    const std::string example = TrimText(w.Text(field::ExampleNumber));
    if (!example.empty() && (example.size() != 1 || example[0] < '1' || example[0] > '6'))
        return QStringLiteral("example number \"%1\"").arg(QString::fromStdString(example));
    return {};
}

QString TableFault(const driver::Quorda& w, std::int16_t k)
{
    const std::vector<std::string> lines = w.TableLines(k);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool shaped = line.size() == 33 && line.find_first_of("nNiI") == std::string::npos;
        const double c = shaped ? ParseNumber(line.substr(7, 12)) : -1;
        const double cPrime = shaped ? ParseNumber(line.substr(21, 12)) : -1;
        if (!(c >= 0 && c <= 1 && cPrime >= 0 && cPrime <= 1))
            return QStringLiteral("table %1 line %2: \"%3\"").arg(k).arg(i).arg(QString::fromStdString(line));
    }
    return {};
}

} // namespace

class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void randomTypingKeepsEveryValueSound();
};

void RobustnessTest::randomTypingKeepsEveryValueSound()
{
    const RobustnessSeed seed(20261222, 400);
    qInfo("%s", qPrintable(seed.Replay()));
    driver::Quorda w;
    QVERIFY(w.Show());
    std::mt19937 random(seed.seed);
    std::uniform_int_distribution<int> anyField(0, field::Count - 1);
    std::uniform_int_distribution<int> oneIn(0, 5);
    int runs = 0;
    for (int round = 0; round < seed.rounds; ++round) {
        // Now and then start from an example set, so that runs happen often.
        if (oneIn(random) == 0)
            w.LoadExample(QString::number(1 + round % 6));
        auto index = static_cast<std::int16_t>(anyField(random));
        while (!w.Field(index)->Enabled())
            index = static_cast<std::int16_t>(anyField(random));
        const QString typed = RandomText(random);
        w.Type(index, typed);
        if (oneIn(random) == 0) {
            w.ClickStart(); // the field is left by the click itself
        } else {
            w.Leave(index);
            if (oneIn(random) < 2)
                w.ClickStart();
        }
        const QString where = seed.Replay() + QStringLiteral("round %1, after \"%2\" in %3: ").arg(round).arg(typed).arg(index);
        const QString fault = EntryFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        for (std::int16_t k = 0; k < 2; ++k) {
            const QString tableFault = TableFault(w, k);
            QVERIFY2(tableFault.isEmpty(), qPrintable(where + tableFault));
        }
        if (!w.form->Table(0)->Text().empty())
            ++runs;
    }
    // About one round in six loads a set: most of them must run.
    QVERIFY2(runs > seed.rounds / 20, qPrintable(seed.Replay() + QString::number(runs)));
}

QTEST_MAIN(RobustnessTest)
#include "robustnesstest.moc"
