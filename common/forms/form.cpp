// Form: window flags, message box, End, the focus-handler guard and F1.
#include "form.h"

#include "geometry.h"
#include "helpwindow.h"
#include "savedialog.h"
#include "zoom.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QPrintDialog>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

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
    laidOut_ = QSize(TwipsToPixels(clientWidthTwips), TwipsToPixels(clientHeightTwips));
    setFixedSize(laidOut_);
    // A shortcut of the window, not a key handler of its controls: F1 works
    // in every field, table, plot and button alike.
    auto* helpKey = new QShortcut(QKeySequence(QKeySequence::HelpContents), this);
    helpKey->setContext(Qt::WindowShortcut);
    QObject::connect(helpKey, &QShortcut::activated, this, [this] { ShowHelp(); });
    MakeZoomActions();
}

void Form::MakeZoomActions()
{
    zoomMenu_ = new QMenu(tr("&Zoom"), this);
    zoomMenu_->menuAction()->setStatusTip(tr("zooms the whole window for a projector or a small screen"));
    const auto make = [this](const QString& text, const QString& does, const QList<QKeySequence>& keys,
                             void (Form::*zoom)()) {
        auto* action = new QAction(text, this);
        action->setStatusTip(does);
        action->setShortcuts(keys);
        // Keys of the window: they work whichever control has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        QObject::connect(action, &QAction::triggered, this, zoom);
        zoomMenu_->addAction(action);
    };
    make(tr("Zoom &in"), tr("makes the whole window larger, in steps up to 300%"),
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &Form::ZoomIn);
    make(tr("Zoom &out"), tr("makes the whole window smaller, in steps down to 50%"),
         {QKeySequence(QKeySequence::ZoomOut)}, &Form::ZoomOut);
    make(tr("&Actual size"), tr("brings the window back to 100%"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
         &Form::ResetZoom);
}

bool Form::FitsAt(int percent) const
{
    const QScreen* shownOn = screen();
    if (!shownOn)
        return true;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize needed = ZoomedSize(laidOut_, percent / 100.0).grownBy(frame);
    const QSize room = shownOn->availableGeometry().size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool Form::SetZoom(int percent)
{
    if (!IsZoomStep(percent))
        return false;
    if (!shown_) {
        // Fitted to the screen when the window is first shown.
        zoom_ = percent;
        return true;
    }
    if (percent == zoom_)
        return true;
    if (percent > zoom_ && !FitsAt(percent))
        return false;
    ApplyZoom(percent);
    return true;
}

void Form::ZoomIn()
{
    SetZoom(ZoomStepAbove(zoom_));
}

void Form::ZoomOut()
{
    SetZoom(ZoomStepBelow(zoom_));
}

void Form::ResetZoom()
{
    int percent = 100;
    while (percent > ZoomSteps().front() && !FitsAt(percent))
        percent = ZoomStepBelow(percent);
    SetZoom(percent);
}

void Form::ApplyZoom(int percent)
{
    if (!windowZoom_)
        windowZoom_ = std::make_unique<WindowZoom>(*this);
    zoom_ = percent;
    const qreal zoom = percent / 100.0;
    windowZoom_->Apply(zoom);
    setFixedSize(ZoomedSize(laidOut_, zoom));
}

void Form::showEvent(QShowEvent* event)
{
    if (!shown_) {
        shown_ = true;
        // The step asked for, or the largest below it that fits.
        int percent = zoom_;
        while (percent > ZoomSteps().front() && !FitsAt(percent))
            percent = ZoomStepBelow(percent);
        zoom_ = 100;
        if (percent != 100)
            ApplyZoom(percent);
    }
    QWidget::showEvent(event);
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
