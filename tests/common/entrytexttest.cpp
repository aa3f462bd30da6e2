// Entry normalisation and number texts: the conversions every field and
// table goes through.
#include "celltext.h"
#include "decimaltext.h"
#include "numbertext.h"
#include "singleprecision.h"
#include "textlines.h"
#include "texttools.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

// Checks the text and number conversions against fixed expectations and against each other. QtTest
// runs each private slot as a test; a slot whose name ends in _data fills a table, and its partner
// then runs once per row, fetching the columns by name. The main thread is the round trip:
// NumberText writes a value with a point or a comma, FixDecimalText turns the comma into a point,
// and ParseNumber must get the value back. FormatFixed10 serves as the reference for AppendCell,
// and QString for the offsets of TextLines. The class has no fields, so the tests share no state
// and their order doesn't matter.
class EntryTextTest : public QObject {
    Q_OBJECT

private slots:
    void fixDecimalText_data();
    void fixDecimalText();
    void parseNumber_data();
    void parseNumber();
    void parseNumberOutOfRange();
    void numberTextWritesPlainDigits_data();
    void numberTextWritesPlainDigits();
    void numberTextReadsBackExactly_data();
    void numberTextReadsBackExactly();
    void numberTextOfRandomDoublesReadsBack();
    void roundToCount_data();
    void roundToCount();
    void formatFixed10_data();
    void formatFixed10();
    void cellsAreFormatFixed10_data();
    void cellsAreFormatFixed10();
    void toSingle_data();
    void toSingle();
    void textTools();
    void textLinesOfATable_data();
    void textLinesOfATable();
    void textLinesGrowAsTheyAreAppended();
};

// The rows fix two rules: the first comma becomes a point, and a text that then starts with a
// point gets a 0 in front. So ",5" becomes "0.5" and ".5,1" becomes "0.5.1", while a sign or blank
// in front keeps the 0 away, as in "-.5". A separator with nothing beside it stays as typed, even
// the comma.
void EntryTextTest::fixDecimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("lone comma") << "," << ",";
    QTest::newRow("lone point") << "." << ".";
    QTest::newRow("comma fraction") << "0,75" << "0.75";
    QTest::newRow("leading comma") << ",5" << "0.5";
    QTest::newRow("leading point") << ".5" << "0.5";
    QTest::newRow("first comma only") << "1,2,3" << "1.2,3";
    QTest::newRow("sign before comma") << "-,5" << "-.5";
    QTest::newRow("blank before comma") << " ,5" << " .5";
    QTest::newRow("trailing point") << "5." << "5.";
    QTest::newRow("integer") << "12" << "12";
    QTest::newRow("letters untouched") << "a,b" << "a.b";
    QTest::newRow("point then comma") << ".5,1" << "0.5.1";
}

void EntryTextTest::fixDecimalText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FixDecimalText(text.toStdString())), expected);
}

// ParseNumber reads the longest number at the start of the text, after blanks or tabs, and gives 0
// where there is none. An "e" counts only with digits after it, so "1e+" is 1. "0x10" is 0 because
// the number ends at the x, and "0,5" is 0 because it ends at the comma, which is why an entry
// passes through FixDecimalText first.
void EntryTextTest::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("number then letters") << " 12abc" << 12.0;
    QTest::newRow("negative fraction") << "-.5" << -0.5;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent, negative") << "25E-1" << 2.5;
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks") << "   " << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("nan is no number") << "nan" << 0.0;
    QTest::newRow("hex is no number") << "0x10" << 0.0;
    QTest::newRow("comma ends the number") << "0,5" << 0.0;
    QTest::newRow("comma after digits") << "3,5" << 3.0;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("blank inside ends it") << "1 2" << 1.0;
    QTest::newRow("tab before") << "\t7" << 7.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("nearest double") << "0.1" << 0.1;
    QTest::newRow("long digits") << "0.333333333333333333333333333333" << 1.0 / 3.0;
    QTest::newRow("bound written by NumberText") << "0.000001" << 0.000001;
}

void EntryTextTest::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // The bits are compared because QCOMPARE on doubles allows a small relative difference and
    // would accept a neighbouring double. Bits also tell 0 from -0, so a lone "-" has to give plus
    // zero.
    QCOMPARE(std::bit_cast<std::uint64_t>(ParseNumber(text.toStdString())), std::bit_cast<std::uint64_t>(expected));
}

void EntryTextTest::parseNumberOutOfRange()
{
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(ParseNumber("1e999"), inf);
    QCOMPARE(ParseNumber("-1e999"), -inf);
    // This exponent has twenty digits and is too large for a 64-bit integer, so it must be capped
    // while it is read; a wrapped value could turn the overflow into an ordinary number.
    QCOMPARE(ParseNumber("123456789e99999999999999999999"), inf);
    QCOMPARE(ParseNumber("1e-999"), 0.0);
    // The sign needs its own check, since -0.0 == 0.0 and a plain comparison with zero would pass
    // without it.
    QVERIFY(std::signbit(ParseNumber("-1e-999")));
    // A zero mantissa wins over any exponent: the result is 0, not infinity.
    QCOMPARE(ParseNumber("0e99999"), 0.0);
    QCOMPARE(ParseNumber("4e-320"), 4e-320); // subnormal, kept
    QCOMPARE(ParseNumber("0.0001e-99999999999999"), 0.0);
    // Overflow without an exponent: 400 nines are about 1e400, while the largest double is about
    // 1.8e308.
    QCOMPARE(ParseNumber(std::string(400, '9')), inf);
}

void EntryTextTest::numberTextWritesPlainDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");
    // Small values are where general formats switch to an exponent; printf's %g would write this
    // one as 1e-06. The texts must stay in plain digits.
    QTest::newRow("millionth") << 0.000001 << "0.000001" << "0,000001";
    QTest::newRow("five hundred-thousandths") << 0.00005 << "0.00005" << "0,00005";
    QTest::newRow("ten-thousandth") << 0.0001 << "0.0001" << "0,0001";
    QTest::newRow("tenth") << 0.1 << "0.1" << "0,1";
    QTest::newRow("integer") << 5000.0 << "5000" << "5000";
    QTest::newRow("zero") << 0.0 << "0" << "0";
}

void EntryTextTest::numberTextWritesPlainDigits()
{
    QFETCH(double, value);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    QCOMPARE(QString::fromStdString(NumberText(value, '.')), point);
    QCOMPARE(QString::fromStdString(NumberText(value, ',')), comma);
}

void EntryTextTest::numberTextReadsBackExactly_data()
{
    QTest::addColumn<double>("value");
    // Every range bound and example value that either program writes.
    const double values[] = {1,    10,   0,    0.1,  0.01, 0.2,   0.7,     0.99,   0.5,      100,    5000,
                             0.75, 0.05, 0.9,  0.3,  0.88, 0.15,  0.95,    0.65,   0.8,      500,    0.000001,
                             0.0001, 5,  1000, 0.00001, 0.00005, 0.03, 0.005, 0.076, 20,    70,     360};
    for (const double value : values)
        QTest::newRow(NumberText(value, '.').c_str()) << value;
}

void EntryTextTest::numberTextReadsBackExactly()
{
    QFETCH(double, value);
    // The point form passes through FixDecimalText unchanged, and the comma form depends on it:
    // "0,75" parsed directly would end at the comma and give 0.
    for (const char separator : {'.', ','}) {
        const std::string text = NumberText(value, separator);
        QVERIFY2(text.find('e') == std::string::npos, text.c_str());
        QCOMPARE(ParseNumber(FixDecimalText(text)), value);
    }
}

void EntryTextTest::numberTextOfRandomDoublesReadsBack()
{
    // The constant seed gives the same bits on each run, so a value that fails will fail again.
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        // Half arbitrary bit patterns (every magnitude), half values like entries.
        double value = i % 2 ? std::bit_cast<double>(random()) : unit(random) * std::pow(10.0, int(random() % 12) - 6);
        // Raw bits can form an infinity or a NaN, which have no digits to write; ParseNumber reads
        // "inf" and "nan" as 0, so they could not come back.
        if (!std::isfinite(value))
            continue;
        for (const char separator : {'.', ','}) {
            const std::string text = NumberText(value, separator);
            const double back = ParseNumber(FixDecimalText(text));
            if (std::bit_cast<std::uint64_t>(back) != std::bit_cast<std::uint64_t>(value))
                QFAIL(qPrintable(QStringLiteral("%1 read back as %2").arg(QString::fromStdString(text)).arg(back, 0, 'g', 17)));
        }
    }
}

void EntryTextTest::roundToCount_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5 to even") << 2.5 << 2;
    QTest::newRow("3.5 to even") << 3.5 << 4;
    QTest::newRow("-0.5 to even") << -0.5 << 0;
    QTest::newRow("-1.5 to even") << -1.5 << -2;
    QTest::newRow("2.6 up") << 2.6 << 3;
    QTest::newRow("10.6 up") << 10.6 << 11;
    // Adding 0.5 and taking the floor would fail here: the sum rounds to 1.0 in double arithmetic
    // and would give 1.
    QTest::newRow("just below a half") << 0.49999999999999994 << 0;
    QTest::newRow("1e9 saturates") << 1e9 << 32767;
    QTest::newRow("-1e9 saturates") << -1e9 << -32768;
    QTest::newRow("32767.5 saturates") << 32767.5 << 32767;
    QTest::newRow("-32768.5 to even") << -32768.5 << -32768;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 32767;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << -32768;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void EntryTextTest::roundToCount()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(int(RoundToCount(value)), expected);
}

void EntryTextTest::formatFixed10_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << "0.0000000000";
    QTest::newRow("one") << 1.0 << "1.0000000000";
    QTest::newRow("quarter") << 0.25 << "0.2500000000";
    // 5e-11 has no exact binary form, so this is no true tie: the last digit depends on which side
    // of the half the stored double lies.
    QTest::newRow("rounds half of last digit correctly") << 0.00000000005 << "0.0000000001";
    QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333";
    QTest::newRow("two thirds") << 2.0 / 3.0 << "0.6666666667";
    QTest::newRow("large") << 1234.5 << "1234.5000000000";
    QTest::newRow("NaN never shown") << std::numeric_limits<double>::quiet_NaN() << "0.0000000000";
    QTest::newRow("minus zero shows no sign") << -0.0 << "0.0000000000";
    // The sign is dropped when every digit shown is zero: -4e-11 rounds away to zero, while -1e-10
    // in the next row still shows a 1 and keeps its minus.
    QTest::newRow("negative that rounds to zero") << -0.00000000004 << "0.0000000000";
    QTest::newRow("negative tenth digit keeps its sign") << -0.0000000001 << "-0.0000000001";
}

void EntryTextTest::formatFixed10()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatFixed10(value, '.')), expected);
    // The separator is the only difference between the two forms, so 1234.5 with a comma is
    // "1234,5000000000", with no grouping of thousands.
    QString comma = expected;
    comma.replace('.', ',');
    QCOMPARE(QString::fromStdString(FormatFixed10(value, ',')), comma);
    QCOMPARE(QString::fromStdString(FixDecimalText(FormatFixed10(value, ','))), expected);
}

// Values beyond the range of float, infinity included, are held at the largest float of the same
// sign, and NaN becomes 0, so the result is finite in each of these rows.
void EntryTextTest::toSingle_data()
{
    constexpr float largest = std::numeric_limits<float>::max();
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("expected");
    QTest::newRow("in range") << 0.5 << 0.5f;
    QTest::newRow("rounded to nearest float") << 0.1 << 0.1f;
    QTest::newRow("largest float") << double(largest) << largest;
    QTest::newRow("beyond float, positive") << 1e300 << largest;
    QTest::newRow("beyond float, negative") << -1e300 << -largest;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << largest;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0f;
}

void EntryTextTest::toSingle()
{
    QFETCH(double, value);
    QFETCH(float, expected);
    QCOMPARE(ToSingle(value), expected);
}

void EntryTextTest::textTools()
{
    QCOMPARE(TrimText("  3 "), std::string("3"));
    QCOMPARE(TrimText("   "), std::string());
    QCOMPARE(TrimText("\t3"), std::string("\t3")); // spaces only
    QCOMPARE(Blanks(3), std::string("   "));
    QCOMPARE(Blanks(-2), std::string());
    // Two UTF-8 bytes that form one letter, so the length is not the byte count.
    QCOMPARE(TextLength("\xC3\xA9"), std::size_t(1));
    QCOMPARE(ColourFromText("&H0"), 0u);
    QCOMPARE(ColourFromText("&H000000FF"), 0x0000FFu);
    QCOMPARE(ColourFromText("&H00008000"), 0x008000u);
    QCOMPARE(ColourFromText("&H00004080"), 0x004080u);
    // Without the &H prefix the text is not read as a colour, and the result is 0.
    QCOMPARE(ColourFromText("12"), 0u);
}

QTEST_APPLESS_MAIN(EntryTextTest)
#include "entrytexttest.moc"

void EntryTextTest::cellsAreFormatFixed10_data()
{
    // The tables write their cells with a formatter of their own, which
    // must round as FormatFixed10 (printf) does: halves to even, and from
    // the binary value, not from a product that rounds first.
    QTest::addColumn<int>("kind");
    QTest::newRow("0 to 1") << 0;
    QTest::newRow("any bits") << 1;
    QTest::newRow("halves of 10^-10 and their neighbours") << 2;
    QTest::newRow("large and negative") << 3;
}

void EntryTextTest::cellsAreFormatFixed10()
{
    QFETCH(int, kind);
    // Each kind has its own seed, so a row gives the same values whether it is run alone or with
    // the others.
    std::mt19937_64 random(20261225 + kind);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        switch (kind) {
        case 0:
            value = unit(random);
            break;
        case 1:
            // Infinities and NaNs are not skipped here: AppendCell must write them just as
            // FormatFixed10 does.
            value = std::bit_cast<double>(random());
            break;
        case 2:
            // Builds a value next to a rounding tie at the tenth decimal: a draw of 1 gives about
            // 1.5e-10, midway between 1e-10 and 2e-10.
            value = (static_cast<double>(random() % 2000000) + 0.5) * 1e-10;
            // By turns this takes the next double towards 0, the next towards 1, or the value
            // itself, as nextafter returns its argument when both are equal. A formatter that
            // rounds too early goes wrong on these neighbours.
            value = std::nextafter(value, i % 3 == 0 ? 0.0 : i % 3 == 1 ? 1.0 : value);
            break;
        default:
            value = (unit(random) - 0.5) * std::pow(10.0, static_cast<double>(random() % 12));
            break;
        }
        std::string cell;
        AppendCell(cell, value);
        if (cell != FormatFixed10(value, '.'))
            QFAIL(qPrintable(QStringLiteral("%1: %2 against %3")
                                 .arg(value, 0, 'g', 17)
                                 .arg(QString::fromStdString(cell), QString::fromStdString(FormatFixed10(value, '.')))));
    }
    // Edge values by hand: -1e-11 must lose its sign, three values lie at ties of the last digit,
    // two lie just below and at 1e8, and 1e300 needs 301 digits before the point.
    for (const double value : {0.0, -0.0, 1.0, -1e-11, 0.5e-10, 1.5e-10, 2.5e-10, 99999999.99999999, 1e8, 1e300})
        QCOMPARE(QString::fromStdString([&] { std::string cell; AppendCell(cell, value); return cell; }()),
                 QString::fromStdString(FormatFixed10(value, '.')));
}

void EntryTextTest::textLinesOfATable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{""};
    QTest::newRow("CR LF ends, an empty last line") << "Gener.\r\n    1  0.25\r\n" << QStringList{"Gener.", "    1  0.25", ""};
    QTest::newRow("no final line end") << "a\r\nb" << QStringList{"a", "b"};
    // A CR at the very end may be the first half of a CR LF, so it starts no new line yet; the row
    // before last ends in the same way only once more text follows.
    QTest::newRow("a CR at the end is held back") << "a\r\nb\r" << QStringList{"a", "b"};
    QTest::newRow("LF and a lone CR end lines too") << "a\nb\rc" << QStringList{"a", "b", "c"};
    QTest::newRow("blank lines") << "\r\n\r\n" << QStringList{"", "", ""};
    QTest::newRow("letters beyond ASCII") << "\u00e9t\u00e9\r\n\U0001F600!" << QStringList{"\u00e9t\u00e9", "\U0001F600!"};
}

// The lines, their offsets in the text joined by LF, as a reader sees it
// (QString's units), and any stretch of it read back.
void EntryTextTest::textLinesOfATable()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TextLines index;
    index.Assign(text.toStdString());
    // Text() keeps the original line ends, CR included; only the offsets and Joined() see lines
    // parted by a single LF.
    QCOMPARE(index.Text(), text.toStdString());
    QCOMPARE(index.Count(), std::size_t(lines.size()));
    const QString joined = lines.join('\n');
    QCOMPARE(index.Size(), int(joined.size()));
    int offset = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto at = std::size_t(i);
        QCOMPARE(QString::fromStdString(std::string(index.Line(at))), lines[i]);
        QCOMPARE(index.Length(at), int(lines[i].size()));
        QCOMPARE(index.Offset(at), offset);
        // The 1 is the LF between lines. For "a\nb\rc" the offsets are 0, 2 and 4, and the size is
        // 5.
        offset += int(lines[i].size()) + 1;
        QCOMPARE(index.LineAt(index.Offset(at)), at);
        // The position just after a line's last character, where the LF stands, still belongs to
        // that line. For an empty line it equals the start.
        QCOMPARE(index.LineAt(index.Offset(at) + index.Length(at)), at);
    }
    QCOMPARE(index.LineAt(index.Size()), index.Count() - 1);
    for (int from = 0; from <= joined.size(); ++from) {
        for (int to = from; to <= joined.size(); ++to) {
            // A stretch that starts or ends inside a surrogate pair would hold half a character,
            // which has no valid UTF-8 form to compare.
            if ((from < joined.size() && joined[from].isLowSurrogate()) || (to < joined.size() && joined[to].isLowSurrogate()))
                continue;
            QCOMPARE(QString::fromStdString(index.Joined(from, to)), joined.mid(from, to - from));
        }
    }
}

// A run appends its lines one at a time, a line end's CR and LF perhaps in
// two appends: the index is the same as for the whole text at once.
void EntryTextTest::textLinesGrowAsTheyAreAppended()
{
    const std::string whole = "Gener. C frequency\r\n    1  0.25\r\n    2  0.5\r\n";
    // Tries every split, with either part empty at the ends. At cut 19 the first part ends in the
    // CR and the second starts with the LF, and the two must make one line end, not two.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        TextLines grown;
        grown.Assign(whole.substr(0, cut));
        grown.Append(whole.substr(cut));
        TextLines once;
        once.Assign(whole);
        QCOMPARE(grown.Text(), whole);
        QCOMPARE(grown.Count(), once.Count());
        for (std::size_t i = 0; i < once.Count(); ++i) {
            QCOMPARE(grown.Line(i), once.Line(i));
            QCOMPARE(grown.Offset(i), once.Offset(i));
        }
        QCOMPARE(grown.Size(), once.Size());
    }
    TextLines bytes;
    for (const char c : whole) {
        bytes.Append(std::string_view(&c, 1));
        (void)bytes.Count(); // read between appends: the index catches up each time
    }
    // A header, two rows and the empty line after the last CR LF.
    QCOMPARE(bytes.Count(), std::size_t(4));
    QCOMPARE(bytes.Joined(0, bytes.Size()), std::string("Gener. C frequency\n    1  0.25\n    2  0.5\n"));
    // A line beyond ASCII grown a byte at a time counts its units whole.
    const std::string accents = "\xc3\xa9t\xc3\xa9\r\nx";
    TextLines grownAccents;
    for (const char c : accents) {
        grownAccents.Append(std::string_view(&c, 1));
        (void)grownAccents.Size();
    }
    // Three UTF-16 units from five bytes. Size was read while a letter was half there, and that
    // must leave no wrong count behind.
    QCOMPARE(grownAccents.Length(0), 3);
    QCOMPARE(grownAccents.Size(), 5);
}
