// The BRISEL window's layout, its time-unit options and curve boxes, and
// their part in the entry panel's handlers. The run itself is in
// lifetableformrun.cpp.
#include "lifetableform.h"

#include "lettercolumnlabel.h"
#include "lifetablehelp.h"
#include "runtexts.h"

#include "forms/geometry.h"
#include "forms/palette.h"

#include <algorithm>

#include <QString>

namespace lifetable {

namespace {


// Builds the window's controls at fixed places, links them to their handlers and carries the time
// unit and curve choices between the controls and an EntryState. A click on a unit option goes
// through Option1Click, which sets both shownUnit_ and the label under the plot; ReadChoices later
// takes the unit from shownUnit_, not from the buttons. The plot's labels must exist before an
// option is selected, and all controls before the focus order and the results are set up. Tab
// movement is worked out here as well, so that only the selected unit option is a stop.
struct OptionPlace {
    int left, top, width, height;
};
// The options' captions are the time units of the program's table.
constexpr std::array<OptionPlace, kTimeUnitCount> kOptions = {{
    {2040, 3240, 975, 375},
    {3120, 3240, 1095, 375},
    {4440, 3240, 975, 375},
    {2040, 3840, 1335, 375},
    {3120, 3840, 1335, 375},
}};

// Only the top and height differ between the boxes; left and width are the same for all and are
// set where the boxes are built.
struct CheckPlace {
    const char* caption;
    int top, height;
};
// The captions are the program's own, "without the effect t genes" included.
constexpr std::array<CheckPlace, 4> kCurveBoxes = {{
    {"Show life table in the wild, with constant extrinsic mortality and without the effect t genes (Curve 1, in "
     "black) and mark when survivors in the wild are 1% (in black)",
     4635, 615},
    {"Show life table in the wild, with constant extrinsic mortality and with the effect of t genes (Curve 2, in red)",
     5290, 615},
    {"Show life table in captivity, with artificially lowered mortality and with the effect of t genes (Curve 3, in "
     "green)",
     5945, 615},
    {"Show mortality rate due to t genes (Curve 4, in brown)", 6600, 735},
}};

} // namespace

LifeTableForm::LifeTableForm()
    : forms::EntryForm(lifetable::Program(), 14385, 8835)
{
    // The plot's labels first: selecting the first time unit writes one.
    BuildPlotAndTable();
    BuildEntryPanel();
    BuildOptionsAndCurves();
    BuildButtons();
    // The focus order and MakeResults both read the control pointers, so they come after all four
    // Build steps; earlier, the pointers would still be null.
    SetFocusOrder();
    MakeResults();
    SetProgramHelp(lifetable::Help(), lifetable::Commands());
    Txt(0)->setFocus(Qt::OtherFocusReason);
}

void LifeTableForm::MakeResults()
{
    results_.SetPlot(pictBox_);
    SetResults(results_, {{pictBox_, dispTxt_, QString::fromUtf8(lifetable::Program().outputs[0].fileName)}});
    // The description names the unit that the label under the plot shows.
    for (forms::OptionButton* option : option1_)
        connect(option, &QRadioButton::toggled, this, [this] { Presenter().UpdateAnnotations(); });
}

forms::EntryField* LifeTableForm::AddField(std::int16_t index, int left, int top, int width, int height)
{
    // The base class's AddField is named in full because the five-argument one here hides it.
    forms::EntryField* field = EntryForm::AddField(index);
    field->setGeometry(forms::TwipsRect(left, top, width, height));
    return field;
}

forms::Label* LifeTableForm::AddLabel(std::int16_t index, const QString& caption, int left, int top, int width,
                                      int height, bool letterColumn)
{
    forms::Label* label = letterColumn ? new LetterColumnLabel(this) : new forms::Label(this);
    label->SetCaption(caption.toStdString());
    label->setGeometry(forms::TwipsRect(left, top, width, height));
    // at() throws for an index of label::Count or more, and for a negative one, which turns into a
    // huge size_t. Indexes that are never added, such as 6, keep a null pointer.
    lab_.at(static_cast<std::size_t>(index)) = label;
    return label;
}

void LifeTableForm::BuildEntryPanel()
{
    struct Prompt {
        int labelTop, labelWidth, labelHeight, fieldTop;
    };
    static constexpr std::array<Prompt, kParameterCount> prompts = {{
        {240, 4455, 375, 240},
        {780, 4575, 375, 810},
        {1320, 4575, 375, 1380},
        {1860, 4545, 495, 1950},
        {2520, 4545, 375, 2520},
    }};
    // A prompt and its field share one index, 0 to 4, so Lab(i) describes Txt(i). The caption also
    // serves as the field's accessible name.
    for (std::int16_t i = 0; i < kParameterCount; ++i) {
        const Prompt& prompt = prompts[static_cast<std::size_t>(i)];
        const QString caption = tr(lifetable::Program().EntryOf(i)->prompt.data());
        AddLabel(i, caption, 120, prompt.labelTop, prompt.labelWidth, prompt.labelHeight);
        forms::EntryField* field = AddField(i, 4800, prompt.fieldTop, 800, 285);
        field->SetBackColor(forms::palette::kInUse);
        field->setAccessibleName(caption);
    }

    forms::Label* examplePrompt =
        AddLabel(label::ExamplePrompt, tr(lifetable::Program().ExamplePrompt().c_str()), 120, 7560, 4065, 375);
    examplePrompt->SetForeColor(forms::palette::kExamplePrompt);
    forms::EntryField* example = AddField(kExampleNumberIndex, 4800, 7560, 315, 285);
    example->SetBackColor(forms::palette::kExampleNumber);
    example->setAlignment(Qt::AlignCenter);
    example->setAccessibleName(examplePrompt->text());
}

void LifeTableForm::BuildOptionsAndCurves()
{
    // "unity" is the program's own word.
    AddLabel(label::TimeUnitPrompt, tr("Select time unity label ..."), 120, 3315, 1905, 375);
    for (std::int16_t i = 0; i < kTimeUnitCount; ++i) {
        const OptionPlace& place = kOptions[static_cast<std::size_t>(i)];
        const std::string_view word = lifetable::Program().choices[choice::TimeUnit].words[static_cast<std::size_t>(i)];
        // tr reads up to a terminating null and does not see the view's length, so the words in
        // the program's table must be null-terminated.
        auto* option = new forms::OptionButton(this, tr(word.data()).toStdString(), i);
        option->setGeometry(forms::TwipsRect(place.left, place.top, place.width, place.height));
        option->OnClick([this](std::int16_t index) { Option1Click(index); });
        option1_[static_cast<std::size_t>(i)] = option;
    }
    // Selected only after the loop, when all five options exist and have their click handlers.
    option1_[kUndefinedTimeUnit]->SetValue(true);

    for (std::size_t i = 0; i < check1_.size(); ++i) {
        const CheckPlace& place = kCurveBoxes[i];
        auto* box = new forms::CheckBox(this, tr(place.caption).toStdString());
        box->setGeometry(forms::TwipsRect(120, place.top, 5535, place.height));
        // 1 means checked. ReadChoices compares with exactly 1, so any other value counts as off.
        box->SetValue(1);
        check1_[i] = box;
    }
}

void LifeTableForm::BuildButtons()
{
    start_ = new forms::CommandButton(this, tr("Start simulation").toStdString());
    start_->setGeometry(forms::TwipsRect(960, 8040, 1695, 615));
    start_->OnClick([this](std::int16_t) { StartClick(); });

    endProgram_ = new forms::CommandButton(this, tr("End").toStdString(), 0);
    endProgram_->setGeometry(forms::TwipsRect(3120, 8040, 1575, 615));
    endProgram_->OnClick([this](std::int16_t index) { EndProgramClick(index); });
}

void LifeTableForm::BuildPlotAndTable()
{
    pictBox_ = new forms::PictureBox(this);
    pictBox_->setGeometry(forms::TwipsRect(6120, 240, 7965, 3800));
    pictBox_->SetBackColor(forms::palette::kInUse);
    pictBox_->setAccessibleName(tr(lifetable::Program().outputs[0].title.data()));

    struct AxisLabel {
        std::int16_t index;
        const char* caption;
        int left, top, width, height;
        bool centred;
        bool axisFont;
    };
    static constexpr std::array<AxisLabel, 6> axisLabels = {{
        {label::SurvivorsTop, "1", 5880, 240, 135, 255, true, true},
        // One letter per line; screen readers get the word instead.
        {label::SurvivorsTitle, " S u r v i v o r s", 5880, 960, 135, 2295, false, true},
        {label::SurvivorsFoot, "0", 5880, 3720, 135, 255, true, true},
        {label::TimeStart, "0", 6120, 4080, 135, 255, true, true},
        {label::TimeUnit, "undefined", 9720, 4080, 1095, 255, true, false},
        {label::TimeEnd, "", 13560, 4080, 495, 255, true, false},
    }};
    for (const AxisLabel& axis : axisLabels) {
        // Only the survivors title becomes a LetterColumnLabel; its box is 135 twips wide, room
        // for one letter, and the other labels draw their caption as usual.
        forms::Label* label = AddLabel(axis.index, tr(axis.caption), axis.left, axis.top, axis.width, axis.height,
                                        axis.index == label::SurvivorsTitle);
        label->SetBackColor(forms::palette::kAxisLabel);
        label->SetCentred(axis.centred);
        if (axis.axisFont)
            label->setFont(forms::FixedPitchFont(forms::palette::kAxisFontPoints));
    }
    Lab(label::TimeUnit)->SetBorder(true);
    Lab(label::SurvivorsTitle)->setAccessibleName(tr(lifetable::Program().valueAxis.data()));

    dispTxt_ = new forms::TextBox(this);
    dispTxt_->setGeometry(forms::TwipsRect(6120, 4440, 7935, 3800));
    dispTxt_->SetBackColor(forms::palette::kInUse);
    dispTxt_->setFont(forms::FixedPitchFont(forms::palette::kTableFontPoints));
    dispTxt_->setAccessibleName(tr("Life table"));

    // The step counter is an entry field too, so Txt(kStepCounterIndex) finds it like the
    // parameter fields.
    forms::EntryField* counter = AddField(kStepCounterIndex, 9840, 8280, 795, 285);
    counter->SetBackColor(forms::palette::kStepCounter);
    counter->setAlignment(Qt::AlignCenter);
    counter->setFont(forms::FixedPitchFont(forms::palette::kTableFontPoints));
    counter->setAccessibleName(tr("Time step"));
}

void LifeTableForm::SetFocusOrder()
{
    // The program's own order, SimulationLength after the curve boxes
    // included; labels hold places in it but never take the focus.
    const std::array<QWidget*, 20> order = {
        Txt(0),      Txt(1),      Txt(2),      Txt(3),      pictBox_,    dispTxt_,   endProgram_,
        start_,      Txt(kStepCounterIndex), Txt(kExampleNumberIndex), option1_[0], option1_[1], option1_[2],
        check1_[0],  check1_[1],  check1_[2],  Txt(4),      option1_[3], check1_[3], option1_[4],
    };
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back to form one chain of all 20. A control added to the window needs a place in
    // this list to be reached in the intended order.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool LifeTableForm::IsTabStop(const QWidget* widget) const
{
    // The focus chain also contains the window itself, which must not be a stop. isVisibleTo asks
    // whether the widget would show when the window does, so the answer does not depend on the
    // window being on screen already.
    if (widget == this || !isAncestorOf(widget) || !widget->isVisibleTo(this) || !widget->isEnabled())
        return false;
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
        return false;
    // Of the unit options only the selected one passes. With "undefined" selected, Tab from the
    // example field skips options 0 to 2 and lands on the first curve box.
    if (const auto* option = qobject_cast<const forms::OptionButton*>(widget))
        return option->Value();
    return true;
}

bool LifeTableForm::focusNextPrevChild(bool next)
{
    // Qt makes an option group one stop at its first option's place; the
    // window's order puts the selected option at its own place instead.
    QWidget* const start = focusWidget();
    // With no focus inside the window there is no place to start from, so the base form decides.
    if (!start)
        return Form::focusNextPrevChild(next);
    QWidget* candidate = start;
    // The chain is a ring, so the walk ends at the latest when it is back at its start. The start
    // is tested last: if it is the only stop it keeps the focus and the result is true, and if
    // there is no stop at all the result is false.
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (IsTabStop(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != start);
    return false;
}

forms::EntryField* LifeTableForm::Txt(std::int16_t index) const
{
    return Field(index);
}

forms::Label* LifeTableForm::Lab(std::int16_t index) const
{
    // Gives null for an index within the array that has no label, and throws for one outside it.
    return lab_.at(static_cast<std::size_t>(index));
}

bool LifeTableForm::LeavingEmptiesExample(std::int16_t index) const
{
    // True for the five parameter fields, 0 to 4, and false for the example field (16) and the
    // step counter (17).
    return index >= 0 && index < kParameterCount;
}

void LifeTableForm::ShowEntriesInUse()
{
    for (std::int16_t i = 0; i < kTimeUnitCount; ++i) {
        // Runs the click handler directly for the selected option, which brings shownUnit_ and the
        // label into line with it even when the selection itself has not changed.
        if (option1_[static_cast<std::size_t>(i)]->Value())
            Option1Click(i);
    }
    ShowLength();
}

void LifeTableForm::ShowRunLength()
{
    ShowLength();
}

void LifeTableForm::ShowLength()
{
    // Copies the text of the length field (index 4) as it stands, so an empty field leaves the end
    // of the axis blank.
    Lab(label::TimeEnd)->SetCaption(Txt(4)->Text());
}

void LifeTableForm::ResetChoices()
{
    for (forms::CheckBox* box : check1_)
        box->SetValue(1);
    option1_[kUndefinedTimeUnit]->SetValue(true);
}

void LifeTableForm::ApplyChoices(const EntryState& set)
{
    // The position of the first true entry is the unit's index. One entry has to be true: in a
    // list of five with none, the position is 5 and at() throws, whereas MakeChoice ignores such a
    // list.
    const std::vector<bool>& units = set.choices[choice::TimeUnit];
    const auto unit = std::find(units.begin(), units.end(), true) - units.begin();
    option1_.at(static_cast<std::size_t>(unit))->SetValue(true);
    for (std::size_t i = 0; i < check1_.size(); ++i)
        check1_[i]->SetValue(set.choices[choice::Curves][i] ? 1 : 0);
}

void LifeTableForm::ReadChoices(EntryState& state) const
{
    // Writes into the curve list without sizing it, so the state must arrive with an entry for
    // each box. The unit list is rebuilt from scratch below, with exactly one entry true.
    for (std::size_t i = 0; i < check1_.size(); ++i)
        state.choices[choice::Curves][i] = check1_[i]->Value() == 1;
    state.choices[choice::TimeUnit].assign(kTimeUnitCount, false);
    state.choices[choice::TimeUnit][static_cast<std::size_t>(shownUnit_)] = true;
}

void LifeTableForm::MakeChoice(std::size_t which, const std::vector<bool>& on)
{
    // A list shorter than the boxes changes only the boxes it covers, and surplus entries are
    // ignored.
    if (which == choice::Curves) {
        for (std::size_t i = 0; i < check1_.size() && i < on.size(); ++i)
            check1_[i]->SetValue(on[i] ? 1 : 0);
        return;
    }
    // For false, false, true, false, false the position is 2 and "days" is selected. With five
    // entries and none true it is 5, which the range check rejects, so the selection stays as it
    // was.
    const auto unit = std::find(on.begin(), on.end(), true) - on.begin();
    if (unit >= 0 && unit < kTimeUnitCount)
        option1_[static_cast<std::size_t>(unit)]->SetValue(true);
}

void LifeTableForm::Option1Click(std::int16_t index)
{
    // An index outside 0 to 4 has no word and leaves everything as it was. Otherwise the unit and
    // the label change together, because ReadChoices reports shownUnit_ as the unit the user sees.
    if (const auto word = TimeUnitWord(index)) {
        shownUnit_ = index;
        Lab(label::TimeUnit)->SetCaption(tr(std::string(*word).c_str()).toStdString());
    }
}

void LifeTableForm::EndProgramClick(std::int16_t)
{
    End();
}

} // namespace lifetable
