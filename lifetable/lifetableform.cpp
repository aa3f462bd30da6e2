// The BRISEL window's layout and the entry panel's handlers. The run itself
// is in lifetablerun.cpp.
#include "lifetableform.h"

#include "entryrules.h"
#include "lettercolumnlabel.h"
#include "lifetablehelp.h"

#include "forms/geometry.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

#include "forms/palette.h"

#include <QString>

namespace lifetable {

namespace {


struct OptionPlace {
    const char* caption;
    int left, top, width, height;
};
constexpr std::array<OptionPlace, kTimeUnitCount> kOptions = {{
    {"years", 2040, 3240, 975, 375},
    {"months", 3120, 3240, 1095, 375},
    {"days", 4440, 3240, 975, 375},
    {"hours", 2040, 3840, 1335, 375},
    {"undefined", 3120, 3840, 1335, 375},
}};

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

bool IsParameterField(std::int16_t index)
{
    return index >= 0 && index < kParameterCount;
}

} // namespace

LifeTableForm::LifeTableForm()
    : forms::Form(QStringLiteral("BRISEL simulation"), 14385, 8835)
{
    // The plot's labels first: selecting the first time unit writes one.
    BuildPlotAndTable();
    BuildEntryPanel();
    BuildOptionsAndCurves();
    BuildButtons();
    SetFocusOrder();
    MakePresenter();
    SetHelp(QStringLiteral("BRISEL help"), HelpHtml());
    txt_[0]->setFocus(Qt::OtherFocusReason);
}

void LifeTableForm::MakePresenter()
{
    // The labels around the plot: the survivors axis (1, its title, 0) and
    // the labels under it (0, the time unit, the length).
    std::vector<QWidget*> frame;
    for (const std::int16_t label : {30, 31, 32, 33, 34, 35})
        frame.push_back(lab_.at(static_cast<std::size_t>(label)));
    results_.SetPlot(pictBox_);
    presenter_ = std::make_unique<forms::ResultsPresenter>(
        *this, results_, std::vector<forms::ResultsOutput>{{pictBox_, dispTxt_, std::move(frame), QStringLiteral("brisel")}});
    // The description names the unit that the label under the plot shows.
    for (forms::OptionButton* option : option1_)
        connect(option, &QRadioButton::toggled, this, [this] { presenter_->ShowRecord(); });
}

forms::EntryField* LifeTableForm::AddField(std::int16_t index, int left, int top, int width, int height)
{
    auto* field = new forms::EntryField(this, index);
    field->setGeometry(forms::TwipsRect(left, top, width, height));
    field->OnLostFocus([this](std::int16_t i) { TxtLostFocus(i); });
    txt_.at(static_cast<std::size_t>(index)) = field;
    return field;
}

forms::Label* LifeTableForm::AddLabel(std::int16_t index, const char* caption, int left, int top, int width,
                                      int height, bool letterColumn)
{
    forms::Label* label = letterColumn ? new LetterColumnLabel(this) : new forms::Label(this);
    label->SetCaption(caption);
    label->setGeometry(forms::TwipsRect(left, top, width, height));
    lab_.at(static_cast<std::size_t>(index)) = label;
    return label;
}

void LifeTableForm::BuildEntryPanel()
{
    struct Prompt {
        const char* caption;
        int labelTop, labelWidth, labelHeight, fieldTop;
    };
    // The captions are the program's own: "unity of time", and the mutation
    // rate's range written from the upper bound down.
    static constexpr std::array<Prompt, kParameterCount> prompts = {{
        {"Extrinsic mortality rate in the wild? [from 0.01 to 0.8]", 240, 4455, 375, 240},
        {"Extrinsic mortality rate in captivity? [from 0 to 0.5]", 780, 4575, 375, 810},
        {"Number of t genes for each unity of time? [from 0 to 500]", 1320, 4575, 375, 1380},
        {"Mutation rate from an inactive allele to an active t gene? (from 0.0001 to .000001)", 1860, 4545, 495, 1950},
        {"Length of simulation in unity of time? (from 5 to 1000)", 2520, 4545, 375, 2520},
    }};
    for (std::int16_t i = 0; i < kParameterCount; ++i) {
        const Prompt& prompt = prompts[static_cast<std::size_t>(i)];
        AddLabel(i, prompt.caption, 120, prompt.labelTop, prompt.labelWidth, prompt.labelHeight);
        forms::EntryField* field = AddField(i, 4800, prompt.fieldTop, 800, 285);
        field->SetBackColor(forms::palette::kInUse);
        field->setAccessibleName(QString::fromUtf8(prompt.caption));
    }

    forms::Label* examplePrompt =
        AddLabel(7, "Select and set example values (examples from 1 to 6)", 120, 7560, 4065, 375);
    examplePrompt->SetForeColor(forms::palette::kExamplePrompt);
    forms::EntryField* example = AddField(kExampleNumberIndex, 4800, 7560, 315, 285);
    example->SetBackColor(forms::palette::kExampleNumber);
    example->setAlignment(Qt::AlignCenter);
    example->setAccessibleName(examplePrompt->text());
}

void LifeTableForm::BuildOptionsAndCurves()
{
    // "unity" is the program's own word.
    AddLabel(5, "Select time unity label ...", 120, 3315, 1905, 375);
    for (std::int16_t i = 0; i < kTimeUnitCount; ++i) {
        const OptionPlace& place = kOptions[static_cast<std::size_t>(i)];
        auto* option = new forms::OptionButton(this, place.caption, i);
        option->setGeometry(forms::TwipsRect(place.left, place.top, place.width, place.height));
        option->OnClick([this](std::int16_t index) { Option1Click(index); });
        option1_[static_cast<std::size_t>(i)] = option;
    }
    option1_[kUndefinedTimeUnit]->SetValue(true);

    for (std::size_t i = 0; i < check1_.size(); ++i) {
        const CheckPlace& place = kCurveBoxes[i];
        auto* box = new forms::CheckBox(this, place.caption);
        box->setGeometry(forms::TwipsRect(120, place.top, 5535, place.height));
        box->SetValue(1);
        check1_[i] = box;
    }
}

void LifeTableForm::BuildButtons()
{
    start_ = new forms::CommandButton(this, "Start simulation");
    start_->setGeometry(forms::TwipsRect(960, 8040, 1695, 615));
    start_->OnClick([this](std::int16_t) { StartClick(); });

    endProgram_ = new forms::CommandButton(this, "End", 0);
    endProgram_->setGeometry(forms::TwipsRect(3120, 8040, 1575, 615));
    endProgram_->OnClick([this](std::int16_t index) { EndProgramClick(index); });
}

void LifeTableForm::BuildPlotAndTable()
{
    pictBox_ = new forms::PictureBox(this);
    pictBox_->setGeometry(forms::TwipsRect(6120, 240, 7965, 3800));
    pictBox_->SetBackColor(forms::palette::kInUse);
    pictBox_->setAccessibleName(QStringLiteral("Survivor curves"));

    struct AxisLabel {
        std::int16_t index;
        const char* caption;
        int left, top, width, height;
        bool centred;
        bool axisFont;
    };
    static constexpr std::array<AxisLabel, 6> axisLabels = {{
        {30, "1", 5880, 240, 135, 255, true, true},
        // One letter per line; screen readers get the word instead.
        {kSurvivorsTitle, " S u r v i v o r s", 5880, 960, 135, 2295, false, true},
        {32, "0", 5880, 3720, 135, 255, true, true},
        {33, "0", 6120, 4080, 135, 255, true, true},
        {kTimeUnitLabel, "undefined", 9720, 4080, 1095, 255, true, false},
        {kAxisEndLabel, "", 13560, 4080, 495, 255, true, false},
    }};
    for (const AxisLabel& axis : axisLabels) {
        forms::Label* label = AddLabel(axis.index, axis.caption, axis.left, axis.top, axis.width, axis.height,
                                        axis.index == kSurvivorsTitle);
        label->SetBackColor(forms::palette::kAxisLabel);
        label->SetCentred(axis.centred);
        if (axis.axisFont)
            label->setFont(forms::FixedPitchFont(forms::palette::kAxisFontPoints));
    }
    lab_[kTimeUnitLabel]->SetBorder(true);
    lab_[kSurvivorsTitle]->setAccessibleName(QStringLiteral("Survivors"));

    dispTxt_ = new forms::TextBox(this);
    dispTxt_->setGeometry(forms::TwipsRect(6120, 4440, 7935, 3800));
    dispTxt_->SetBackColor(forms::palette::kInUse);
    dispTxt_->setFont(forms::FixedPitchFont(forms::palette::kTableFontPoints));
    dispTxt_->setAccessibleName(QStringLiteral("Life table"));

    forms::EntryField* counter = AddField(kStepCounterIndex, 9840, 8280, 795, 285);
    counter->SetBackColor(forms::palette::kStepCounter);
    counter->setAlignment(Qt::AlignCenter);
    counter->setFont(forms::FixedPitchFont(forms::palette::kTableFontPoints));
    counter->setAccessibleName(QStringLiteral("Unit of time"));
}

void LifeTableForm::SetFocusOrder()
{
    // The program's own order, SimulationLength after the curve boxes
    // included; labels hold places in it but never take the focus.
    const std::array<QWidget*, 20> order = {
        txt_[0],       txt_[1],     txt_[2],     txt_[3],     pictBox_,    dispTxt_,   endProgram_,
        start_,        txt_[17],    txt_[16],    option1_[0], option1_[1], option1_[2], check1_[0],
        check1_[1],    check1_[2],  txt_[4],     option1_[3], check1_[3],  option1_[4],
    };
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool LifeTableForm::IsTabStop(const QWidget* widget) const
{
    if (widget == this || !isAncestorOf(widget) || !widget->isVisibleTo(this) || !widget->isEnabled())
        return false;
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
        return false;
    if (const auto* option = dynamic_cast<const forms::OptionButton*>(widget))
        return option->Value();
    return true;
}

bool LifeTableForm::focusNextPrevChild(bool next)
{
    // Qt makes an option group one stop at its first option's place; the
    // window's order puts the selected option at its own place instead.
    QWidget* const start = focusWidget();
    if (!start)
        return Form::focusNextPrevChild(next);
    QWidget* candidate = start;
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
    return txt_.at(static_cast<std::size_t>(index));
}

forms::Label* LifeTableForm::Lab(std::int16_t index) const
{
    return lab_.at(static_cast<std::size_t>(index));
}

void LifeTableForm::TxtLostFocus(std::int16_t index)
{
    forms::EntryField* field = Txt(index);
    field->SetText(FixDecimalText(field->Text()));
    CheckEntries();
    if (IsParameterField(index))
        txt_[kExampleNumberIndex]->SetText("");
    else if (index == kExampleNumberIndex && !TrimText(txt_[kExampleNumberIndex]->Text()).empty())
        LoadExample();
}

void LifeTableForm::CheckRanges()
{
    const auto ranges = ParameterRanges();
    for (std::int16_t i = 0; i < kParameterCount; ++i) {
        forms::EntryField* field = txt_[static_cast<std::size_t>(i)];
        field->SetText(BoundedEntryText(field->Text(), ranges[static_cast<std::size_t>(i)], DecimalSeparator()));
    }
}

void LifeTableForm::CheckEntries()
{
    CheckRanges();
    forms::EntryField* example = txt_[kExampleNumberIndex];
    example->SetText(UsableExampleNumber(example->Text()));

    for (std::int16_t i = 0; i < kTimeUnitCount; ++i) {
        if (option1_[static_cast<std::size_t>(i)]->Value())
            Option1Click(i);
    }
    txt_[kStepCounterIndex]->SetText("");
    ShowLength();
    ForgetRun();
    dispTxt_->SetText("");
    dispTxt_->Refresh();
    pictBox_->Cls();
    pictBox_->SetCurrentX(0);
    pictBox_->SetCurrentY(0);
    Refresh();
}

void LifeTableForm::ShowLength()
{
    lab_[kAxisEndLabel]->SetCaption(txt_[4]->Text());
}

void LifeTableForm::LoadExample()
{
    const std::int16_t n = TextToCount(txt_[kExampleNumberIndex]->Text());
    for (forms::CheckBox* box : check1_)
        box->SetValue(1);
    option1_[kUndefinedTimeUnit]->SetValue(true);
    if (const std::optional<ExampleSet> set = Example(n)) {
        const auto texts = ExampleTexts(*set, DecimalSeparator());
        for (std::size_t i = 0; i < texts.size(); ++i)
            txt_[i]->SetText(texts[i]);
        option1_.at(static_cast<std::size_t>(set->timeUnit))->SetValue(true);
        for (std::size_t i = 0; i < check1_.size(); ++i)
            check1_[i]->SetValue(set->curves[i] ? 1 : 0);
    }
    Refresh();
    CheckEntries();
}

void LifeTableForm::Option1Click(std::int16_t index)
{
    if (const auto word = TimeUnitWord(index)) {
        shownUnit_ = index;
        lab_[kTimeUnitLabel]->SetCaption(std::string(*word));
    }
}

void LifeTableForm::EndProgramClick(std::int16_t)
{
    End();
}

} // namespace lifetable
