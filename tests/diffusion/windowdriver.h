// Drives the real QUORDA window the way a user does: clicks into a field,
// types, leaves it with Tab, clicks the buttons. Messages and End are
// recorded instead of shown.
#pragma once

#include "diffusion/diffusionform.h"
#include "diffusion/parameters.h"

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace driver {

constexpr forms::Colour kGreen = forms::RgbColour(224, 255, 224);
constexpr forms::Colour kGrey = forms::RgbColour(224, 224, 224);

struct Window {
    std::unique_ptr<diffusion::DiffusionForm> form = std::make_unique<diffusion::DiffusionForm>();
    std::vector<std::string> messages;
    bool ended = false;

    Window()
    {
        form->SetMessageSink([this](const std::string& text) { messages.push_back(text); });
        form->SetEndHook([this] { ended = true; });
    }

    bool Show()
    {
        form->show();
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

    void Leave(std::int16_t index) { QTest::keyClick(Field(index), Qt::Key_Tab); }

    void Enter(std::int16_t index, const QString& text)
    {
        Type(index, text);
        Leave(index);
    }

    void LoadSet(const QString& number) { Enter(diffusion::field::ExampleNumber, number); }

    void ClickStart() { QTest::mouseClick(form->StartButton(), Qt::LeftButton); }

    std::vector<std::string> TableLines(std::int16_t k) const
    {
        std::vector<std::string> lines;
        const std::string& text = form->Table(k)->Text();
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
};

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
