// The real BRISEL window for tests: messages and End recorded instead of
// shown, typing and leaving fields with key events, runs by a mouse click.
#pragma once

#include "lifetable/parameters.h"
#include "lifetable/lifetableform.h"

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

struct WindowFixture {
    std::unique_ptr<lifetable::LifeTableForm> form = std::make_unique<lifetable::LifeTableForm>();
    std::vector<std::string> messages;
    bool ended = false;

    WindowFixture()
    {
        form->SetMessageSink([this](const std::string& text) { messages.push_back(text); });
        form->SetEndHook([this] { ended = true; });
    }

    bool Show()
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    forms::EntryField* Field(std::int16_t index) const { return form->Txt(index); }
    QString Text(std::int16_t index) const { return QString::fromStdString(form->Txt(index)->Text()); }
    const std::string& Table() const { return form->DispTxt()->Text(); }

    // Puts the focus in a field, replaces its text by typing, and leaves it
    // with Tab, which raises its LostFocus.
    void TypeAndLeave(std::int16_t index, const QString& text)
    {
        forms::EntryField* field = Field(index);
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    void LoadExample(const QString& number) { TypeAndLeave(lifetable::kExampleNumberIndex, number); }

    // Writes the five parameters without raising any handler.
    void SetParameters(const std::array<const char*, 5>& texts)
    {
        for (std::int16_t i = 0; i < 5; ++i)
            Field(i)->SetText(texts[static_cast<std::size_t>(i)]);
    }

    void ClickStart() { QTest::mouseClick(form->Start(), Qt::LeftButton); }
};
