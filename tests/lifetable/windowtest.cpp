// The BRISEL window's entry panel on the real window: layout, captions,
// focus, the range check, the example sets, the time-unit options and End.
#include "support/windowdriver.h"

#include "lifetable/lettercolumnlabel.h"
#include "numbertext.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QStyleOptionButton>

using lifetable::kExampleNumberIndex;
using lifetable::kStepCounterIndex;

namespace {

// Places in the layout table are given in twips, and TwipsRect turns them into the QRect that
// layout() compares with a widget's geometry.
QRect Twips(int left, int top, int width, int height)
{
    return forms::TwipsRect(left, top, width, height);
}

// Captions that do not fit their control, in the fonts really used.
QStringList CaptionsThatDoNotFit(const lifetable::LifeTableForm& form)
{
    // Misfits are gathered instead of stopping at the first, so one failed run names them all; an
    // empty list means that everything measured fits.
    QStringList faults;
    // A caption that needs exactly the room it has passes; being larger in either direction is
    // enough for a fault. A need of 120x16 in a room of 118x20 is reported for its width alone, as
    // "needs 120x16, has 118x20".
    const auto check = [&](const QString& caption, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height())
            faults << QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                          .arg(caption)
                          .arg(need.width())
                          .arg(need.height())
                          .arg(room.width())
                          .arg(room.height());
    };
    for (const forms::Label* label : form.findChildren<forms::Label*>()) {
        // The contents rectangle leaves out the frame, so a boxed label is measured against less
        // room than its widget's size.
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        // A letter column puts each space-separated part on a line of its own, so it must be
        // measured before, and instead of, the word-wrap case below. split() keeps empty parts: "
        // S u r v i v o r s" gives an empty part and nine letters, thus ten line spacings of
        // height, and its width is that of the widest letter.
        if (dynamic_cast<const lifetable::LetterColumnLabel*>(label)) {
            const QStringList parts = label->text().split(QLatin1Char(' '));
            int widest = 0;
            for (const QString& part : parts)
                widest = std::max(widest, metrics.horizontalAdvance(part));
            check(label->text(), QSize(widest, int(parts.size()) * metrics.lineSpacing()), room.size());
            continue;
        }
        // The text is wrapped at the label's width in a rectangle too tall to limit it, so a
        // height beyond the room means too many lines, and a width beyond it means a single word
        // that cannot be broken. The alignment flags may move the result, but only its size is
        // used.
        const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                int(label->alignment()) | Qt::TextWordWrap, label->text());
        check(label->text(), need.size(), room.size());
    }
    for (const forms::CheckBox* box : form.findChildren<forms::CheckBox*>()) {
        QStyleOptionButton option;
        // The style's metrics can depend on the widget's state and font, so the option is filled
        // from the box before it is asked.
        option.initFrom(box);
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box)
            + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        // The caption of a check box starts after the indicator and its spacing. Both come off the
        // width before wrapping; measuring against the full width would let a caption pass that
        // needs one line more.
        const QSize room(box->width() - indicator, box->height());
        const QRect need = QFontMetrics(box->font()).boundingRect(QRect(0, 0, room.width(), 100000),
                                                                 Qt::TextWordWrap, box->text());
        check(box->text(), need.size(), room);
    }
    // The size hint already counts the indicator and its spacing, so it is compared with the whole
    // widget and nothing is subtracted as it was for the check boxes.
    for (const forms::OptionButton* option : form.findChildren<forms::OptionButton*>())
        check(option->text(), option->sizeHint(), option->size());
    for (const forms::CommandButton* button : form.findChildren<forms::CommandButton*>()) {
        const QFontMetrics metrics(button->font());
        // A button's caption is measured on one line, with 8 pixels added to the width and 4 to
        // the height for the space around the text.
        check(button->text(), QSize(metrics.horizontalAdvance(button->text()) + 8, metrics.height() + 4),
              button->size());
    }
    return faults;
}

} // namespace

// Each test builds its own driver::Brisel, so no text, selection or output carries over from one
// test or data row to the next. QtTest pairs a slot with the _data slot of the same name and runs
// it once for each row. Tests that type or send keys show the window first, because they depend on
// where the focus is.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowAtStart()
    {
        // The window is looked at before it is shown, so these are the values its construction
        // leaves.
        driver::Brisel w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("BRISEL simulation"));
        QCOMPARE(w.form->size(), QSize(959, 589));
        // Equal minimum and maximum sizes are what keep the window from being resized; the missing
        // maximize button goes with that.
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
        QVERIFY(!(w.form->windowFlags() & Qt::WindowMaximizeButtonHint));
        for (const std::int16_t i : {0, 1, 2, 3, 4, 16, 17})
            QCOMPARE(QString::fromStdString(w.Text(i)), QString());
        // Exactly one option is on, the last one, and label 34 must show its unit, "undefined".
        for (std::int16_t i = 0; i < 5; ++i)
            QCOMPARE(w.form->Option1(i)->Value(), i == 4);
        // A check box reports its state as a number, 1 for checked, where an option reports a
        // bool.
        for (std::int16_t i = 0; i < 4; ++i)
            QCOMPARE(w.form->Check1(i)->Value(), 1);
        QCOMPARE(w.form->Lab(34)->text(), QStringLiteral("undefined"));
        QCOMPARE(w.form->Lab(35)->text(), QString());
        QCOMPARE(w.form->Lab(31)->text(), QStringLiteral(" S u r v i v o r s"));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        // The row's name is also its data: layout() finds the control from it, and a failure is
        // reported under it. Names must therefore keep the form that layout() takes apart, a kind
        // followed by an index where the kind has several.
        const auto row = [](const char* name, QRect rect) { QTest::newRow(name) << QString(name) << rect; };
        row("txt0", Twips(4800, 240, 800, 285));
        row("txt1", Twips(4800, 810, 800, 285));
        row("txt2", Twips(4800, 1380, 800, 285));
        row("txt3", Twips(4800, 1950, 800, 285));
        row("txt4", Twips(4800, 2520, 800, 285));
        row("txt16", Twips(4800, 7560, 315, 285));
        row("txt17", Twips(9840, 8280, 795, 285));
        row("lab0", Twips(120, 240, 4455, 375));
        row("lab1", Twips(120, 780, 4575, 375));
        row("lab2", Twips(120, 1320, 4575, 375));
        row("lab3", Twips(120, 1860, 4545, 495));
        row("lab4", Twips(120, 2520, 4545, 375));
        row("lab5", Twips(120, 3315, 1905, 375));
        row("lab7", Twips(120, 7560, 4065, 375));
        row("lab30", Twips(5880, 240, 135, 255));
        row("lab31", Twips(5880, 960, 135, 2295));
        row("lab32", Twips(5880, 3720, 135, 255));
        row("lab33", Twips(6120, 4080, 135, 255));
        row("lab34", Twips(9720, 4080, 1095, 255));
        row("lab35", Twips(13560, 4080, 495, 255));
        row("option0", Twips(2040, 3240, 975, 375));
        row("option1", Twips(3120, 3240, 1095, 375));
        row("option2", Twips(4440, 3240, 975, 375));
        row("option3", Twips(2040, 3840, 1335, 375));
        row("option4", Twips(3120, 3840, 1335, 375));
        row("check0", Twips(120, 4635, 5535, 615));
        row("check1", Twips(120, 5290, 5535, 615));
        row("check2", Twips(120, 5945, 5535, 615));
        row("check3", Twips(120, 6600, 5535, 735));
        row("start", Twips(960, 8040, 1695, 615));
        row("end", Twips(3120, 8040, 1575, 615));
        row("plot", Twips(6120, 240, 7965, 3800));
        row("table", Twips(6120, 4440, 7935, 3800));
    }
    void layout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        driver::Brisel w;
        // Takes everything from the first digit on, so "txt16" gives 16. "start", "end", "plot"
        // and "table" hold no digit and convert to 0, which their branches do not use.
        const int number = control.mid(control.indexOf(QRegularExpression("[0-9]"))).toInt();
        // The last branch takes whatever name is left as the table, so a new kind of control needs
        // a branch of its own before it.
        QWidget* widget = nullptr;
        if (control.startsWith("txt"))
            widget = w.form->Txt(static_cast<std::int16_t>(number));
        else if (control.startsWith("lab"))
            widget = w.form->Lab(static_cast<std::int16_t>(number));
        else if (control.startsWith("option"))
            widget = w.form->Option1(static_cast<std::int16_t>(number));
        else if (control.startsWith("check"))
            widget = w.form->Check1(static_cast<std::int16_t>(number));
        else if (control == "start")
            widget = w.form->Start();
        else if (control == "end")
            widget = w.form->EndProgram();
        else if (control == "plot")
            widget = w.form->PictBox();
        else
            widget = w.form->DispTxt();
        // Geometry is relative to the widget's parent and is compared to the pixel, with no
        // tolerance.
        QCOMPARE(widget->geometry(), place);
    }

    void captionsFitTheirControls()
    {
        driver::Brisel w;
        // Qt gives widgets their final style and fonts by the time they are shown, so measuring
        // waits for that.
        QVERIFY(w.Show());
        const QStringList faults = CaptionsThatDoNotFit(*w.form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void fontsAndColours()
    {
        driver::Brisel w;
        QCOMPARE(w.form->DispTxt()->font(), forms::FixedPitchFont(9.75));
        QCOMPARE(w.form->Txt(kStepCounterIndex)->font(), forms::FixedPitchFont(9.75));
        for (const std::int16_t i : {30, 31, 32, 33})
            QCOMPARE(w.form->Lab(i)->font(), forms::FixedPitchFont(8.25));
        QCOMPARE(w.form->Lab(34)->font(), w.form->font());
        QCOMPARE(w.form->Lab(34)->frameShape(), QFrame::Box);
        // Colours are read from the palette, not from pixels, and the role depends on the control:
        // WindowText is a label's lettering, Window its background, and Base the background of an
        // entry field.
        QCOMPARE(w.form->Lab(7)->palette().color(QPalette::WindowText), QColor(192, 64, 0));
        QCOMPARE(w.Field(16)->palette().color(QPalette::Base), QColor(255, 224, 192));
        QCOMPARE(w.Field(17)->palette().color(QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(w.Field(0)->palette().color(QPalette::Base), QColor(224, 255, 224));
        QCOMPARE(w.form->Lab(35)->palette().color(QPalette::Window), QColor(192, 255, 255));
    }

    void accessibleNames()
    {
        driver::Brisel w;
        // The five parameter fields share their index with the label that names them. The example
        // number field does not; its label is number 7.
        for (std::int16_t i = 0; i < 5; ++i)
            QCOMPARE(w.Field(i)->accessibleName(), w.form->Lab(i)->text());
        QCOMPARE(w.Field(kExampleNumberIndex)->accessibleName(), w.form->Lab(7)->text());
        // The counter is named for what it counts, as a screen reader reads it.
        QCOMPARE(w.Field(kStepCounterIndex)->accessibleName(), QStringLiteral("Time step"));
        // Asks through the interface that screen readers use, beyond the widget's own property.
        // The query can return null, so it is verified before use.
        QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(w.Field(kStepCounterIndex));
        QVERIFY(counter);
        QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Time step"));
        QCOMPARE(w.form->PictBox()->accessibleName(), QStringLiteral("Survivor curves"));
        QCOMPARE(w.form->DispTxt()->accessibleName(), QStringLiteral("Life table"));
        // Words and roles for screen readers: the axis title reads as a word,
        // not as letters spaced apart, and the plot is a chart.
        QAccessibleInterface* title = QAccessible::queryAccessibleInterface(w.form->Lab(lifetable::label::SurvivorsTitle));
        QVERIFY(title);
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Survivors"));
        QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(w.form->PictBox());
        QVERIFY(plot);
        QCOMPARE(plot->role(), QAccessible::Chart);
        QCOMPARE(plot->text(QAccessible::Name), QStringLiteral("Survivor curves"));
    }

    // The order of the window's focus column: the plot and the table take
    // their places, SimulationLength comes late, among the curve boxes, and
    // of the options only the selected one is a stop, at its own place.
    void focusOrder_data()
    {
        // The three selections put the option's stop in different places: days (2) comes before
        // the check boxes, hours (3) between Field(4) and Check1(3), and undefined (4) after
        // Check1(3).
        QTest::addColumn<int>("selected");
        QTest::newRow("undefined") << 4;
        QTest::newRow("days") << 2;
        QTest::newRow("hours") << 3;
    }
    void focusOrder()
    {
        QFETCH(int, selected);
        driver::Brisel w;
        QVERIFY(w.Show());
        // The walk below starts from the first field, so the focus must be there once the window
        // is shown.
        QCOMPARE(QApplication::focusWidget(), w.Field(0));
        w.form->Option1(static_cast<std::int16_t>(selected))->SetValue(true);
        // The expected order is the order in which the pairs are written; they are not sorted by
        // number, so a new pair must be put in its right place. Field(0) stands last because the
        // walk starts on it and reaches it again when Tab wraps.
        const std::vector<std::pair<int, QWidget*>> places = {
            {2, w.Field(1)},          {4, w.Field(2)},          {5, w.Field(3)},       {9, w.form->PictBox()},
            {10, w.form->DispTxt()},  {11, w.form->EndProgram()}, {12, w.form->Start()}, {13, w.Field(17)},
            {20, w.Field(16)},        {22, w.form->Option1(0)}, {23, w.form->Option1(1)}, {24, w.form->Option1(2)},
            {25, w.form->Check1(0)},  {26, w.form->Check1(1)},  {27, w.form->Check1(2)}, {28, w.Field(4)},
            {30, w.form->Option1(3)}, {31, w.form->Check1(3)},  {32, w.form->Option1(4)}, {100, w.Field(0)},
        };
        QList<QWidget*> expected;
        for (const auto& [place, widget] : places) {
            // The cast gives null for anything but an option, and such widgets are always
            // expected. Of the five options just the checked one stays, which leaves 16 stops out
            // of 20 places.
            auto* option = qobject_cast<QRadioButton*>(widget);
            if (!option || option->isChecked())
                expected << widget;
        }
        QList<QWidget*> visited;
        // As many Tabs as there are stops make one full round, so a stop too many or too few shows
        // up as a shifted list.
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
        QList<QWidget*> back;
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            back.prepend(QApplication::focusWidget());
        }
        // Going backwards from Field(0), the last key returns to Field(0), and prepending puts it
        // at the front: Field(0), Field(1), and so on to the selected option's neighbours. Moving
        // it to the end gives the same shape as the forward list.
        back.removeFirst();
        back << w.Field(0);
        QCOMPARE(back, expected);
    }

    void rangeCorrections_data()
    {
        // Text whose value is in range stays as typed, even "12abc" or "2.5", apart from a comma
        // turned into a point and blanks around a number removed. Text without a number behaves as
        // 0 would: "abc" becomes 0.01 in field 0, whose range starts there, while "xyz" stays in
        // field 1, which accepts 0. Blank text stays too, even in the length field with its lower
        // bound of 5. Note that a length of 1000.5 is kept while 1001 becomes 1000.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("wild 0.9") << 0 << "0.9" << "0.8";
        QTest::newRow("wild 0.005") << 0 << "0.005" << "0.01";
        QTest::newRow("wild 0.01 stays") << 0 << "0.01" << "0.01";
        QTest::newRow("wild 0.8 stays") << 0 << "0.8" << "0.8";
        QTest::newRow("wild 0,3") << 0 << "0,3" << "0.3";
        QTest::newRow("wild no number") << 0 << "abc" << "0.01";
        QTest::newRow("captive 0.6") << 1 << "0.6" << "0.5";
        QTest::newRow("captive no number") << 1 << "xyz" << "xyz";
        QTest::newRow("captive blanks around") << 1 << "  0.2 " << "0.2";
        QTest::newRow("captive only blanks") << 1 << "   " << "   ";
        QTest::newRow("genes 2.5") << 2 << "2.5" << "2.5";
        QTest::newRow("genes -3") << 2 << "-3" << "0";
        QTest::newRow("genes 501") << 2 << "501" << "500";
        QTest::newRow("genes 12abc") << 2 << "12abc" << "12abc";
        QTest::newRow("genes huge") << 2 << "1e999" << "500";
        QTest::newRow("mutation 0.001") << 3 << "0.001" << "0.0001";
        QTest::newRow("mutation 0") << 3 << "0" << "0.000001";
        QTest::newRow("length 4.9") << 4 << "4.9" << "5";
        QTest::newRow("length 1001") << 4 << "1001" << "1000";
        QTest::newRow("length 1000.5") << 4 << "1000.5" << "1000.5";
        QTest::newRow("length blank") << 4 << "" << "";
    }
    void rangeCorrections()
    {
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        driver::Brisel w;
        QVERIFY(w.Show());
        const auto i = static_cast<std::int16_t>(index);
        w.Enter(i, typed);
        QCOMPARE(QString::fromStdString(w.Text(i)), result);
        // Label 35 repeats the simulation length, so it has to follow the corrected text, not the
        // typed one.
        if (index == 4)
            QCOMPARE(w.form->Lab(35)->text(), result);
        // A replaced bound reads back as exactly itself: leaving again
        // changes nothing.
        w.Enter(i, result);
        QCOMPARE(QString::fromStdString(w.Text(i)), result);
        // Both rows for field 3 end on a bound, and the bound's text must parse to exactly the
        // same double, hence the plain comparison. A row whose value stays inside the range would
        // need this check changed.
        if (index == 3) {
            const double v = ParseNumber(result.toStdString());
            QVERIFY(v == 0.0001 || v == 0.000001);
        }
    }

    void commaLocaleBoundsStillReadWithAPoint()
    {
        driver::Brisel w;
        w.form->SetDecimalSeparator(',');
        QVERIFY(w.Show());
        // 0.5 lies above the upper bound, so the text read back is one the window wrote itself,
        // which is where a comma could have come in. The loaded set below checks the same for
        // example values.
        w.Enter(3, "0.5");
        QCOMPARE(QString::fromStdString(w.Text(3)), QStringLiteral("0.0001"));
        w.LoadExample("1");
        QCOMPARE(QString::fromStdString(w.Text(3)), QStringLiteral("0.00001"));
        QCOMPARE(QString::fromStdString(w.Text(0)), QStringLiteral("0.1"));
    }

    void exampleSets_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("checks");
        // Set 3 is the one that selects a unit, hours; the other sets select undefined.
        QTest::newRow("3") << "3" << "3" << QStringList{"0.03", "0", "3", "0.00001", "360"} << 3 << "hours"
                           << "1111";
        QTest::newRow("1") << "1" << "1" << QStringList{"0.1", "0.01", "20", "0.00001", "70"} << 4 << "undefined"
                           << "1111";
        QTest::newRow("2") << "2" << "2" << QStringList{"0.1", "0", "20", "0.00005", "70"} << 4 << "undefined"
                           << "1111";
        QTest::newRow("4") << "4" << "4" << QStringList{"0.1", "0.01", "1", "0.00001", "120"} << 4 << "undefined"
                           << "1111";
        QTest::newRow("5") << "5" << "5" << QStringList{"0.05", "0.005", "3", "0.00001", "200"} << 4 << "undefined"
                           << "1111";
        QTest::newRow("6") << "6" << "6" << QStringList{"0.076", "0", "100", "0.00001", "8"} << 4 << "undefined"
                           << "1101";
        // These are the values that exampleSets() puts in before loading, together with months and
        // four cleared boxes, so the two places must change together. A refused number leaves them
        // all alone and empties its own field. "12" is refused whole, not read as set 1.
        const QStringList untouched{"0.2", "0.1", "7", "0.00002", "50"};
        QTest::newRow("0") << "0" << "" << untouched << 1 << "months" << "0000";
        QTest::newRow("7") << "7" << "" << untouched << 1 << "months" << "0000";
        QTest::newRow("letter") << "x" << "" << untouched << 1 << "months" << "0000";
        QTest::newRow("12") << "12" << "" << untouched << 1 << "months" << "0000";
    }
    void exampleSets()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QStringList, fields);
        QFETCH(int, option);
        QFETCH(QString, unit);
        QFETCH(QString, checks);
        driver::Brisel w;
        QVERIFY(w.Show());
        // A state that a load would change everywhere.
        w.Write({"0.2", "0.1", "7", "0.00002", "50"});
        // No set selects months, so a load that forgot the options would be seen. The boxes start
        // checked, and one click each clears them.
        QTest::mouseClick(w.form->Option1(1), Qt::LeftButton);
        for (std::int16_t i = 0; i < 4; ++i)
            QTest::mouseClick(w.form->Check1(i), Qt::LeftButton);
        w.LoadExample(typed);
        QCOMPARE(QString::fromStdString(w.Text(kExampleNumberIndex)), kept);
        for (std::int16_t i = 0; i < 5; ++i)
            QCOMPARE(QString::fromStdString(w.Text(i)), fields[i]);
        for (std::int16_t i = 0; i < 5; ++i)
            QCOMPARE(w.form->Option1(i)->Value(), i == option);
        QCOMPARE(w.form->Lab(34)->text(), unit);
        QCOMPARE(w.form->Lab(35)->text(), fields[4]);
        // The string holds one digit for each box, in index order: "1101" for set 6 means that box
        // 2 alone is cleared.
        for (std::int16_t i = 0; i < 4; ++i)
            QCOMPARE(w.form->Check1(i)->Value(), checks[i] == '1' ? 1 : 0);
    }

    void leavingAParameterFieldAfterALoadEmptiesTheExampleNumber_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void leavingAParameterFieldAfterALoadEmptiesTheExampleNumber()
    {
        QFETCH(int, index);
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("3");
        QCOMPARE(QString::fromStdString(w.Text(kExampleNumberIndex)), QStringLiteral("3"));
        // The field's own text is entered again, so it is leaving the field, not a changed value,
        // that empties the example number. The unit set by the load remains.
        const QString unchanged = QString::fromStdString(w.Text(static_cast<std::int16_t>(index)));
        w.Enter(static_cast<std::int16_t>(index), unchanged);
        QCOMPARE(QString::fromStdString(w.Text(kExampleNumberIndex)), QString());
        QCOMPARE(w.form->Lab(34)->text(), QStringLiteral("hours"));
    }

    void leavingTheStepCounterEmptiesIt()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.Enter(kStepCounterIndex, "42");
        QCOMPARE(QString::fromStdString(w.Text(kStepCounterIndex)), QString());
    }

    // Options and check boxes keep a run's output; leaving any field erases it.
    void whatErasesTheOutputOfARun()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        const std::string table = w.TableText();
        // Set 1 runs for 70 steps: 61 characters once and 63 for each step make 4471. The size
        // check also ensures that the later comparison is not between two empty tables.
        QCOMPARE(table.size(), std::size_t(61 + 63 * 70));
        QTest::mouseClick(w.form->Option1(0), Qt::LeftButton);
        QCOMPARE(w.form->Lab(34)->text(), QStringLiteral("years"));
        QTest::mouseClick(w.form->Check1(2), Qt::LeftButton);
        QCOMPARE(w.form->Check1(2)->Value(), 0);
        QCOMPARE(w.TableText(), table);
        QVERIFY(!w.form->PictBox()->Record().empty());
        QCOMPARE(QString::fromStdString(w.Text(kStepCounterIndex)), QStringLiteral("70"));
        // The example number field stands for any field here: leaving it with nothing typed loads
        // no set, yet erases table, plot and step counter. The unit chosen by the click stays.
        w.Enter(kExampleNumberIndex, "");
        QCOMPARE(w.TableText(), std::string());
        QVERIFY(w.form->PictBox()->Record().empty());
        QCOMPARE(QString::fromStdString(w.Text(kStepCounterIndex)), QString());
        QCOMPARE(w.form->Lab(34)->text(), QStringLiteral("years"));
    }

    void optionsSelectedFromCodeShowTheirUnit_data()
    {
        // Undefined has no row because the test ends by requiring option 4 to be off, which shows
        // that selecting one option clears the one set at the start.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("unit");
        QTest::newRow("years") << 0 << "years";
        QTest::newRow("months") << 1 << "months";
        QTest::newRow("days") << 2 << "days";
        QTest::newRow("hours") << 3 << "hours";
    }
    void optionsSelectedFromCodeShowTheirUnit()
    {
        QFETCH(int, option);
        QFETCH(QString, unit);
        driver::Brisel w;
        // The value is set by code without a click or even a shown window, and the label must
        // still follow.
        w.form->Option1(static_cast<std::int16_t>(option))->SetValue(true);
        QCOMPARE(w.form->Lab(34)->text(), unit);
        QCOMPARE(w.form->Option1(4)->Value(), false);
    }

    // The options stand in two rows; the arrows follow the group's order,
    // not the screen, and wrap at both ends.
    void arrowKeysStepThroughTheTimeUnits_data()
    {
        // Indices run years, months, days, hours, undefined, so Down from 4 wraps to 0 and Up from
        // 0 to 4. Down from days reaches hours although hours stands in the other row.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("undefined, Down wraps to years") << 4 << int(Qt::Key_Down) << 0;
        QTest::newRow("undefined, Right wraps to years") << 4 << int(Qt::Key_Right) << 0;
        QTest::newRow("undefined, Left to hours") << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("years, Up wraps to undefined") << 0 << int(Qt::Key_Up) << 4;
        QTest::newRow("days, Down to hours") << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("hours, Up to days") << 3 << int(Qt::Key_Up) << 2;
    }
    void arrowKeysStepThroughTheTimeUnits()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        driver::Brisel w;
        QVERIFY(w.Show());
        forms::OptionButton* start = w.form->Option1(static_cast<std::int16_t>(from));
        start->SetValue(true);
        // Setting the value does not by itself give the focus, and the test checks that the arrow
        // key moves focus and selection together, so the starting option needs both.
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key(key));
        forms::OptionButton* selected = w.form->Option1(static_cast<std::int16_t>(to));
        QVERIFY(selected->Value());
        QVERIFY(selected->hasFocus());
        QVERIFY(!start->Value());
        QCOMPARE(w.form->Lab(34)->text(), selected->text()); // its Click ran
    }

    void endEndsTheProgram()
    {
        driver::Brisel w;
        QVERIFY(w.Show());
        QTest::mouseClick(w.form->EndProgram(), Qt::LeftButton);
        QVERIFY(w.ended);
        // Ending must raise no message, so the program closes without asking or complaining.
        QVERIFY(w.messages.empty());
    }
};

// Supplies a main() with the QApplication that widgets need. The class is declared in a .cpp file,
// so its moc output has to be included after it.
QTEST_MAIN(WindowTest)
#include "windowtest.moc"
