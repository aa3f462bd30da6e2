// Saving and printing BRISEL's results from the real window: the plot's and
// the table's menus reach the save and print dialogs (answered through the
// window's seams), and what they write: the graph as SVG, PDF and PNG with
// every curve shown and the kept ones, the data as CSV and tab-separated text
// with the table's numbers, failures reported with nothing left behind, and
// no field or output disturbed.
#include "support/windowdriver.h"

#include "lifetable/lifetablereport.h"

#include "forms/palette.h"

#include "support/contextmenu.h"
#include "support/dialogseams.h"
#include "support/fulldisk.h"
#include "support/readout.h"
#include "support/savedfiles.h"

#include <QClipboard>
#include <QMimeData>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace savedfiles;

namespace {

const QString kSvg = QStringLiteral("SVG image (*.svg)");
const QString kPdf = QStringLiteral("PDF document (*.pdf)");
const QString kPng = QStringLiteral("PNG image (*.png)");
const QString kCsv = QStringLiteral("CSV (*.csv)");
const QString kTsv = QStringLiteral("Tab-separated text (*.tsv *.txt)");

// Opens the menu with a right-click and answers it with the key; the window
// is active again afterwards, as it is on screen once a menu closes.
QStringList Choose(driver::Brisel& w, QWidget* target, Qt::Key key)
{
    const QStringList items = contextmenu::RightClick(target, key);
    w.form->activateWindow();
    if (!QTest::qWaitForWindowActive(w.form.get()))
        qWarning("the window did not become active again");
    return items;
}

// The table's lines of numbers, one per step, each split into its numbers
// (a curve not shown leaves its column blank), the decimal separator made a
// point as in the saved data.
QList<QStringList> TableRows(const driver::Brisel& w)
{
    QString text = QString::fromStdString(w.TableText());
    text.replace(QLatin1Char(w.form->DecimalSeparator()), QLatin1Char('.'));
    QList<QStringList> rows;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList numbers = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool whole = false;
        if (!numbers.isEmpty() && (numbers.front().toInt(&whole), whole))
            rows << numbers;
    }
    return rows;
}

// Tab-separated text, every line ended by LF alone.
std::optional<QList<QStringList>> ReadTsv(const QByteArray& bytes)
{
    if (!bytes.endsWith('\n') || bytes.contains('\r'))
        return std::nullopt;
    QList<QStringList> records;
    for (const QString& line : QString::fromUtf8(bytes.chopped(1)).split(QLatin1Char('\n')))
        records << line.split(QLatin1Char('\t'));
    return records;
}

QString Hex(forms::Colour colour)
{
    return forms::ToQColor(colour).name();
}

} // namespace

class SaveTest : public QObject {
    Q_OBJECT

private slots:
    void menuItemsReachTheDialogs_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("written"); // empty: printed
        QTest::newRow("plot, S: graph") << false << int(Qt::Key_S) << "out.svg";
        QTest::newRow("plot, A: data") << false << int(Qt::Key_A) << "out.csv";
        QTest::newRow("table, A: data") << true << int(Qt::Key_A) << "out.csv";
        QTest::newRow("plot, P: print") << false << int(Qt::Key_P) << "";
    }
    void menuItemsReachTheDialogs()
    {
        QFETCH(bool, table);
        QFETCH(int, key);
        QFETCH(QString, written);
        QTemporaryDir folder;
        driver::Brisel w;
        dialogseams::SaveDialog save;
        save.answer = folder.filePath(QStringLiteral("out"));
        save.Install(*w.form);
        dialogseams::PrintDialog print;
        print.path = folder.filePath(QStringLiteral("printed.pdf"));
        print.Install(*w.form);
        QVERIFY(w.Show());
        QWidget* target = table ? static_cast<QWidget*>(w.form->DispTxt()) : w.form->PictBox();

        // No run yet: the item is off and its key asks nothing.
        QVERIFY(Choose(w, target, Qt::Key(key)).contains(QStringLiteral("still open")));
        QCOMPARE(save.asked + print.asked, 0);

        w.LoadExample("1");
        w.ClickStart();
        Choose(w, target, Qt::Key(key));
        QVERIFY(w.messages.empty());
        if (written.isEmpty()) {
            QCOMPARE(print.asked, 1);
            QCOMPARE(save.asked, 0);
            QVERIFY(ReadAll(print.path).startsWith("%PDF"));
            return;
        }
        QCOMPARE(save.asked, 1);
        QCOMPARE(print.asked, 0);
        const bool graph = written.endsWith(QStringLiteral(".svg"));
        QCOMPARE(save.caption, graph ? QStringLiteral("Save graph as") : QStringLiteral("Save data as"));
        // The first dialog starts in the documents folder, or the home folder
        // when there is none.
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(save.start, QDir(documents.exists() ? documents.absolutePath() : QDir::homePath())
                                 .filePath(QStringLiteral("brisel")));
        QCOMPARE(save.filters, graph ? (QStringList{kSvg, kPdf, kPng}) : (QStringList{kCsv, kTsv}));
        QCOMPARE(save.selected, save.filters.front());
        QCOMPARE(FilesIn(folder.path()), QStringList{folder.filePath(written)});
        const QByteArray bytes = ReadAll(folder.filePath(written));
        if (graph)
            QVERIFY(QSvgRenderer(bytes).isValid());
        else
            QVERIFY(bytes.startsWith("\"# BRISEL: wild mortality 0.1, captive mortality 0.01,"));
    }

    // Each curve shown is one polyline of a point per step and the start, in
    // its colour; a kept run adds its curves dashed, paled, and a kept run
    // alone is saved too.
    void svgHoldsEveryCurveShownAndTheKeptOnes_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QList<int>>("curves");
        QTest::newRow("set 1, four curves") << "1" << QList<int>{0, 1, 2, 3};
        QTest::newRow("set 6, three curves") << "6" << QList<int>{0, 1, 3};
    }
    void svgHoldsEveryCurveShownAndTheKeptOnes()
    {
        QFETCH(QString, set);
        QFETCH(QList<int>, curves);
        QTemporaryDir folder;
        driver::Brisel w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample(set);
        w.ClickStart();
        forms::PictureBox* plot = w.form->PictBox();
        const QList<int> points{QString::fromStdString(w.Text(4)).toInt() + 1};
        const auto saved = [&](const QString& name) {
            save.answer = folder.filePath(name);
            Choose(w, plot, Qt::Key_S);
            const QByteArray svg = ReadAll(folder.filePath(name));
            if (!QSvgRenderer(svg).isValid())
                qWarning("%s is no valid SVG", qPrintable(name));
            return ReadSvg(svg);
        };

        const SvgShapes alone = saved(QStringLiteral("alone.svg"));
        // The 1% mark's tick is a segment of its own in the wild curve's black.
        QCOMPARE(Hex(lifetable::CurveColour(0)), Hex(0));
        for (int curve = 0; curve < 4; ++curve) {
            QList<int> expected = curves.contains(curve) ? points : QList<int>{};
            if (curve == 0)
                expected << 2;
            QCOMPARE(alone.polylines.value(Hex(lifetable::CurveColour(curve))), expected);
        }
        QVERIFY(alone.dashed.isEmpty());
        QVERIFY2(alone.texts.contains(QString::fromStdString(w.Text(4))), qPrintable(alone.texts.join('|'))); // the length under the plot

        Choose(w, plot, Qt::Key_K);
        w.Enter(2, QStringLiteral("10"));
        w.ClickStart();
        QStringList paled;
        for (const forms::LayerCurve& kept : plot->Layer())
            paled << Hex(plot->LayerColour(kept));
        QCOMPARE(paled.size(), curves.size());
        const SvgShapes both = saved(QStringLiteral("both.svg"));
        for (const int curve : curves)
            QVERIFY(both.polylines.value(Hex(lifetable::CurveColour(curve))).startsWith(points.front()));
        for (const QString& colour : paled)
            QCOMPARE(both.dashed.value(colour), points);
        QCOMPARE(both.dashed.size(), paled.size());

        w.Enter(0, QStringLiteral("0.2")); // clears the outputs, not the kept run
        QVERIFY(plot->Record().empty());
        const SvgShapes kept = saved(QStringLiteral("kept.svg"));
        for (const int curve : curves)
            QVERIFY(!kept.polylines.contains(Hex(lifetable::CurveColour(curve))));
        for (const QString& colour : paled)
            QCOMPARE(kept.dashed.value(colour), points);
        QVERIFY(w.messages.empty());
    }

    // PDF and PNG are chosen by the name or by the filter; the PNG is the
    // image that Copy graph copies.
    void pdfAndPngOfTheFramedArea()
    {
        QTemporaryDir folder;
        driver::Brisel w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        forms::PictureBox* plot = w.form->PictBox();

        save.answer = folder.filePath(QStringLiteral("graph"));
        save.pick = kPdf;
        Choose(w, plot, Qt::Key_S);
        const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));

        save.answer = folder.filePath(QStringLiteral("graph.PNG")); // under the PDF filter
        Choose(w, plot, Qt::Key_S);
        const QImage png(folder.filePath(QStringLiteral("graph.PNG")), "PNG");
        QVERIFY(!png.isNull());
        Choose(w, plot, Qt::Key_G);
        const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
        QCOMPARE(png.size(), copied.size());
        QCOMPARE(png.size(), w.form->Presenter().FramedArea(0).size() * 2 * w.form->devicePixelRatioF());
        QCOMPARE(FilesIn(folder.path()).size(), 2);
        QVERIFY(w.messages.empty());

        const auto pages = PdfInfo(pdf);
        if (!pages)
            QSKIP("pdfinfo (poppler-utils) is not installed: the PDF's pages cannot be counted");
        QCOMPARE(pages->count, 1);
    }

    // Set 6 (three curves) and a kept run of it, read back: exactly the
    // numbers of the table, aligned by step.
    void dataHoldsTheTablesNumbers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension, CSV filter") << "data" << "" << "data.csv";
        QTest::newRow("no extension, tab-separated filter") << "data" << kTsv << "data.tsv";
        QTest::newRow(".txt under the CSV filter") << "data.txt" << kCsv << "data.txt";
        QTest::newRow(".csv under the tab-separated filter") << "data.csv" << kTsv << "data.csv";
    }
    void dataHoldsTheTablesNumbers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, pick);
        QFETCH(QString, written);
        QTemporaryDir folder;
        driver::Brisel w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("6");
        w.ClickStart();
        const QList<QStringList> kept = TableRows(w);
        QCOMPARE(kept.size(), 8);
        Choose(w, w.form->PictBox(), Qt::Key_K);
        w.Enter(2, QStringLiteral("10"));
        w.ClickStart();
        const QList<QStringList> current = TableRows(w);
        QCOMPARE(current.size(), 8);

        save.answer = folder.filePath(answer);
        save.pick = pick;
        Choose(w, w.form->DispTxt(), Qt::Key_A);
        QCOMPARE(FilesIn(folder.path()), QStringList{folder.filePath(written)});
        const QByteArray bytes = ReadAll(folder.filePath(written));
        const auto records = written.endsWith(QStringLiteral(".csv")) ? ReadCsv(QString::fromUtf8(bytes)) : ReadTsv(bytes);
        QVERIFY2(records, bytes.left(300).constData());
        QCOMPARE(records->size(), 4 + 8);
        QCOMPARE(records->at(0), QStringList{"# BRISEL: wild mortality 0.076, captive mortality 0, t genes 10, "
                                             "mutation rate 0.00001, length 8, unit undefined"});
        QCOMPARE(records->at(1), QStringList{"# wild survivors do not reach 1% within the run"});
        QCOMPARE(records->at(2), QStringList{"# 1: wild mortality 0.076, captive mortality 0, t genes 100, "
                                             "mutation rate 0.00001, length 8, unit undefined"});
        QCOMPARE(records->at(3), (QStringList{"Time", "Wild", "Wild with t genes", "Mortality rate due to t genes",
                                              "1: Wild", "1: Wild with t genes", "1: Mortality rate due to t genes"}));
        for (int step = 1; step <= 8; ++step) {
            const QStringList& keptNumbers = kept.at(step - 1);
            QCOMPARE(keptNumbers.front(), QString::number(step));
            QCOMPARE(records->at(3 + step), current.at(step - 1) + keptNumbers.mid(1));
        }
        QVERIFY(w.messages.empty());
    }

    // A file that cannot be written: the message names it, and what was
    // there is left byte for byte. Every case fails for root too.
    void unwritableFileIsReported_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("path"); // as written and reported
        QTest::newRow("no such folder") << int(Qt::Key_A) << "missing/data" << "missing/data.csv";
        QTest::newRow("a folder chosen as the file") << int(Qt::Key_S) << "folder.svg" << "folder.svg";
        QTest::newRow("under a plain file") << int(Qt::Key_S) << "plain.svg/graph" << "plain.svg/graph.svg";
    }
    void unwritableFileIsReported()
    {
        QFETCH(int, key);
        QFETCH(QString, answer);
        QFETCH(QString, path);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("folder.svg")));
        WriteAll(folder.filePath(QStringLiteral("folder.svg/inside.txt")), "inside");
        WriteAll(folder.filePath(QStringLiteral("plain.svg")), "<svg>an older file</svg>");
        const QStringList before = FolderState(folder.path());

        driver::Brisel w;
        dialogseams::SaveDialog save;
        save.answer = folder.filePath(answer);
        save.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        const std::string table = w.TableText();
        Choose(w, w.form->PictBox(), Qt::Key(key));
        QCOMPARE(w.messages.size(), std::size_t(1));
        const QString message = QString::fromStdString(w.messages.front());
        QVERIFY2(message.startsWith(QStringLiteral("Could not save %1:\n").arg(QDir::toNativeSeparators(folder.filePath(path)))),
                 qPrintable(message));
        QCOMPARE(FolderState(folder.path()), before);
        QCOMPARE(w.TableText(), table);
    }

    // On a full disk every save and the print to a file fail with the
    // system's reason, over an old file and to a new name alike; the old
    // file stays byte for byte and nothing else is left.
    void fullDiskFailsWithTheReason_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("SVG") << int(Qt::Key_S) << "graph.svg";
        QTest::newRow("PDF") << int(Qt::Key_S) << "graph.pdf";
        QTest::newRow("PNG") << int(Qt::Key_S) << "graph.png";
        QTest::newRow("CSV") << int(Qt::Key_A) << "data.csv";
        QTest::newRow("TSV") << int(Qt::Key_A) << "data.tsv";
        QTest::newRow("print to a PDF file") << int(Qt::Key_P) << "printed.pdf";
    }
    void fullDiskFailsWithTheReason()
    {
        QFETCH(int, key);
        QFETCH(QString, name);
        fulldisk::FullDisk disk;
        if (!disk.problem.isEmpty())
            QSKIP(qPrintable(disk.problem));
        const QByteArray old = "the old file, whole\n";
        QVERIFY(disk.Fill(name, old));
        const QStringList files = disk.Files();
        driver::Brisel w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        dialogseams::PrintDialog print;
        print.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("3"); // 360 steps: every file is longer than the room left
        w.ClickStart();
        for (const QString& target : {name, QStringLiteral("new.") + QFileInfo(name).suffix()}) {
            save.answer = print.path = disk.Path(target);
            w.messages.clear();
            Choose(w, w.form->PictBox(), Qt::Key(key));
            QCOMPARE(w.messages.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(w.messages.front()),
                     QStringLiteral("Could not save %1:\nNo space left on device").arg(disk.Path(target)));
            QCOMPARE(ReadAll(disk.Path(name)), old);
            QCOMPARE(disk.Files(), files);
        }
    }

    // Printed to a PDF file: one page, with the run's parameters under the
    // graph as the first line of the copied data gives them.
    void printingGivesOnePageWithTheRunsParameters()
    {
        QTemporaryDir folder;
        driver::Brisel w;
        dialogseams::PrintDialog print;
        print.path = folder.filePath(QStringLiteral("printed.pdf"));
        print.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("3");
        w.ClickStart();
        forms::PictureBox* plot = w.form->PictBox();
        Choose(w, plot, Qt::Key_D);
        QString caption = readout::ClipboardLines().front();
        QVERIFY(caption.startsWith(QStringLiteral("# BRISEL: ")));
        caption.remove(0, 2);
        Choose(w, plot, Qt::Key_P);
        QCOMPARE(print.asked, 1);
        QVERIFY(w.messages.empty());
        QVERIFY(ReadAll(print.path).startsWith("%PDF"));
        const auto pages = PdfInfo(print.path);
        if (!pages)
            QSKIP("pdfinfo (poppler-utils) is not installed: the printed pages cannot be counted");
        QCOMPARE(pages->count, 1);
        const auto text = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), print.path, QStringLiteral("-")});
        if (!text)
            QSKIP("pdftotext (poppler-utils) is not installed: the printed text cannot be read");
        QVERIFY2(text->contains(caption) && !text->contains("# " + caption), qPrintable(*text));
        QVERIFY(text->contains(QString::fromStdString(w.form->Lab(34)->Caption())));
    }

    // A field being edited with a value out of its range keeps the focus and
    // its text through every save and print; nothing is checked or cleared.
    void savingAndPrintingMoveNoFocus()
    {
        QTemporaryDir folder;
        driver::Brisel w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        dialogseams::PrintDialog print;
        print.path = folder.filePath(QStringLiteral("printed.pdf"));
        print.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        const std::string table = w.TableText();
        forms::EntryField* field = w.Field(4);
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, "99999");
        for (const auto& [key, name] : {std::pair{Qt::Key_S, "graph"}, std::pair{Qt::Key_A, "data"}, std::pair{Qt::Key_P, ""}}) {
            save.answer = folder.filePath(QString::fromLatin1(name));
            Choose(w, w.form->PictBox(), key);
            QVERIFY(field->hasFocus());
            QCOMPARE(QString::fromStdString(w.Text(4)), QStringLiteral("99999"));
        }
        QCOMPARE(save.asked, 2);
        QCOMPARE(print.asked, 1);
        QCOMPARE(FilesIn(folder.path()).size(), 3);
        QVERIFY(w.messages.empty());
        QCOMPARE(w.form->PictBox()->Record().empty(), false);
        QCOMPARE(w.TableText(), table);
    }

    // Cancelling writes nothing, says nothing, and leaves the folder the next
    // dialog starts in as it was.
    void cancelledDialogsWriteNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("graph") << int(Qt::Key_S);
        QTest::newRow("data") << int(Qt::Key_A);
        QTest::newRow("print") << int(Qt::Key_P);
    }
    void cancelledDialogsWriteNothing()
    {
        QFETCH(int, key);
        QTemporaryDir folder;
        driver::Brisel w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        dialogseams::PrintDialog print;
        print.path = folder.filePath(QStringLiteral("printed.pdf"));
        print.accept = false;
        print.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        save.answer = folder.filePath(QStringLiteral("first"));
        Choose(w, w.form->PictBox(), Qt::Key_S);
        const QStringList before = FolderState(folder.path());
        QCOMPARE(before.size(), 1);
        const std::string table = w.TableText();

        save.answer.reset();
        Choose(w, w.form->PictBox(), Qt::Key(key));
        QCOMPARE(save.asked + print.asked, 2);
        QCOMPARE(FolderState(folder.path()), before);
        QVERIFY(w.messages.empty());
        QCOMPARE(w.TableText(), table);
        QCOMPARE(w.form->SaveStartPath(QStringLiteral("x")), folder.filePath(QStringLiteral("x")));
    }
};

QTEST_MAIN(SaveTest)
#include "savetest.moc"
