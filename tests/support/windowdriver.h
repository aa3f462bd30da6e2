// Drives a program's real window the way a user does: clicks into a field,
// types, leaves it with Tab, loads an example set, clicks Start, answers the
// menus of the plots and tables. Messages and End are recorded instead of
// shown. One template for both programs' windows: the entry panel through
// the forms layer (fields by index, the program's table), and the few
// controls that each window names its own way (Start, each output's plot
// and table) through Controls<Form>.
#pragma once

#include "diffusion/diffusionform.h"
#include "lifetable/lifetableform.h"

#include "support/contextmenu.h"

#include <QtTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace driver {

template <class Form>
struct Controls;

template <>
struct Controls<diffusion::DiffusionForm> {
    static forms::CommandButton* Start(const diffusion::DiffusionForm& form) { return form.StartButton(); }
    static forms::PictureBox* Plot(const diffusion::DiffusionForm& form, std::int16_t k) { return form.Plot(k); }
    static forms::TextBox* Table(const diffusion::DiffusionForm& form, std::int16_t k) { return form.Table(k); }
};

// One output: the survivor curves and the life table.
template <>
struct Controls<lifetable::LifeTableForm> {
    static forms::CommandButton* Start(const lifetable::LifeTableForm& form) { return form.Start(); }
    static forms::PictureBox* Plot(const lifetable::LifeTableForm& form, std::int16_t k)
    {
        return k == 0 ? form.PictBox() : nullptr;
    }
    static forms::TextBox* Table(const lifetable::LifeTableForm& form, std::int16_t k)
    {
        return k == 0 ? form.DispTxt() : nullptr;
    }
};

template <class Form>
struct Window {
    std::unique_ptr<Form> form = std::make_unique<Form>();
    std::vector<std::string> messages;
    bool ended = false;

    Window()
    {
        form->SetMessageSink([this](const std::string& text) { messages.push_back(text); });
        form->SetEndHook([this] { ended = true; });
    }

    // Shown and made the active window, as a window a user works in.
    bool Show()
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    forms::EntryField* Field(std::int16_t index) const { return form->Field(index); }
    std::string Text(std::int16_t index) const { return Field(index)->Text(); }

    // Puts the focus in the field with the mouse, as a user would, and
    // replaces what it holds by the text typed; the field is not left.
    void Type(std::int16_t index, const QString& text)
    {
        forms::EntryField* entry = Field(index);
        if (!entry->hasFocus())
            QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(entry, text);
    }

    // Leaves the field with Tab, which raises its LostFocus.
    void Leave(std::int16_t index) { QTest::keyClick(Field(index), Qt::Key_Tab); }

    void Enter(std::int16_t index, const QString& text)
    {
        Type(index, text);
        Leave(index);
    }

    // Types the number into the example field and leaves it.
    void LoadExample(const QString& number) { Enter(form->Program().fields.example, number); }

    // Writes the fields 0, 1, ... in order without raising any handler.
    void Write(const QStringList& texts)
    {
        for (qsizetype i = 0; i < texts.size(); ++i)
            Field(static_cast<std::int16_t>(i))->SetText(texts[i].toStdString());
    }

    forms::CommandButton* StartButton() const { return Controls<Form>::Start(*form); }
    void ClickStart() { QTest::mouseClick(StartButton(), Qt::LeftButton); }

    // Output k's plot and table, numbered as the program's outputs.
    forms::PictureBox* Plot(std::int16_t k = 0) const { return Controls<Form>::Plot(*form, k); }
    forms::TextBox* Table(std::int16_t k = 0) const { return Controls<Form>::Table(*form, k); }
    const std::string& TableText(std::int16_t k = 0) const { return Table(k)->Text(); }

    // The table's lines without their CR LF.
    std::vector<std::string> TableLines(std::int16_t k = 0) const
    {
        std::vector<std::string> lines;
        const std::string& text = TableText(k);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(text.substr(start));
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // Whether the window still holds its run (QUORDA's by its first output).
    bool HoldsRun() const
    {
        const auto& record = form->Record();
        if constexpr (requires { record.Holds(0); })
            return record.Holds(0);
        else
            return record.Holds();
    }

    // Opens the control's menu with a right-click and answers it with the
    // key; the window is active again afterwards, as it is on screen once a
    // menu closes.
    QStringList Choose(QWidget* control, Qt::Key key)
    {
        const QStringList items = contextmenu::RightClick(control, key);
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the window did not become active again");
        return items;
    }
};

using Quorda = Window<diffusion::DiffusionForm>;
using Brisel = Window<lifetable::LifeTableForm>;

// Tests whose rows cover both programs: a column "program" first, holding
// the program's name, each row named after it; ForProgram runs
// body.template operator()<W>() with W the driver of the row's program.
inline const QString kQuorda = QStringLiteral("QUORDA");
inline const QString kBrisel = QStringLiteral("BRISEL");

inline QTestData& Row(const QString& program, const QString& name)
{
    return QTest::newRow(qPrintable(program + QStringLiteral(", ") + name)) << program;
}

template <class Body>
void ForProgram(const QString& program, Body&& body)
{
    if (program == QLatin1String(diffusion::Program().name.data(), qsizetype(diffusion::Program().name.size())))
        body.template operator()<Quorda>();
    else if (program == QLatin1String(lifetable::Program().name.data(), qsizetype(lifetable::Program().name.size())))
        body.template operator()<Brisel>();
    else
        QFAIL(qPrintable(QStringLiteral("no program %1").arg(program)));
}

constexpr forms::Colour kGreen = forms::RgbColour(224, 255, 224);
constexpr forms::Colour kGrey = forms::RgbColour(224, 224, 224);

inline forms::Colour Background(const QWidget* control)
{
    const QColor colour = control->palette().color(QPalette::Base);
    return forms::RgbColour(colour.red(), colour.green(), colour.blue());
}

// A plot's background as drawn: a pixel inside its border.
inline forms::Colour PlotBackground(forms::PictureBox* plot)
{
    const QColor colour = plot->grab().toImage().pixelColor(plot->width() / 2, 3);
    return forms::RgbColour(colour.red(), colour.green(), colour.blue());
}

} // namespace driver
