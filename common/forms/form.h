// The window of a program: fixed size, no maximise button, the message box
// with the program's name, the end of the program, the guard that keeps
// focus handlers from running inside one another, and the help on F1.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace forms {

class HelpWindow;

class Form : public QWidget {
public:
    Form(const QString& caption, int clientWidthTwips, int clientHeightTwips);
    ~Form() override;

    // A modal box with one OK button, no icon, the program's name as title.
    // Tests install a sink that records the texts instead.
    void ShowMessage(const std::string& text);
    using MessageSink = std::function<void(const std::string&)>;
    void SetMessageSink(MessageSink sink);

    // Ends the program at once: no handler runs after this.
    void End();
    using EndHook = std::function<void()>;
    void SetEndHook(EndHook hook);
    bool Ended() const { return ended_; }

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MessageSink messageSink_;
    EndHook endHook_;
    bool ended_ = false;
    bool focusHandlerRunning_ = false;
    char decimalSeparator_;
    QString helpTitle_;
    std::string helpHtml_;
    std::unique_ptr<HelpWindow> help_;
};

char SystemDecimalSeparator();

} // namespace forms
