// The window of a program: fixed size at each step of its zoom, no maximise
// button, the message box with the program's name, the end of the program,
// the guard that keeps focus handlers from running inside one another, the
// help on F1, the zoom on Ctrl++, Ctrl+- and Ctrl+0, and the file and print
// dialogs, which tests replace.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPrinter;
class QTemporaryDir;

namespace forms {

class HelpWindow;
class WindowZoom;

class Form : public QWidget {
    Q_OBJECT

public:
    Form(const QString& caption, int clientWidthTwips, int clientHeightTwips);
    ~Form() override;

    // A modal box with one OK button, no icon, the program's name as title.
    // Tests install a sink that records the texts instead.
    void ShowMessage(const std::string& text);
    using MessageSink = std::function<void(const std::string&)>;
    void SetMessageSink(MessageSink sink);
    // The same box with a warning icon, for a failure the user must know of;
    // through the same sink.
    void ShowError(const QString& text);

    // A modal save dialog over the window, starting in the folder last chosen
    // since the program started (kept here, never written) or else in the
    // documents folder (the home folder if there is none), with
    // suggestedName there. None when cancelled.
    // selectedFilter: the filter selected at the start, then the chosen one.
    std::optional<QString> AskSaveFileName(const QString& caption, const QString& suggestedName,
                                           const QStringList& filters, QString* selectedFilter);
    using SaveFileNameSeam = std::function<std::optional<QString>(const QString& caption, const QString& startPath,
                                                                  const QStringList& filters, QString* selectedFilter)>;
    void SetSaveFileNameSeam(SaveFileNameSeam seam) { saveFileNameSeam_ = std::move(seam); }
    // Where the dialog starts for suggestedName.
    QString SaveStartPath(const QString& suggestedName) const;

    // Asks whether the existing file at path may be replaced (Yes or No, No
    // the default); tests answer through the seam.
    bool AskReplace(const QString& path);
    using QuestionSeam = std::function<bool(const QString& question)>;
    void SetQuestionSeam(QuestionSeam seam) { questionSeam_ = std::move(seam); }

    // The print dialog over the window: true when the user chose to print.
    bool AskPrint(QPrinter& printer);
    using PrintSeam = std::function<bool(QPrinter&)>;
    void SetPrintSeam(PrintSeam seam) { printSeam_ = std::move(seam); }

    // Ends the program at once: no handler runs after this.
    void End();
    using EndHook = std::function<void()>;
    void SetEndHook(EndHook hook);

    void Refresh();

    // The decimal separator that number texts are written with: the system
    // locale's when the window is made (a point unless it is a comma).
    char DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }

    // Focus handlers never nest: a handler that disables the field receiving
    // the focus moves the focus on, and that move must not start a second
    // round of handlers.
    bool FocusHandlerRunning() const { return focusHandlerRunning_; }
    void RunFocusHandler(const std::function<void()>& handler);

    // The program's help, opened by F1 whichever control has the focus.
    // ShowHelp opens it, or raises the one already open; it moves no focus
    // within this window and raises no LostFocus here.
    void SetHelp(const QString& title, std::string html);
    void ShowHelp();
    // The help window once it has been opened, else null.
    HelpWindow* Help() const { return help_.get(); }
    // The help's text, as the help window shows it.
    const std::string& HelpHtml() const { return helpHtml_; }

    // The zoom, in percent of the window as laid out (see ZoomSteps). A step
    // is taken only if the window then fits the screen's available area;
    // true when it was. Until the window is first shown, the step asked for
    // is where it opens, or the largest step below it that fits.
    int Zoom() const { return zoom_; }
    bool SetZoom(int percent);
    void ZoomIn();
    void ZoomOut();
    // Back to 100%, or, where that does not fit, the largest step that does.
    void ResetZoom();
    // Whether the window at that step fits the screen's available area.
    bool FitsAt(int percent) const;
    // The submenu of the zoom's items, with their keys.
    QMenu* ZoomMenu() const { return zoomMenu_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MakeZoomActions();
    void ApplyZoom(int percent);

    std::optional<QString> SaveFileNameDialog(const QString& caption, const QString& startPath,
                                              const QStringList& filters, QString* selectedFilter);

    MessageSink messageSink_;
    SaveFileNameSeam saveFileNameSeam_;
    QuestionSeam questionSeam_;
    PrintSeam printSeam_;
    QString saveFolder_;
    EndHook endHook_;
    bool ended_ = false;
    bool focusHandlerRunning_ = false;
    char decimalSeparator_;
    QString helpTitle_;
    std::string helpHtml_;
    std::unique_ptr<HelpWindow> help_;
    QSize laidOut_; // the client size at 100%
    int zoom_ = 100;
    bool shown_ = false;
    std::unique_ptr<WindowZoom> windowZoom_;
    QMenu* zoomMenu_ = nullptr;
    // Where Qt's dialogs keep their history and last folder: a folder of the
    // window's own, gone when it closes, so that nothing is kept between
    // sessions and nothing is written into the user's configuration.
    std::unique_ptr<QTemporaryDir> dialogSettings_;
};

char SystemDecimalSeparator();

} // namespace forms
