// The save dialog that Qt draws itself, driven as a user drives it, in a
// fresh home folder: the name typed is the name saved, quotes and all; the
// program asks once before it replaces a file; no path of /proc can hang it;
// and no save leaves a settings file behind.
#include "forms/form.h"
#include "forms/resultfiles.h"

#include "support/savedfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <unistd.h>

using namespace savedfiles;

namespace {

const std::string kData = "# PROGRAM: demes 2\na\tb\n";

// Answers the modal dialogs that open, one step for each, in order: each
// step is given the dialog once it is the active modal widget.
class DialogScript {
public:
    using Step = std::function<void(QWidget*)>;
    explicit DialogScript(std::vector<Step> steps)
        : steps_(std::move(steps))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    bool Done() const { return next_ == steps_.size(); }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog the script does not close fails the test, not hangs it.
        if (modal && ++polls_ > kMostPolls) {
            qWarning("closing %s that the script left open", modal->metaObject()->className());
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        if (!modal || modal == handled_ || Done())
            return;
        handled_ = modal;
        steps_[next_++](modal);
    }

    static constexpr int kMostPolls = 500; // ten seconds

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int polls_ = 0;
    QPointer<QWidget> handled_;
    QTimer timer_;
};

QLineEdit* NameField(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types the name into the file dialog and presses Enter.
DialogScript::Step TypeName(const QString& name)
{
    return [name](QWidget* dialog) {
        QLineEdit* edit = NameField(dialog);
        if (!edit) {
            qWarning("no name field in %s", dialog->metaObject()->className());
            qobject_cast<QDialog*>(dialog)->reject();
            return;
        }
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

DialogScript::Step Cancel()
{
    return [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); };
}

// Clicks the button of the question box.
DialogScript::Step Answer(QMessageBox::StandardButton answer, QString* asked)
{
    return [answer, asked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            qWarning("%s where a question was expected", modal->metaObject()->className());
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        *asked = box->text();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    };
}

QStringList SettingsFiles(const QString& home)
{
    QStringList found;
    QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QStringLiteral(".conf")) || path.endsWith(QStringLiteral(".ini")))
            found << path;
    }
    return found;
}

} // namespace

class DialogTest : public QObject {
    Q_OBJECT

public:
    explicit DialogTest(QString home)
        : home_(std::move(home))
    {
    }

private slots:
    void init()
    {
        form_ = std::make_unique<forms::Form>(QStringLiteral("Dialogs"), 9000, 5000);
        form_->SetMessageSink([this](const std::string& text) { messages_.push_back(text); });
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        messages_.clear();
    }
    void cleanup() { form_.reset(); }

    // Qt's dialog reads a text with quotes as several names; the program
    // saves the text as typed.
    void typedNameIsSavedWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("quotes") << "my \"best\" run.csv" << "my \"best\" run.csv";
        QTest::newRow("quotes, no extension") << "\"a\" \"b\"" << "\"a\" \"b\".csv";
        QTest::newRow("a folder of the home") << "sub/data" << "sub/data.csv";
    }
    void typedNameIsSavedWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QVERIFY(QDir(home_).mkpath(QStringLiteral("sub")));
        const QStringList before = FilesIn(home_);
        DialogScript script({TypeName(typed)});
        QVERIFY(forms::SaveDataAs(*form_, kData, QStringLiteral("table")));
        QVERIFY(script.Done());
        QVERIFY(messages_.empty());
        const QString path = QDir(home_).filePath(saved);
        QCOMPARE(ReadAll(path), QByteArray("# PROGRAM: demes 2\r\na,b\r\n"));
        QStringList expected = before + QStringList{path};
        expected.sort();
        QStringList after = FilesIn(home_);
        after.sort();
        QCOMPARE(after, expected);
        QVERIFY(QFile::remove(path));
    }

    // An existing file: one question, No goes back to the dialog and
    // changes nothing, Yes replaces it.
    void replacingAsksFirst()
    {
        const QString path = QDir(home_).filePath(QStringLiteral("kept.csv"));
        WriteAll(path, "old");
        QString asked;
        {
            DialogScript script({TypeName(QStringLiteral("kept")), Answer(QMessageBox::No, &asked), Cancel()});
            QVERIFY(!forms::SaveDataAs(*form_, kData, QStringLiteral("table")));
            QVERIFY(script.Done());
        }
        QCOMPARE(asked, QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(path));
        QCOMPARE(ReadAll(path), QByteArray("old"));
        {
            DialogScript script({TypeName(QStringLiteral("kept.csv")), Answer(QMessageBox::Yes, &asked)});
            QVERIFY(forms::SaveDataAs(*form_, kData, QStringLiteral("table")));
            QVERIFY(script.Done());
        }
        QCOMPARE(ReadAll(path), QByteArray("# PROGRAM: demes 2\r\na,b\r\n"));
        QVERIFY(messages_.empty());
        QVERIFY(QFile::remove(path));
    }

    // The dialog lists /proc, whose kmsg entry a read blocks in for good:
    // the program still answers, and the dialog closes (its thread that
    // looks at the entries ends with it, or the test would hang here).
    void procFolderDoesNotHang()
    {
        if (::geteuid() != 0 || !QFileInfo(QStringLiteral("/proc/kmsg")).isReadable())
            QSKIP("only root can read /proc/kmsg, the entry that would block a read");
        bool listed = false;
        DialogScript script({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            dialog->setDirectory(QStringLiteral("/proc"));
            // The folder is shown and every entry looked at, a while.
            QTest::qWait(1500);
            // Its folders are shown (the files are hidden by the filter, but
            // looked at all the same).
            const auto* model = dialog->findChild<QFileSystemModel*>();
            const QModelIndex sys = model ? model->index(QStringLiteral("/proc/sys")) : QModelIndex();
            listed = sys.isValid() && model->rootPath() == QStringLiteral("/proc");
            dialog->reject();
        }});
        QVERIFY(!forms::SaveDataAs(*form_, kData, QStringLiteral("table")));
        QVERIFY(listed);
        QVERIFY(script.Done());
    }

    // After every save above, nothing under the home folder holds settings:
    // no QtProject.conf with the dialog's history or last folder.
    void noSettingsFileIsLeft()
    {
        DialogScript script({TypeName(QStringLiteral("last"))});
        QVERIFY(forms::SaveDataAs(*form_, kData, QStringLiteral("table")));
        form_.reset();
        QCOMPARE(SettingsFiles(home_), QStringList());
    }

private:
    QString home_;
    std::unique_ptr<forms::Form> form_;
    std::vector<std::string> messages_;
};

int main(int argc, char* argv[])
{
    // A fresh home, as a new account has: settings would be written under it.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    QApplication app(argc, argv);
    DialogTest test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "dialogtest.moc"
