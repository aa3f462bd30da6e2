// Saving and printing QUORDA's results from the real window: the plots' and
// tables' menus reach the save and print dialogs (answered through the
// window's seams), and what they write: the graph as SVG, PDF and PNG with
// the current and kept curves, the data as CSV and tab-separated text with
// the tables' numbers, failures reported with nothing left behind, and no
// field or output disturbed.
#include "support/windowdriver.h"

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

using namespace diffusion;
using namespace savedfiles;

namespace {

const QString kSvg = QStringLiteral("SVG image (*.svg)");
const QString kPdf = QStringLiteral("PDF document (*.pdf)");
const QString kPng = QStringLiteral("PNG image (*.png)");
const QString kCsv = QStringLiteral("CSV (*.csv)");
const QString kTsv = QStringLiteral("Tab-separated text (*.tsv *.txt)");

// What the window's menus are opened on: a plot or a table, of output 0
// (deme 1) or 1 (all demes).
QWidget* Target(const driver::Quorda& w, bool table, std::int16_t output)
{
    return table ? static_cast<QWidget*>(w.form->Table(output)) : w.form->Plot(output);
}

// Opens the menu with a right-click and answers it with the key; the window
// is active again afterwards, as it is on screen once a menu closes.
QStringList Choose(driver::Quorda& w, QWidget* target, Qt::Key key)
{
    const QStringList items = contextmenu::RightClick(target, key);
    w.form->activateWindow();
    if (!QTest::qWaitForWindowActive(w.form.get()))
        qWarning("the window did not become active again");
    return items;
}

// The numbers of a table line, the decimal separator made a point as in the
// saved data.
QStringList TableNumbers(const driver::Quorda& w, const std::string& line)
{
    QString text = QString::fromStdString(line);
    text.replace(QLatin1Char(w.form->DecimalSeparator()), QLatin1Char('.'));
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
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
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // empty: printed
        QTest::newRow("deme 1 plot, S: graph") << false << 0 << int(Qt::Key_S) << "quorda-deme-1" << "out.svg";
        QTest::newRow("all-demes plot, S: graph") << false << 1 << int(Qt::Key_S) << "quorda-all-demes" << "out.svg";
        QTest::newRow("deme 1 plot, A: data") << false << 0 << int(Qt::Key_A) << "quorda-deme-1" << "out.csv";
        QTest::newRow("deme 1 table, A: data") << true << 0 << int(Qt::Key_A) << "quorda-deme-1" << "out.csv";
        QTest::newRow("all-demes table, A: data") << true << 1 << int(Qt::Key_A) << "quorda-all-demes" << "out.csv";
        QTest::newRow("all-demes plot, P: print") << false << 1 << int(Qt::Key_P) << "" << "";
    }
    void menuItemsReachTheDialogs()
    {
        QFETCH(bool, table);
        QFETCH(int, output);
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QTemporaryDir folder;
        driver::Quorda w;
        dialogseams::SaveDialog save;
        save.answer = folder.filePath(QStringLiteral("out"));
        save.Install(*w.form);
        dialogseams::PrintDialog print;
        print.path = folder.filePath(QStringLiteral("printed.pdf"));
        print.Install(*w.form);
        QVERIFY(w.Show());
        QWidget* target = Target(w, table, std::int16_t(output));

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
        QCOMPARE(save.start, QDir(documents.exists() ? documents.absolutePath() : QDir::homePath()).filePath(name));
        QCOMPARE(save.filters, graph ? (QStringList{kSvg, kPdf, kPng}) : (QStringList{kCsv, kTsv}));
        QCOMPARE(save.selected, save.filters.front());
        // The name without an extension gets the first format's.
        QCOMPARE(FilesIn(folder.path()), QStringList{folder.filePath(written)});
        const QByteArray bytes = ReadAll(folder.filePath(written));
        if (graph)
            QVERIFY(QSvgRenderer(bytes).isValid());
        else
            QVERIFY(bytes.startsWith("\"# QUORDA: demes 2, start 0.75, 0, f 0.01,"));
    }

    // The plot's curve is one polyline of a point per generation and the
    // start; a kept run adds its dashed curve in its paled colour, and a kept
    // run alone is saved too.
    void svgHoldsTheCurrentAndKeptCurves_data()
    {
        QTest::addColumn<int>("output");
        QTest::newRow("deme 1") << 0;
        QTest::newRow("all demes") << 1;
    }
    void svgHoldsTheCurrentAndKeptCurves()
    {
        QFETCH(int, output);
        const auto k = std::int16_t(output);
        QTemporaryDir folder;
        driver::Quorda w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        forms::PictureBox* plot = w.form->Plot(k);
        const auto saved = [&](const QString& name) {
            save.answer = folder.filePath(name);
            Choose(w, plot, Qt::Key_S);
            const QByteArray svg = ReadAll(folder.filePath(name));
            if (!QSvgRenderer(svg).isValid())
                qWarning("%s is no valid SVG", qPrintable(name));
            return ReadSvg(svg);
        };
        const QString black = Hex(0);

        const SvgShapes alone = saved(QStringLiteral("alone.svg"));
        QCOMPARE(alone.polylines.value(black), QList<int>{501});
        QVERIFY(alone.dashed.isEmpty());
        // The labels framing the plot come as text.
        const std::int16_t caption = output == 0 ? 22 : 26;
        const std::int16_t end = output == 0 ? label::Deme1GenerationEnd : label::AllDemesGenerationEnd;
        for (const std::int16_t label : {caption, end})
            QVERIFY2(alone.texts.contains(QString::fromStdString(w.form->Lab(label)->Caption())),
                     qPrintable(alone.texts.join('|')));

        Choose(w, plot, Qt::Key_K);
        w.Enter(field::DiffusionRate, "0.1");
        w.ClickStart();
        const QString paled = Hex(plot->LayerColour(plot->Layer().at(0)));
        const SvgShapes both = saved(QStringLiteral("both.svg"));
        QCOMPARE(both.polylines.value(black), QList<int>{501});
        QCOMPARE(both.dashed.keys(), QStringList{paled});
        QCOMPARE(both.dashed.value(paled), QList<int>{501});

        w.Enter(field::SValue, "0.2"); // clears the outputs, not the kept run
        QVERIFY(plot->Record().empty());
        const SvgShapes kept = saved(QStringLiteral("kept.svg"));
        QVERIFY(!kept.polylines.contains(black));
        QCOMPARE(kept.dashed.value(paled), QList<int>{501});
        QVERIFY(w.messages.empty());
    }

    // PDF and PNG are chosen by the name or by the filter; the PNG is the
    // image that Copy graph copies.
    void pdfAndPngOfTheFramedArea()
    {
        QTemporaryDir folder;
        driver::Quorda w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        forms::PictureBox* plot = w.form->Plot(0);

        save.answer = folder.filePath(QStringLiteral("graph.pdf")); // under the SVG filter
        Choose(w, plot, Qt::Key_S);
        const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));

        save.answer = folder.filePath(QStringLiteral("graph"));
        save.pick = kPng;
        Choose(w, plot, Qt::Key_S);
        const QImage png(folder.filePath(QStringLiteral("graph.png")), "PNG");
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

    // The data of the current run and a kept one, read back: exactly the
    // numbers of the tables, aligned by generation.
    void dataHoldsTheTablesNumbers_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension, CSV filter") << 0 << "data" << "" << "data.csv";
        QTest::newRow("no extension, tab-separated filter") << 0 << "data" << kTsv << "data.tsv";
        QTest::newRow(".txt under the CSV filter") << 0 << "data.txt" << kCsv << "data.txt";
        QTest::newRow(".csv under the tab-separated filter") << 1 << "data.csv" << kTsv << "data.csv";
        QTest::newRow(".tsv, all demes") << 1 << "data.tsv" << "" << "data.tsv";
    }
    void dataHoldsTheTablesNumbers()
    {
        QFETCH(int, output);
        QFETCH(QString, answer);
        QFETCH(QString, pick);
        QFETCH(QString, written);
        const auto k = std::int16_t(output);
        QTemporaryDir folder;
        driver::Quorda w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        const std::vector<std::string> kept = w.TableLines(k);
        Choose(w, w.form->Plot(k), Qt::Key_K);
        w.Enter(field::DiffusionRate, "0.1");
        w.ClickStart();
        const std::vector<std::string> current = w.TableLines(k);
        QCOMPARE(current.size(), std::size_t(501)); // the header, then a line per generation

        save.answer = folder.filePath(answer);
        save.pick = pick;
        Choose(w, w.form->Table(k), Qt::Key_A);
        QCOMPARE(FilesIn(folder.path()), QStringList{folder.filePath(written)});
        const QByteArray bytes = ReadAll(folder.filePath(written));
        const auto records = written.endsWith(QStringLiteral(".csv")) ? ReadCsv(QString::fromUtf8(bytes)) : ReadTsv(bytes);
        QVERIFY2(records, bytes.left(300).constData());
        QCOMPARE(records->size(), 3 + 500);
        QCOMPARE(records->at(0), QStringList{"# QUORDA: demes 2, start 0.75, 0, f 0.1, S' 0.01, ML[C] 0.9, S 0.3, generations 500"});
        QCOMPARE(records->at(1), QStringList{"# 1: demes 2, start 0.75, 0, f 0.01, S' 0.01, ML[C] 0.9, S 0.3, generations 500"});
        QCOMPARE(records->at(2),
                 (QStringList{"Generation", "C frequency", "C' frequency", "1: C frequency", "1: C' frequency"}));
        for (int g = 1; g <= 500; ++g) {
            const auto line = std::size_t(g);
            const QStringList keptNumbers = TableNumbers(w, kept[line]);
            const QStringList expected = TableNumbers(w, current[line]) + keptNumbers.mid(1);
            QCOMPARE(keptNumbers.front(), QString::number(g));
            QCOMPARE(records->at(2 + g), expected);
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
        QTest::newRow("no such folder") << int(Qt::Key_S) << "missing/graph" << "missing/graph.svg";
        QTest::newRow("a folder chosen as the file") << int(Qt::Key_S) << "folder.svg" << "folder.svg";
        QTest::newRow("a folder chosen for the data") << int(Qt::Key_A) << "folder" << "folder.csv";
        QTest::newRow("under a plain file") << int(Qt::Key_A) << "plain.csv/data.csv" << "plain.csv/data.csv";
        QTest::newRow("a link to a folder") << int(Qt::Key_S) << "link.svg" << "link.svg";
    }
    void unwritableFileIsReported()
    {
        QFETCH(int, key);
        QFETCH(QString, answer);
        QFETCH(QString, path);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("folder.svg")));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("folder.csv")));
        WriteAll(folder.filePath(QStringLiteral("folder.svg/inside.txt")), "inside");
        WriteAll(folder.filePath(QStringLiteral("plain.csv")), "an older file\r\n");
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("folder.svg")), folder.filePath(QStringLiteral("link.svg"))));
        const QStringList before = FolderState(folder.path());

        driver::Quorda w;
        dialogseams::SaveDialog save;
        save.answer = folder.filePath(answer);
        save.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        Choose(w, w.form->Plot(0), Qt::Key(key));
        QCOMPARE(w.messages.size(), std::size_t(1));
        const QString message = QString::fromStdString(w.messages.front());
        QVERIFY2(message.startsWith(QStringLiteral("Could not save %1:\n").arg(QDir::toNativeSeparators(folder.filePath(path)))),
                 qPrintable(message));
        QCOMPARE(FolderState(folder.path()), before);
        QCOMPARE(w.form->Plot(0)->Record().size(), std::size_t(500));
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
        driver::Quorda w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        dialogseams::PrintDialog print;
        print.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        for (const QString& target : {name, QStringLiteral("new.") + QFileInfo(name).suffix()}) {
            save.answer = print.path = disk.Path(target);
            w.messages.clear();
            Choose(w, w.form->Plot(0), Qt::Key(key));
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
        driver::Quorda w;
        dialogseams::PrintDialog print;
        print.path = folder.filePath(QStringLiteral("printed.pdf"));
        print.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("2");
        w.ClickStart();
        forms::PictureBox* plot = w.form->Plot(1);
        Choose(w, plot, Qt::Key_D);
        QString caption = readout::ClipboardLines().front();
        QVERIFY(caption.startsWith(QStringLiteral("# QUORDA: ")));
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
        QVERIFY(text->contains(QString::fromStdString(w.form->Lab(26)->Caption())));
    }

    // A field being edited with a value out of its range keeps the focus and
    // its text through every save and print; nothing is checked or cleared.
    void savingAndPrintingMoveNoFocus()
    {
        QTemporaryDir folder;
        driver::Quorda w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        dialogseams::PrintDialog print;
        print.path = folder.filePath(QStringLiteral("printed.pdf"));
        print.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        const std::string table = w.form->Table(0)->Text();
        forms::EntryField* field = w.Field(field::GenerationCount);
        w.Type(field::GenerationCount, "99999");
        for (const auto& [key, name] : {std::pair{Qt::Key_S, "graph"}, std::pair{Qt::Key_A, "data"}, std::pair{Qt::Key_P, ""}}) {
            save.answer = folder.filePath(QString::fromLatin1(name));
            Choose(w, w.form->Plot(0), key);
            QVERIFY(field->hasFocus());
            QCOMPARE(field->Text(), std::string("99999"));
        }
        QCOMPARE(save.asked, 2);
        QCOMPARE(print.asked, 1);
        QCOMPARE(FilesIn(folder.path()).size(), 3);
        QVERIFY(w.messages.empty());
        QCOMPARE(w.form->Plot(0)->Record().size(), std::size_t(500));
        QCOMPARE(w.form->Table(0)->Text(), table);
    }

    // Cancelling writes nothing, says nothing, and leaves the folder the next
    // dialog starts in as it was.
    void cancelledDialogsWriteNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("empty"); // the dialog gave an empty name rather than none
        QTest::newRow("graph, cancelled") << int(Qt::Key_S) << false;
        QTest::newRow("data, cancelled") << int(Qt::Key_A) << false;
        QTest::newRow("data, an empty name") << int(Qt::Key_A) << true;
        QTest::newRow("print, cancelled") << int(Qt::Key_P) << false;
    }
    void cancelledDialogsWriteNothing()
    {
        QFETCH(int, key);
        QFETCH(bool, empty);
        QTemporaryDir folder;
        driver::Quorda w;
        dialogseams::SaveDialog save;
        save.Install(*w.form);
        dialogseams::PrintDialog print;
        print.path = folder.filePath(QStringLiteral("printed.pdf"));
        print.accept = false;
        print.Install(*w.form);
        QVERIFY(w.Show());
        w.LoadExample("1");
        w.ClickStart();
        // A first save chooses the folder.
        save.answer = folder.filePath(QStringLiteral("first"));
        Choose(w, w.form->Plot(0), Qt::Key_A);
        const QStringList before = FolderState(folder.path());
        QCOMPARE(before.size(), 1);
        const std::string table = w.form->Table(0)->Text();

        save.answer = empty ? std::optional<QString>(QString()) : std::nullopt;
        Choose(w, w.form->Plot(0), Qt::Key(key));
        QCOMPARE(save.asked + print.asked, 2);
        QCOMPARE(FolderState(folder.path()), before);
        QVERIFY(w.messages.empty());
        QCOMPARE(w.form->Table(0)->Text(), table);
        QCOMPARE(w.form->SaveStartPath(QStringLiteral("x")), folder.filePath(QStringLiteral("x")));
    }
};

QTEST_MAIN(SaveTest)
#include "savetest.moc"
