// The entry panel on the real window, driven by keys and clicks: the range
// check, the fields in use, the example sets, focus order, clearing of old
// results, End, and the captions and names a user sees or hears.
#include "support/windowdriver.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QTextLayout>

using namespace diffusion;

using driver::kGreen;
using driver::kGrey;

// Lets a test table have a column of this type; the rows of exampleSets carry their expected field
// texts in one. It must stand outside any namespace and before the first use of the type in a
// column.
Q_DECLARE_METATYPE(std::vector<std::string>)

class PanelTest : public QObject {
    Q_OBJECT

private slots:
    void opensEmptyWithTheFocusInDemeCount();
    void rangeCorrections_data();
    void rangeCorrections();
    void fieldsInUse_data();
    void fieldsInUse();
    void reducingDemesEmptiesTheFieldsAbove();
    void exampleNumber_data();
    void exampleNumber();
    void exampleSets_data();
    void exampleSets();
    void laterSetReplacesEarlierOne();
    void exampleWithDecimalComma();
    void focusOrder_data();
    void focusOrder();
    void leavingAnyFieldClearsTheOutputs_data();
    void leavingAnyFieldClearsTheOutputs();
    void endButtonEnds();
    void captionsFitTheirBoxes();
    void accessibleNames();
};

void PanelTest::opensEmptyWithTheFocusInDemeCount()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    QVERIFY(w.Field(field::DemeCount)->hasFocus());
    for (std::int16_t i = 0; i < field::Count; ++i)
        QCOMPARE(w.Text(i), std::string());
    // The deme fields and f have consecutive indexes, 1 to 11, and all stay closed until a deme
    // count says which are needed.
    for (std::int16_t k = field::FirstDeme; k <= field::DiffusionRate; ++k) {
        QVERIFY(!w.Field(k)->Enabled());
        QCOMPARE(driver::Background(w.Field(k)), kGrey);
    }
    // The outputs for all demes are grey until there are at least two demes, while those of deme 1
    // are in use from the start.
    QCOMPARE(driver::Background(w.form->Table(1)), kGrey);
    QCOMPARE(driver::PlotBackground(w.form->Plot(1)), kGrey);
    QCOMPARE(driver::PlotBackground(w.form->Plot(0)), kGreen);
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Diffusion of C gene simulation"));
    QCOMPARE(w.form->size(), QSize(959, 580));
    QVERIFY(!(w.form->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void PanelTest::rangeCorrections_data()
{
    // The fields for the demes and f are disabled in a new window, so rows about them give a deme
    // count that opens them first.
    QTest::addColumn<QString>("demes"); // typed into DemeCount first, when not empty
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // A decimal comma is read like a point: 0,5 is one half, below the least count, and becomes 1.
    QTest::newRow("demes 0,5") << "" << 0 << "0,5" << "1";
    QTest::newRow("demes 25") << "" << 0 << "25" << "10";
    QTest::newRow("demes -3") << "" << 0 << "-3" << "1";
    // What happens to text that is no number depends on the field: the deme count and S fall to
    // their lower bound, whereas a starting frequency and f keep the text as it stands.
    QTest::newRow("demes abc") << "" << 0 << "abc" << "1";
    // A fraction within the range is not rounded in the field. Rounding to whole demes happens
    // when the count is used, so the user still sees what was typed.
    QTest::newRow("demes 2.5 stays") << "" << 0 << "2.5" << "2.5";
    QTest::newRow("demes 10.6 stays") << "" << 0 << "10.6" << "10.6";
    // Too large for a double, yet it must end at the upper bound like any other number above the
    // range.
    QTest::newRow("demes huge") << "" << 0 << "1e999" << "10";
    // A value equal to a bound is accepted but rewritten in the form of the bound, with a leading
    // zero and a point.
    QTest::newRow("MLC .99 is its bound") << "" << 13 << ".99" << "0.99";
    QTest::newRow("MLC ,7 is its bound") << "" << 13 << ",7" << "0.7";
    QTest::newRow("SPrime 0.25") << "" << 12 << "0.25" << "0.2";
    QTest::newRow("SValue abc") << "" << 14 << "abc" << "0.1";
    // Blanks alone count as an empty field and get no correction, unlike blanks around a number,
    // which are removed in the next row.
    QTest::newRow("SValue blanks left alone") << "" << 14 << "   " << "   ";
    QTest::newRow("SValue trimmed") << "" << 14 << " 0.3 " << "0.3";
    QTest::newRow("deme 1.5") << "1" << 1 << "1.5" << "1";
    QTest::newRow("deme -0.2") << "1" << 1 << "-0.2" << "0";
    QTest::newRow("deme abc stays") << "1" << 1 << "abc" << "abc";
    QTest::newRow("f above") << "2" << 11 << "0,5" << "0.1";
    QTest::newRow("f abc stays") << "2" << 11 << "abc" << "abc";
    QTest::newRow("generations 99.9") << "" << 15 << "99.9" << "100";
    QTest::newRow("generations 5000.5") << "" << 15 << "5000.5" << "5000";
    QTest::newRow("generations -1e400") << "" << 15 << "-1e400" << "100";
}

void PanelTest::rangeCorrections()
{
    QFETCH(QString, demes);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    driver::Quorda w;
    QVERIFY(w.Show());
    if (!demes.isEmpty())
        w.Enter(field::DemeCount, demes);
    const auto i = static_cast<std::int16_t>(index);
    w.Enter(i, typed);
    QCOMPARE(QString::fromStdString(w.Text(i)), shown);
    // Labels 23 and 27 mark the right end of the two generation axes. They take the corrected
    // count, so typing 99.9 puts 100 there, and entries in other fields leave them empty.
    const QString axisEnd = i == field::GenerationCount ? shown : QString();
    QCOMPARE(w.form->Lab(23)->text(), axisEnd);
    QCOMPARE(w.form->Lab(27)->text(), axisEnd);
}

void PanelTest::fieldsInUse_data()
{
    QTest::addColumn<QString>("demes");
    QTest::addColumn<int>("demeFieldsInUse");
    // The second pair of outputs and f need at least two demes.
    QTest::addColumn<bool>("allDemesInUse");
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("blanks") << "  " << 0 << false;
    QTest::newRow("one") << "1" << 1 << false;
    // The range check runs first: 0,5 becomes 1, and the fields are then opened for one deme.
    QTest::newRow("0,5 becomes one") << "0,5" << 1 << false;
    // The fields of the demes that a run works with: the count rounded.
    QTest::newRow("1.2 rounds to one") << "1.2" << 1 << false;
    // The field keeps 1.9, but a run would round it to two demes, so deme 2, f and the outputs for
    // all demes must be open.
    QTest::newRow("1.9 rounds to two") << "1.9" << 2 << true;
    QTest::newRow("2.7 rounds to three") << "2.7" << 3 << true;
    // A half goes to the even neighbour, so 2.5 opens two deme fields and not three.
    QTest::newRow("2.5") << "2.5" << 2 << true;
    QTest::newRow("3") << "3" << 3 << true;
    QTest::newRow("ten") << "10" << 10 << true;
    QTest::newRow("25 becomes ten") << "25" << 10 << true;
}

void PanelTest::fieldsInUse()
{
    QFETCH(QString, demes);
    QFETCH(int, demeFieldsInUse);
    QFETCH(bool, allDemesInUse);
    driver::Quorda w;
    QVERIFY(w.Show());
    // All ten demes are filled first, so that the count under test has texts to remove. Starting
    // from an empty window, the check that unused fields are empty would prove nothing.
    w.Enter(field::DemeCount, "10");
    for (std::int16_t k = field::FirstDeme; k <= field::LastDeme; ++k)
        w.Enter(k, "0.5");
    w.Enter(field::DemeCount, demes);
    for (std::int16_t k = field::FirstDeme; k <= field::LastDeme; ++k) {
        // The index of a deme field is its deme number, so it can be compared with the count
        // directly.
        const bool inUse = k <= demeFieldsInUse;
        QCOMPARE(w.Field(k)->Enabled(), inUse);
        QCOMPARE(driver::Background(w.Field(k)), inUse ? kGreen : kGrey);
        QCOMPARE(w.Text(k), inUse ? std::string("0.5") : std::string());
    }
    const forms::Colour second = allDemesInUse ? kGreen : kGrey;
    QCOMPARE(w.Field(field::DiffusionRate)->Enabled(), allDemesInUse);
    QCOMPARE(driver::Background(w.Field(field::DiffusionRate)), second);
    QCOMPARE(driver::Background(w.form->Table(1)), second);
    QCOMPARE(driver::PlotBackground(w.form->Plot(1)), second);
    // Deme 1 has its output whatever the count, even when the count is empty.
    QCOMPARE(driver::Background(w.form->Table(0)), kGreen);
}

void PanelTest::reducingDemesEmptiesTheFieldsAbove()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    // Set 3 fills all ten demes, so lowering the count to 3 has seven fields to empty and close.
    w.LoadExample("3");
    QCOMPARE(w.Text(10), std::string("0.75"));
    w.Enter(field::DemeCount, "3");
    for (std::int16_t k = 4; k <= 10; ++k) {
        QCOMPARE(w.Text(k), std::string());
        QVERIFY(!w.Field(k)->Enabled());
        QCOMPARE(driver::Background(w.Field(k)), kGrey);
    }
    QCOMPARE(w.Text(3), std::string("0.75"));
    // Three demes still exchange genes, so f keeps its value.
    QCOMPARE(w.Text(field::DiffusionRate), std::string("0.01"));
    // Going back up gives empty fields: nothing is remembered.
    w.Enter(field::DemeCount, "10");
    QCOMPARE(w.Text(4), std::string());
    QVERIFY(w.Field(4)->Enabled());
}

void PanelTest::exampleNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // A number outside 1 to 6 is not moved to the nearest bound, as other fields do, since that
    // would load a set nobody asked for. The field is emptied instead.
    QTest::newRow("12") << "12" << "";
    QTest::newRow("0") << "0" << "";
    QTest::newRow("7") << "7" << "";
    QTest::newRow("x") << "x" << "";
    // A separator without digits is no number and must not be taken for 0 or for a set.
    QTest::newRow("lone point") << "." << "";
    QTest::newRow("lone comma") << "," << "";
    QTest::newRow("3") << "3" << "3";
    // The blanks do not stop the set from loading, and the field keeps them as typed.
    QTest::newRow("3 with blanks") << " 3 " << " 3 ";
}

void PanelTest::exampleNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample(typed);
    QCOMPARE(QString::fromStdString(w.Text(field::ExampleNumber)), kept);
    // An emptied number field goes with untouched parameters: a refused number must not load part
    // of a set. The values below are those of set 3, the only one accepted here.
    const bool loaded = !kept.isEmpty();
    QCOMPARE(w.Text(field::DemeCount), loaded ? std::string("10") : std::string());
    QCOMPARE(w.Text(field::FirstDeme), loaded ? std::string("0.5") : std::string());
    QCOMPARE(w.Text(field::GenerationCount), loaded ? std::string("500") : std::string());
}

void PanelTest::exampleSets_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<std::vector<std::string>>("texts"); // fields 0 to 15
    // Builds the expected texts of fields 0 to 15 in index order: the count, ten demes, f, S',
    // ML[C], S and the generations, 2 + 9 + 5 = 16 in all. One text serves demes 2 and up.
    const auto set = [](std::string demes, std::string deme1, std::string others, std::string f,
                        std::string sPrime, std::string mlc, std::string s, std::string generations) {
        const int inUse = std::stoi(demes);
        std::vector<std::string> texts{demes, deme1};
        for (int d = 2; d <= 10; ++d)
            texts.push_back(d <= inUse ? others : std::string());
        // With one deme the f field is not in use and must be empty, so the f passed for sets 4 to
        // 6 is dropped.
        texts.insert(texts.end(), {inUse > 1 ? f : std::string(), sPrime, mlc, s, generations});
        return texts;
    };
    QTest::newRow("1") << 1 << set("2", "0.75", "0", "0.01", "0.01", "0.9", "0.3", "500");
    QTest::newRow("2") << 2 << set("10", "0.75", "0", "0.05", "0.01", "0.7", "0.3", "1000");
    QTest::newRow("3") << 3 << set("10", "0.5", "0.75", "0.01", "0.01", "0.9", "0.3", "500");
    QTest::newRow("4") << 4 << set("1", "0.5", "0", "0.01", "0.01", "0.88", "0.15", "500");
    QTest::newRow("5") << 5 << set("1", "0.5", "0", "0.01", "0.01", "0.95", "0.3", "500");
    QTest::newRow("6") << 6 << set("1", "0.65", "0", "0.01", "0.01", "0.95", "0.3", "500");
}

void PanelTest::exampleSets()
{
    QFETCH(int, set);
    QFETCH(std::vector<std::string>, texts);
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample(QString::number(set));
    for (std::int16_t i = 0; i <= field::GenerationCount; ++i) {
        QCOMPARE(w.Text(i), texts[static_cast<std::size_t>(i)]);
        // The count and the fields after f are open with any set. Fields 1 to 11 are open just
        // when the set gives them a text, and a starting frequency of "0" is such a text.
        const bool inUse = i == 0 || i > field::DiffusionRate || !texts[static_cast<std::size_t>(i)].empty();
        QCOMPARE(w.Field(i)->Enabled(), inUse);
        QCOMPARE(driver::Background(w.Field(i)), inUse ? kGreen : kGrey);
    }
    QCOMPARE(w.Text(field::ExampleNumber), std::to_string(set));
    // Pending events are handled first, then the text the widget itself holds is compared with the
    // one the driver reports, so that the two cannot drift apart.
    QCoreApplication::processEvents();
    for (std::int16_t i = 0; i < field::Count; ++i)
        QCOMPARE(w.Field(i)->text().toStdString(), w.Text(i));
    QCOMPARE(w.form->Lab(23)->text().toStdString(), texts[field::GenerationCount]);
    QCOMPARE(w.form->Lab(27)->text().toStdString(), texts[field::GenerationCount]);
    QCOMPARE(driver::Background(w.form->Table(1)), texts[0] == "1" ? kGrey : kGreen);
}

void PanelTest::laterSetReplacesEarlierOne()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    // Set 5 has one deme and closes fields 2 to 11. Set 3 must open and fill them again and
    // replace the ML[C] of 0.95 with 0.9.
    w.LoadExample("5");
    w.LoadExample("3");
    QCOMPARE(w.Text(1), std::string("0.5"));
    for (std::int16_t k = 2; k <= 10; ++k) {
        QCOMPARE(w.Text(k), std::string("0.75"));
        QVERIFY(w.Field(k)->Enabled());
    }
    QCOMPARE(w.Text(field::MLC), std::string("0.9"));
}

// Where the locale writes a decimal comma, loaded values still show points.
void PanelTest::exampleWithDecimalComma()
{
    driver::Quorda w;
    // Set before the window is shown and before any value is loaded, so that everything below runs
    // with the comma in force.
    w.form->SetDecimalSeparator(',');
    QVERIFY(w.Show());
    w.LoadExample("2");
    QCOMPARE(w.Text(field::FirstDeme), std::string("0.75"));
    QCOMPARE(w.Text(field::DiffusionRate), std::string("0.05"));
    QCOMPARE(w.Text(field::MLC), std::string("0.7"));
    // 7 is above the range of S', so the field shows the bound, and the bound too is written with
    // a point.
    w.Enter(field::SPrime, "7");
    QCOMPARE(w.Text(field::SPrime), std::string("0.2"));
}

void PanelTest::focusOrder_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("order");
    // Fields by index, other controls by caption or accessible name; the
    // order wraps round to DemeCount.
    const QStringList tail{"In deme 1", "In deme 1 table", "In all demes", "In all demes table", "End",
                           "Start simulation", "15", "17", "16", "0"};
    // DemeCount stands at both ends of the list: the walk starts there, and the last stop proves
    // that the order wraps round.
    QStringList all{"0"};
    for (int k = 1; k <= 14; ++k)
        all << QString::number(k);
    QTest::newRow("ten demes") << "2" << (all + tail);
    // With one deme, fields 2 to 11 are disabled and Tab passes over them, going from deme 1
    // straight to S'.
    QTest::newRow("one deme") << "4" << (QStringList{"0", "1", "12", "13", "14"} + tail);
}

void PanelTest::focusOrder()
{
    QFETCH(QString, set);
    QFETCH(QStringList, order);
    driver::Quorda w;
    QVERIFY(w.Show());
    // The set decides which fields are enabled and so which stops the order has.
    w.LoadExample(set);
    w.Field(field::DemeCount)->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    for (int step = 0; step < order.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // The kinds are tried in turn, and whatever is neither a field nor a button is named by
        // its accessible name, which covers plots and tables.
        if (auto* entry = dynamic_cast<forms::EntryField*>(focused))
            visited << QString::number(entry->Index());
        else if (auto* button = dynamic_cast<forms::CommandButton*>(focused))
            visited << button->text();
        else
            visited << focused->accessibleName();
        // The key goes to the widget that has the focus. A table must pass Tab on as a move of the
        // focus; if it kept the key, the same name would be visited again and the lists would
        // differ.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
    // And back with Shift+Tab.
    w.Field(field::DemeCount)->setFocus(Qt::OtherFocusReason);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so sending Key_Tab with Shift would
    // not be the same event.
    QTest::keyClick(w.Field(field::DemeCount), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Field(field::ExampleNumber)));
}

void PanelTest::leavingAnyFieldClearsTheOutputs_data()
{
    QTest::addColumn<int>("index");
    // A choice of fields from every part of the panel, including the example number and the step
    // counter. Set 1 has two demes, so deme 1 and f are enabled and can be clicked.
    for (int i : {0, 1, 11, 12, 15, 16, 17})
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

void PanelTest::leavingAnyFieldClearsTheOutputs()
{
    QFETCH(int, index);
    driver::Quorda w;
    QVERIFY(w.Show());
    w.LoadExample("1");
    w.ClickStart();
    // The outputs must hold a finished run before the field is left, or finding them empty
    // afterwards would prove nothing.
    QCOMPARE(w.Text(field::StepCounter), std::string("500"));
    QVERIFY(!w.form->Table(1)->Text().empty());
    QVERIFY(!w.form->Plot(1)->Record().empty());
    const auto i = static_cast<std::int16_t>(index);
    QTest::mouseClick(w.Field(i), Qt::LeftButton);
    // Leaving can only be tested from a field that really took the focus.
    QVERIFY(w.Field(i)->hasFocus());
    w.Leave(i);
    for (std::int16_t k = 0; k < 2; ++k) {
        QCOMPARE(w.form->Table(k)->Text(), std::string());
        QVERIFY(w.form->Plot(k)->Record().empty());
        // The drawing position returns to the origin along with the record, so the next run does
        // not start from the end of the old curve.
        QCOMPARE(w.form->Plot(k)->CurrentX(), 0.0f);
        QCOMPARE(w.form->Plot(k)->CurrentY(), 0.0f);
    }
    QCOMPARE(w.Text(field::StepCounter), std::string());
    // Only results are cleared; the entries stay.
    QCOMPARE(w.Text(field::DemeCount), std::string("2"));
}

void PanelTest::endButtonEnds()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    // A count outside the range stands in the field when End is clicked, and the correction it
    // calls for must not keep the window from ending.
    w.Type(field::DemeCount, "25");
    QTest::mouseClick(w.form->EndButton(), Qt::LeftButton);
    QVERIFY(w.ended);
}

// The rows that a caption's ink takes when it is laid out in a box of the
// given width: a line box may end in blank rows below the descenders, which
// may fall outside the label without cutting any letter.
int InkHeight(const forms::Label* label, int width)
{
    // Drawn at the screen's pixel density: a descender that fits at one
    // density may be cut by a pixel at another.
    const qreal ratio = label->devicePixelRatioF();
    // Sized in device pixels and rounded up, so a fractional density does not lose the last row.
    // The box is 400 units high, and ink below that would not be counted.
    QImage image(qCeil(width * ratio), qCeil(400 * ratio), QImage::Format_RGB32);
    // From here on the painter works in the label's own units while pixel() still counts device
    // pixels, which is why the result is divided by the ratio.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own, so that it has finished with the image before
        // the pixels are read.
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        // Alignment and word wrap are the label's, so the lines break where they do in the window.
        painter.drawText(QRect(0, 0, width, 400), int(label->alignment()) | Qt::TextWordWrap, label->text());
    }
    // Searched from the bottom up, the first row with a pixel that is not white is the lowest ink.
    // At a ratio of 1.5, row 29 gives 30 / 1.5 = 20 units.
    for (int row = image.height() - 1; row >= 0; --row)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, row) != qRgb(255, 255, 255))
                return qCeil((row + 1) / ratio);
    // Nothing was drawn, so no height is needed.
    return 0;
}

// Every caption must be readable whole in the fonts the window uses.
void PanelTest::captionsFitTheirBoxes()
{
    driver::Quorda w;
    QVERIFY(w.Show());
    // Loading a set gives the labels at the axis ends their text, so they are measured too.
    w.LoadExample("1");
    // Collected instead of failing at the first, so that one run names every caption that does not
    // fit.
    QStringList faults;
    for (const auto* label : w.form->findChildren<forms::Label*>()) {
        if (label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        // The height given is practically unlimited, so only the width restricts the layout. A
        // width beyond the box then means a word that cannot be broken.
        const QRect need = QFontMetrics(label->font())
                               .boundingRect(QRect(0, 0, room.width(), 100000),
                                             int(label->alignment()) | Qt::TextWordWrap, label->text());
        const int ink = InkHeight(label, room.width());
        if (need.width() > room.width() || ink > room.height())
            faults << QStringLiteral("%1 needs %2x%3, has %4x%5")
                          .arg(label->text())
                          .arg(need.width())
                          .arg(ink)
                          .arg(room.width())
                          .arg(room.height());
    }
    for (const auto* button : w.form->findChildren<forms::CommandButton*>()) {
        const QFontMetrics metrics(button->font());
        // Eight units are kept free for the button's frame and the space beside the text.
        if (metrics.horizontalAdvance(button->text()) + 8 > button->width())
            faults << button->text();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    // A table line fits its table without wrapping or a horizontal scroll.
    forms::TextBox* table = w.form->Table(0);
    // 33 is the length of a table line without its ending: five places for the generation and
    // twice two blanks and twelve characters.
    const int lineWidth = QFontMetrics(table->font()).horizontalAdvance(QString(33, QLatin1Char('0')));
    // The document margin takes space on both sides of the text, and the viewport is what remains
    // inside the frame.
    QVERIFY2(lineWidth + 2 * table->document()->documentMargin() <= table->viewport()->width(),
             qPrintable(QString::number(lineWidth)));

    // The vertical axis titles read one letter a line, top to bottom.
    for (std::int16_t title : {20, 24}) {
        const forms::Label* label = w.form->Lab(title);
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        // Words break only at blanks, so the caption falls into single letters just when its
        // letters are spaced apart and the label is narrow enough.
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The line is broken when its width is set, so its start and length can be read only
            // after this.
            line.setLineWidth(label->contentsRect().width());
            const QString text = label->text().mid(line.textStart(), line.textLength()).trimmed();
            // Wider gaps between the words may leave lines with blanks alone, which are not
            // letters and are not counted.
            if (!text.isEmpty())
                lines << text;
        }
        layout.endLayout();
        QCOMPARE(lines.join(QString()), QStringLiteral("FrequencyofC"));
        // Nine letters, two and one make twelve lines. With the joined text this shows that no two
        // letters share a line.
        QCOMPARE(lines.size(), 12);
        QVERIFY(InkHeight(label, label->contentsRect().width()) <= label->contentsRect().height());
    }
}

void PanelTest::accessibleNames()
{
    // The window is never shown here: the names must be there as soon as the form is built.
    driver::Quorda w;
    QCOMPARE(w.Field(field::DemeCount)->accessibleName(), QStringLiteral("Number of demes? [from 1 to 10]"));
    QCOMPARE(w.Field(3)->accessibleName(), QStringLiteral("Value of C frequency for deme 3"));
    QCOMPARE(w.Field(field::ExampleNumber)->accessibleName(),
             QStringLiteral("Select and set example values (examples from 1 to 6)"));
    QCOMPARE(w.Field(field::StepCounter)->accessibleName(), QStringLiteral("Generation"));
    // The names above are samples; this makes sure that no field is left without one.
    for (std::int16_t i = 0; i < field::Count; ++i)
        QVERIFY(!w.Field(i)->accessibleName().isEmpty());
    QCOMPARE(w.form->Plot(1)->accessibleName(), QStringLiteral("In all demes"));
    QCOMPARE(w.form->Table(0)->accessibleName(), QStringLiteral("In deme 1 table"));
    // Words and roles for screen readers: the axis titles read as words, not
    // as letters spaced apart, and the plots are charts.
    for (const std::int16_t title : {label::Deme1AxisTitle, label::AllDemesAxisTitle}) {
        // Asks Qt for the interface a screen reader would get. Its name may differ from the text
        // drawn in the label, which is spaced out for the vertical layout.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(w.form->Lab(title));
        QVERIFY(access);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Frequency of C"));
    }
    for (std::int16_t k = 0; k < 2; ++k) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(w.form->Plot(k));
        QVERIFY(access);
        QCOMPARE(access->role(), QAccessible::Chart);
        QCOMPARE(access->text(QAccessible::Name), w.form->Plot(k)->accessibleName());
    }
}

// Creates the application object that widgets, focus and key events need.
QTEST_MAIN(PanelTest)
#include "paneltest.moc"
