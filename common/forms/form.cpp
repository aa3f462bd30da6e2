// Form: window flags, message box, End, the focus-handler guard and F1.
#include "form.h"

#include "geometry.h"
#include "helpwindow.h"
#include "savedialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>
#include <QPrintDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace forms {

char SystemDecimalSeparator()
{
    // Only a comma can be brought back to a point by the entry normalisation;
    // any other separator would leave texts that read back wrong.
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

Form::Form(const QString& caption, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , decimalSeparator_(SystemDecimalSeparator())
    , dialogSettings_(std::make_unique<QTemporaryDir>())
{
    // Qt's file dialog writes QtProject.conf through QSettings in the user's
    // scope; pointed here before any dialog opens, it writes nothing of the
    // user's. Without a temporary folder it points at one that cannot be
    // made, and writes nothing at all.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dialogSettings_->isValid() ? dialogSettings_->path() : QStringLiteral("/dev/null/settings"));
    setWindowTitle(caption);
    setFont(DefaultFont());
    setFixedSize(TwipsToPixels(clientWidthTwips), TwipsToPixels(clientHeightTwips));
    // A shortcut of the window, not a key handler of its controls: F1 works
    // in every field, table, plot and button alike.
    auto* helpKey = new QShortcut(QKeySequence(QKeySequence::HelpContents), this);
    helpKey->setContext(Qt::WindowShortcut);
    QObject::connect(helpKey, &QShortcut::activated, this, [this] { ShowHelp(); });
}

Form::~Form() = default;

void Form::SetHelp(const QString& title, std::string html)
{
    helpTitle_ = title;
    helpHtml_ = std::move(html);
    help_.reset();
}

void Form::ShowHelp()
{
    if (helpHtml_.empty() || ended_)
        return;
    // The field being edited keeps the focus within this window: the help
    // taking the activation is no LostFocus (see EntryField::focusOutEvent).
    if (!help_)
        help_ = std::make_unique<HelpWindow>(helpTitle_, QString::fromStdString(helpHtml_));
    help_->Present(*this);
}

void Form::ShowMessage(const std::string& text)
{
    if (messageSink_) {
        messageSink_(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), tr(text.c_str()),
                    QMessageBox::Ok, this);
    box.exec();
}

void Form::SetMessageSink(MessageSink sink)
{
    messageSink_ = std::move(sink);
}

void Form::ShowError(const QString& text)
{
    if (messageSink_) {
        messageSink_(text.toStdString());
        return;
    }
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok, this);
    box.exec();
}

QString Form::SaveStartPath(const QString& suggestedName) const
{
    // A folder that is not there (a fresh account has no Documents) would
    // leave the dialog in the program's working folder.
    QString folder = saveFolder_;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(suggestedName);
}

std::optional<QString> Form::AskSaveFileName(const QString& caption, const QString& suggestedName,
                                             const QStringList& filters, QString* selectedFilter)
{
    const QString start = SaveStartPath(suggestedName);
    const std::optional<QString> name = saveFileNameSeam_
        ? saveFileNameSeam_(caption, start, filters, selectedFilter)
        : SaveFileNameDialog(caption, start, filters, selectedFilter);
    if (!name || name->isEmpty())
        return std::nullopt;
    saveFolder_ = QFileInfo(*name).absolutePath();
    return name;
}

std::optional<QString> Form::SaveFileNameDialog(const QString& caption, const QString& startPath,
                                                const QStringList& filters, QString* selectedFilter)
{
    // exec() keeps the window blocked while the dialog is open.
    SaveDialog dialog(this, caption);
    dialog.setNameFilters(filters);
    if (selectedFilter && filters.contains(*selectedFilter))
        dialog.selectNameFilter(*selectedFilter);
    dialog.setDirectory(QFileInfo(startPath).absolutePath());
    dialog.selectFile(QFileInfo(startPath).fileName());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.ChosenFile();
}

bool Form::AskReplace(const QString& path)
{
    const QString question = tr("%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path));
    if (questionSeam_)
        return questionSeam_(question);
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool Form::AskPrint(QPrinter& printer)
{
    if (printSeam_)
        return printSeam_(printer);
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

void Form::End()
{
    ended_ = true;
    if (endHook_) {
        endHook_();
        return;
    }
    hide();
    QCoreApplication::exit(0);
}

void Form::SetEndHook(EndHook hook)
{
    endHook_ = std::move(hook);
}

void Form::Refresh()
{
    repaint();
}

void Form::RunFocusHandler(const std::function<void()>& handler)
{
    if (focusHandlerRunning_ || ended_)
        return;
    // Cleared however the handler ends: a handler that throws must not leave
    // every later range check skipped.
    struct Running {
        bool& flag;
        explicit Running(bool& running)
            : flag(running)
        {
            flag = true;
        }
        ~Running() { flag = false; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(focusHandlerRunning_);
    handler();
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar ends the program like End: the focus leaving a
    // field on the way out must not run a range check.
    ended_ = true;
    if (help_)
        help_->close();
    QWidget::closeEvent(event);
}

} // namespace forms
