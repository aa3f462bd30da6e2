// The real quorda and brisel binaries from the command line, with no display
// at all (neither DISPLAY nor a Qt platform set): help, version, tables,
// the errors that stop a run and the notices that do not.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

// A status of -1 stands for a run that gave no exit code of its own: it is the value before a run
// and the one RunProgram sets after a crash. The tests expect 0 or 2, so a crash cannot pass for
// either.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Every name other than "quorda" gives the brisel binary, so a mistyped program name in a data row
// would run brisel without a word. Both paths are string macros that must be defined when the test
// is built.
QString Binary(const QString& program)
{
    return program == "quorda" ? QStringLiteral(QUORDA_BINARY) : QStringLiteral(BRISEL_BINARY);
}

// Starts from the test's own environment and takes three variables out, so that PATH, the locale
// and the rest still reach the program as they are.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go as well as the two displays: a value such as offscreen lets Qt
    // open windows with no display, and the rows that expect "no display" would then start a
    // window that stays open.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

// Runs one program to its end and hands back its exit code and both output streams, kept apart so
// that a test can ask for one of them to be empty. A caller that needs another environment starts
// from WithoutDisplay() and adds to it, as windowWithoutDisplay does.
Result RunProgram(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment = WithoutDisplay())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Binary(program), arguments);
    if (!process.waitForFinished(60000))
        process.kill();
    Result result;
    // The exit code means something after a normal exit alone, so a crash is turned into -1 here.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The final line end leaves no empty last entry: "a\nb\n" gives two lines. Blank lines inside the
// text are dropped too, so a count of Lines says nothing about them.
QStringList Lines(const QString& text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs a slot once for every row of the slot with the same name and _data at its end;
// QFETCH picks up the row's cells by column name. A slot without such a partner runs once.
class ProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        // "--f " and "--s " keep their trailing space on purpose: without it they would also be
        // found inside "--frequencies" and "--s-prime", and the check would pass with the short
        // options missing from the help.
        QTest::newRow("quorda") << "quorda" << "QUORDA"
                                << QStringList{"--demes", "--frequencies", "--f ", "--s-prime", "--mlc", "--s ",
                                               "--generations"};
        QTest::newRow("brisel") << "brisel" << "BRISEL"
                                << QStringList{"--wild-mortality", "--captive-mortality", "--t-genes",
                                               "--mutation-rate", "--length", "--curves", "--unit"};
    }

    void helpAndVersion()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        for (const QString& help : QStringList{"--help", "-h"}) {
            const Result result = RunProgram(program, {help});
            QCOMPARE(result.status, 0);
            QVERIFY(result.err.isEmpty());
            // Options that both programs share are added here, so the data rows list just what
            // belongs to one of them.
            for (const QString& option : options + QStringList{"--help", "--version", "--table", "--example"})
                QVERIFY2(result.out.contains(option), qPrintable(option + " missing from\n" + result.out));
        }
        for (const QString& version : QStringList{"--version", "-v"}) {
            const Result result = RunProgram(program, {version});
            QCOMPARE(result.status, 0);
            // The whole output is compared, so a second line or a missing line end fails as surely
            // as a wrong number.
            QCOMPARE(result.out, name + ' ' + PROJECT_VERSION + '\n');
            QVERIFY(result.err.isEmpty());
        }
    }

    // Without options of its own a program opens its window, which stays
    // until it is closed; Qt's own options go to the window.
    void windowWithoutOptions_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("quorda") << "quorda" << QStringList{};
        // An option of Qt's own, which the program must leave to Qt and not report as unknown.
        QTest::newRow("brisel, with a style") << "brisel" << QStringList{"-style", "Fusion"};
        QTest::newRow("quorda, zoomed beyond the screen") << "quorda" << QStringList{"--zoom", "300", "--example", "2", "--start"};
    }

    // Success here is a program that is still running when the wait is over. An early end is the
    // failure, and the error output read before the kill goes into the message.
    void windowWithoutOptions()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QProcess process;
        QProcessEnvironment environment = WithoutDisplay();
        // Put back after WithoutDisplay() took it out: the offscreen platform lets the window open
        // on a machine with no screen.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.start(Binary(program), arguments);
        QVERIFY(process.waitForStarted());
        // True if the program ended by itself within a second and a half, which a window waiting
        // for its user does not do.
        const bool ended = process.waitForFinished(1500);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        // Stopped before the checks, because a failing QVERIFY2 leaves the function at once. The
        // second wait lets the process end before its QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        QVERIFY2(!ended, qPrintable(err));
        // The program's own errors and notices start with its name and a colon, so this finds them
        // while letting messages from Qt pass.
        QVERIFY2(!err.contains(program + ": "), qPrintable(err));
    }

    void tableWithoutDisplay()
    {
        const Result result = RunProgram("quorda", {"--table", "--example", "2"});
        QCOMPARE(result.status, 0);
        QVERIFY(result.err.isEmpty());
        const QStringList lines = Lines(result.out);
        // One # line, one header and 1000 generations make 1002 lines, which puts generation 1000
        // at index 1001.
        QCOMPARE(lines.size(), 1002);
        QVERIFY(lines[0].startsWith("# QUORDA: demes 10, start 0.75, 0, 0,"));
        QCOMPARE(lines[1], "Generation\tDeme 1 C frequency\tDeme 1 C' frequency\tMean C frequency\tMean C' frequency");
        QVERIFY(lines[1001].startsWith("1000\t"));
    }

    void errorsStopBeforeAnyOutput_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named"); // what the error line must name
        QTest::newRow("unknown option") << "quorda" << QStringList{"--table", "--example", "1", "--fast"} << "fast";
        QTest::newRow("unknown option alone") << "brisel" << QStringList{"--bogus"} << "bogus";
        // A bare value that belongs to no option; the error quotes it in single quotes, unlike the
        // double quotes around an option's value.
        QTest::newRow("argument") << "quorda" << QStringList{"--table", "1"} << "'1'";
        QTest::newRow("no value") << "quorda" << QStringList{"--table", "--example", "1", "--mlc"} << "--mlc";
        QTest::newRow("not a number") << "quorda" << QStringList{"--table", "--example", "1", "--f", "abc"}
                                      << "--f: \"abc\"";
        QTest::newRow("a number and more") << "brisel"
                                           << QStringList{"--table", "--example", "1", "--length", "70x"}
                                           << "--length: \"70x\"";
        QTest::newRow("empty value") << "brisel" << QStringList{"--table", "--example", "1", "--t-genes", ""}
                                     << "--t-genes";
        QTest::newRow("example 0") << "quorda" << QStringList{"--table", "--example", "0"} << "--example";
        QTest::newRow("example 7") << "brisel" << QStringList{"--table", "--example", "7"} << "--example";
        QTest::newRow("example 12") << "quorda" << QStringList{"--table", "--example", "12"} << "--example";
        // Set 1 has two demes, so one frequency is too few; set 4 in the next row has one deme, so
        // two are too many. The number of demes comes from the set when --demes is not given.
        QTest::newRow("too few frequencies")
            << "quorda" << QStringList{"--table", "--example", "1", "--frequencies", "0.5"} << "--frequencies";
        QTest::newRow("too many frequencies")
            << "quorda" << QStringList{"--table", "--example", "4", "--frequencies", "0.5,0.5"} << "--frequencies";
        QTest::newRow("frequency not a number")
            << "quorda" << QStringList{"--table", "--example", "1", "--frequencies", "0.5,x"} << "--frequencies";
        QTest::newRow("frequencies without demes") << "quorda" << QStringList{"--table", "--frequencies", "0.5"}
                                                   << "--demes";
        // With no --example to fill the gaps every parameter has to be given, and S' is the one
        // left out. The missing f is no error, as one deme does not use it.
        QTest::newRow("missing value") << "quorda"
                                       << QStringList{"--table", "--demes", "1", "--frequencies", "0.5", "--mlc",
                                                      "0.9", "--s", "0.3", "--generations", "100"}
                                       << "--s-prime";
        // Set 4 has a single deme and so brings no f; raising the count to two makes f necessary,
        // and the set cannot supply it.
        QTest::newRow("f needed with two demes")
            << "quorda" << QStringList{"--table", "--example", "4", "--demes", "2", "--frequencies", "0.5,0"} << "--f";
        QTest::newRow("missing parameter") << "brisel" << QStringList{"--table"} << "--wild-mortality";
        QTest::newRow("curve 5") << "brisel" << QStringList{"--table", "--example", "1", "--curves", "1,5"}
                                 << "--curves";
        QTest::newRow("no curve") << "brisel" << QStringList{"--table", "--example", "1", "--curves", ""}
                                  << "--curves";
        QTest::newRow("unknown unit") << "brisel" << QStringList{"--table", "--example", "1", "--unit", "weeks"}
                                      << "--unit";
        // The error shows the line break as a backslash and n. Written raw it would split the
        // message, and the check for exactly one error line would fail.
        QTest::newRow("a line break in a value")
            << "quorda" << QStringList{"--table", "--example", "1", "--f", "0.5\nabc"} << "--f: \"0.5\\nabc\"";
        QTest::newRow("a tab in a curve") << "brisel" << QStringList{"--table", "--example", "1", "--curves", "1,\t5"}
                                          << "--curves: \"\\t5\"";
        QTest::newRow("a line break in an option's name") << "quorda" << QStringList{"--table", "--x\ny"} << "x\\ny";
        // Without --table the entries open the window, which needs a display.
        QTest::newRow("entries for the window, no display") << "quorda" << QStringList{"--example", "1"}
                                                            << "no display; use --table";
        QTest::newRow("entries for the window, no display, brisel") << "brisel" << QStringList{"--unit", "years"}
                                                                    << "no display; use --table";
        // Checked before any window is opened, as for --table.
        QTest::newRow("an example for the window") << "quorda" << QStringList{"--example", "7"} << "--example";
        QTest::newRow("a value for the window") << "brisel" << QStringList{"--length", "x", "--start"} << "--length";
        QTest::newRow("summary and table") << "quorda" << QStringList{"--table", "--summary", "--example", "1"}
                                           << "--summary: not with --table";
        QTest::newRow("every deme without the table") << "quorda" << QStringList{"--summary", "--example", "1", "--every-deme"}
                                                      << "--every-deme: only with --table";
        QTest::newRow("a sweep without a run") << "quorda" << QStringList{"--example", "1", "--sweep", "f=0,0.1"}
                                               << "--sweep: only with --table or --summary";
        QTest::newRow("threads without a run") << "brisel" << QStringList{"--jobs", "2"}
                                               << "--jobs: only with --table or --summary";
        QTest::newRow("start without the window") << "brisel" << QStringList{"--table", "--example", "1", "--start"}
                                                  << "--start: only with the window";
        QTest::newRow("zoom without the window") << "quorda" << QStringList{"--summary", "--example", "1", "--zoom", "150"}
                                                 << "--zoom: only with the window";
        // 110 lies between the steps 100 and 125; it is refused, not moved to the nearer one.
        QTest::newRow("zoom between steps") << "brisel" << QStringList{"--example", "1", "--zoom", "110"}
                                            << "--zoom: one of 50, 67, 75, 80, 90, 100, 125, 150, 175, 200, 250 or 300";
        QTest::newRow("a sweep's error") << "quorda" << QStringList{"--summary", "--example", "1", "--sweep", "f=0:1:0"}
                                         << "--sweep: f: the step \"0\" is not above 0";
    }

    // Four things hold for every row: status 2, nothing on standard output, one single error line,
    // and that line starting with the program's name and containing the named text.
    void errorsStopBeforeAnyOutput()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const Result result = RunProgram(program, arguments);
        QCOMPARE(result.status, 2);
        // A null and an empty QString compare equal, so this asks for no output at all.
        QCOMPARE(result.out, QString());
        QCOMPARE(Lines(result.err).size(), 1);
        QVERIFY2(result.err.startsWith(program + ": ") && result.err.contains(named), qPrintable(result.err));
    }

    // A sweep in the real program: its output the same at one thread and at
    // every processor, a share of it the same as the part of the whole.
    void sweepWithoutDisplay()
    {
        // From 0 to 0.1 in steps of 0.01 there are 11 values, so the summary has a header and 11
        // rows, 12 lines in all.
        const QStringList sweep{"--summary", "--example", "2", "--sweep", "f=0:0.1:0.01"};
        const Result all = RunProgram("quorda", sweep);
        QCOMPARE(all.status, 0);
        QCOMPARE(Lines(all.out).size(), 12);
        QCOMPARE(RunProgram("quorda", sweep + QStringList{"--jobs", "1"}).out, all.out);
        const Result share = RunProgram("quorda", sweep + QStringList{"--part", "2/2"});
        QCOMPARE(Lines(share.out), Lines(all.out).mid(0, 1) + Lines(all.out).mid(6));
        QVERIFY(share.err.isEmpty());
    }

    void noticesLetTheRunGoOn_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("bounded f")
            << "quorda" << QStringList{"--table", "--example", "1", "--f", "0.5"}
            << "quorda: --f: \"0.5\" is above the range 0 to 0.1; 0.1 used"
            << "# QUORDA: demes 2, start 0.75, 0, f 0.1, S' 0.01, ML[C] 0.9, S 0.3, generations 500";
        // The sign does not make the value look like an option, and the bounded 0 shows up in the
        // # line, which has no f for one deme.
        QTest::newRow("bounded frequency")
            << "quorda" << QStringList{"--table", "--example", "4", "--frequencies", "-0.2"}
            << "quorda: --frequencies: \"-0.2\" is below the range 0 to 1; 0 used"
            << "# QUORDA: demes 1, start 0, S' 0.01, ML[C] 0.88, S 0.15, generations 500";
        // The comma is read as a decimal point, giving 0.9, which is then bounded to 0.8; the
        // notice still quotes the value as it was typed.
        QTest::newRow("bounded mortality, decimal comma")
            << "brisel" << QStringList{"--table", "--example", "1", "--wild-mortality", "0,9"}
            << "brisel: --wild-mortality: \"0,9\" is above the range 0.01 to 0.8; 0.8 used"
            << "# BRISEL: wild mortality 0.8, captive mortality 0.01, t genes 20, mutation rate 0.00001, length 70, "
               "unit undefined";
        QTest::newRow("tabs and line ends around a value")
            << "quorda" << QStringList{"--table", "--example", "1", "--f", "\t0.02\r\n", "--generations", " 100\n"}
            << ""
            << "# QUORDA: demes 2, start 0.75, 0, f 0.02, S' 0.01, ML[C] 0.9, S 0.3, generations 100";
        // Minus zero is within a range that begins at 0, so no notice is due, and the # line must
        // write it as 0 without the sign.
        QTest::newRow("minus zero") << "quorda" << QStringList{"--table", "--example", "1", "--f", "-0", "--frequencies", "-0,-0.0"}
                                    << ""
                                    << "# QUORDA: demes 2, start 0, 0, f 0, S' 0.01, ML[C] 0.9, S 0.3, generations 500";
        QTest::newRow("minus zero, brisel")
            << "brisel" << QStringList{"--table", "--example", "2", "--captive-mortality", "-0"} << ""
            << "# BRISEL: wild mortality 0.1, captive mortality 0, t genes 20, mutation rate 0.00005, length 70, "
               "unit undefined";
        QTest::newRow("equal mortalities")
            << "brisel" << QStringList{"--table", "--example", "1", "--captive-mortality", "0.1"}
            << "brisel: Warning: mortality in the wild = mortality in captivity!"
            << "# BRISEL: wild mortality 0.1, captive mortality 0.1, t genes 20, mutation rate 0.00001, length 70, "
               "unit undefined";
    }

    void noticesLetTheRunGoOn()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, notice);
        QFETCH(QString, firstLine);
        const Result result = RunProgram(program, arguments);
        QCOMPARE(result.status, 0);
        // The error output must be exactly the notice and its line end, so an extra warning fails
        // the row, and a row with no notice demands silence.
        QCOMPARE(result.err, notice.isEmpty() ? QString() : notice + '\n');
        // value(0) gives an empty string when there was no output, so the comparison fails with a
        // message where an index would stop the test.
        QCOMPARE(Lines(result.out).value(0), firstLine);
    }

    // Without a display that can be reached, the window cannot open: one
    // line says so, Qt's platform messages are not shown, status 2.
    void windowWithoutDisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("display"); // empty: none set
        QTest::newRow("quorda, no display") << "quorda" << "";
        QTest::newRow("brisel, a server that is not there") << "brisel" << ":4242";
    }

    void windowWithoutDisplay()
    {
        QFETCH(QString, program);
        QFETCH(QString, display);
        QProcessEnvironment environment = WithoutDisplay();
        // An empty cell leaves DISPLAY unset, which is not the same as setting it to an empty
        // string.
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        const Result result = RunProgram(program, {}, environment);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.out, QString());
        // Compared as a whole, so that a line from Qt about its platform plugins before or after
        // this one fails the test.
        QCOMPARE(result.err, program + ": no display; use --table, or see --help\n");
    }
};

// Gives the test a QCoreApplication, so it needs no display itself and can start the programs
// where none exists.
QTEST_GUILESS_MAIN(ProgramsTest)
#include "programstest.moc"
