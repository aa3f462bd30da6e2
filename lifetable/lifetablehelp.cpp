// The help of BRISEL. The ranges, the example sets and the time units come
// from the entry rules themselves, so the help always shows what the window
// applies.
#include "lifetablehelp.h"

#include "entryrules.h"
#include "numbertext.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lifetable {

namespace {

std::string Bound(double x)
{
    return NumberText(x, '.');
}

std::string RangeText(std::size_t index)
{
    const EntryRange range = ParameterRanges()[index];
    return Bound(range.lower) + " to " + Bound(range.upper);
}

const char* const kIntroduction = R"(
<h1>BRISEL help</h1>
<p><b>BRISEL</b> (&ldquo;BRISEL simulation&rdquo;) is a teaching and research
tool for students and researchers of population biology. It computes life
tables over 5 to 1000 units of time, for a population with a constant
extrinsic mortality and with <b>t genes</b>: genes switched on by mutation
that add a mortality inversely proportional to the share of survivors in the
wild. As the wild cohort thins out, the t genes kill an ever larger share of
the survivors; in captivity, where extrinsic mortality is lowered
artificially, many individuals reach the ages at which the t genes take
over.</p>
<p>The program follows four curves, draws those whose boxes are ticked,
tabulates them, and marks the time at which the survivors in the wild fall to
1%:</p>
<ul>
<li><b>Curve 1</b> (black): survivors in the wild, without the effect of t genes;</li>
<li><b>Curve 2</b> (red): survivors in the wild, with the effect of t genes;</li>
<li><b>Curve 3</b> (green): survivors in captivity, with the effect of t genes;</li>
<li><b>Curve 4</b> (brown): the mortality rate due to t genes.</li>
</ul>

<p><a name="contents"></a><b>Contents</b></p>
<ol>
<li><a href="#use">Using the program</a></li>
<li><a href="#model">The model</a>: <a href="#curve1">Curve 1</a>,
<a href="#curve2">Curve 2</a>, <a href="#curve3">Curve 3</a>,
<a href="#curve4">Curve 4</a>, <a href="#mark">the 1% mark</a></li>
<li><a href="#fields">The entry fields</a> and <a href="#check">the range check</a></li>
<li><a href="#messages">Messages</a></li>
<li><a href="#examples">The example sets</a></li>
<li><a href="#outputs">What the window shows</a></li>
<li><a href="#results">Getting results out</a></li>
<li><a href="#keys">Keys</a></li>
<li><a href="#commandline">Command line</a></li>
</ol>

<h2><a name="use"></a>1. Using the program</h2>
<ol>
<li>Type the five parameters, or type an example number from 1 to 6 into the
orange-labelled example field and leave it (Tab or a click elsewhere): the set
is loaded.</li>
<li>Choose the time unit that labels the time axis, and tick the curves to
draw.</li>
<li>Press <b>Start simulation</b>. The run shows the current unit of time in
the step counter, draws the ticked curves and fills the table.</li>
<li><b>End</b> closes the program.</li>
</ol>
<p>The results stay on screen until the next run or until the focus next
leaves an entry field, which clears them. Choosing a time unit or ticking a
curve clears nothing; the boxes take effect at the next run.</p>
)";

const char* const kModel = R"(
<h2><a name="model"></a>2. The model</h2>
<p>Symbols: m<sub>w</sub> is the <a href="#field-wild">extrinsic mortality in
the wild</a> and m<sub>c</sub> <a href="#field-captive">in captivity</a>, both
per unit of time; n is the <a href="#field-tgenes">number of t genes</a> (rounded
to a whole number) and u the <a href="#field-mutation">mutation rate</a>;
L is the <a href="#field-length">length of the simulation</a> and j the
current unit of time. &#8467;<sub>1</sub>, &#8467;<sub>2</sub> and &#8467;<sub>3</sub> are the
shares of survivors of Curves 1, 2 and 3, and r the mortality rate due to
t genes, Curve 4. Every value is computed in 64-bit floating point, in the
order shown.</p>
<p><b>Start</b>, at time 0: &#8467;<sub>1</sub> = &#8467;<sub>2</sub> = &#8467;<sub>3</sub> = 1.</p>
<p>Then, for each unit of time j = 1 to L, in this order (each curve is
drawn as soon as its value is known):</p>

<h3><a name="curve1"></a>Curve 1: the wild, without t genes</h3>
<p class="equation">&#8467;<sub>1</sub> &larr; (1 &minus; m<sub>w</sub>) &times; &#8467;<sub>1</sub></p>

<h3><a name="curve2"></a>Curve 2: the wild, with t genes</h3>
<p class="equation">&#8467;<sub>2</sub> &larr; ((1 &minus; m<sub>w</sub>) &minus; n &times; u &divide; &#8467;<sub>1</sub>) &times; &#8467;<sub>2</sub></p>

<h3><a name="curve3"></a>Curve 3: captivity, with t genes</h3>
<p class="equation">&#8467;<sub>3</sub> &larr; ((1 &minus; m<sub>c</sub>) &minus; n &times; u &divide; &#8467;<sub>1</sub>) &times; &#8467;<sub>3</sub></p>
<p>In both, the divisor is &#8467;<sub>1</sub> of this same unit of time: the
added mortality n &times; u &divide; &#8467;<sub>1</sub> is inversely proportional
to the share of survivors <i>in the wild</i>, in captivity as well. A share
whose factor turns negative becomes 0 and stays 0 for the rest of the run.</p>

<h3><a name="curve4"></a>Curve 4: the mortality rate due to t genes</h3>
<p class="equation">r = n &times; u &divide; &#8467;<sub>1</sub>, at most 1</p>
<p>and r = 1 from the first unit of time at which &#8467;<sub>1</sub> is at or below
0.0000001 on, even with no t genes.</p>
<p>While every factor stays positive, after j units of time</p>
<p class="equation">&#8467;<sub>1</sub> = (1 &minus; m<sub>w</sub>)<sup>j</sup></p>
<p class="equation">&#8467;<sub>2</sub> = the product over k = 1 to j of (1 &minus; m<sub>w</sub> &minus; n &times; u &divide; (1 &minus; m<sub>w</sub>)<sup>k</sup>)</p>
<p>and &#8467;<sub>3</sub> is the same product with 1 &minus; m<sub>c</sub> as the
first term of each factor. The program computes them step by step, as
written above, not by these powers.</p>

<h3><a name="mark"></a>The 1% mark</h3>
<p>After the last unit of time, when Curve 1 is ticked, a short black
vertical line at the bottom of the plot with the text &ldquo;1%&rdquo; marks
the time</p>
<p class="equation">t<sub>1%</sub> = ln(0.01) &divide; ln(1 &minus; m<sub>w</sub>)</p>
<p>at which (1 &minus; m<sub>w</sub>)<sup>t</sup>, Curve 1 taken as
continuous, falls to 0.01: 43.7 units of time for m<sub>w</sub> = 0.1. When
t<sub>1%</sub> is later than L the mark lies beyond the right edge and is not
seen.</p>
)";

const char* const kAfterFields = R"(
<h3><a name="check"></a>The range check</h3>
<p>Whenever the focus leaves an entry field (Tab, Shift+Tab, a click on another
control, or <b>Start simulation</b>, which takes the focus), every field is
checked, whether or not its text changed:</p>
<ul>
<li>spaces around a number are removed, and a decimal comma becomes a point
(0,3 becomes 0.3; ,5 and .5 become 0.5);</li>
<li>a value outside its range is silently replaced by the bound it crossed,
written with a point: a wild mortality of 0.9 becomes 0.8, a mutation rate of
0.001 becomes 0.0001, &minus;3 t genes become 0; a value equal to a bound stays
as typed;</li>
<li>a text that is not a number reads as 0: it becomes the lower bound where 0
is out of range (wild mortality, mutation rate, length) and stays as typed in
the captive mortality and the number of t genes, where it counts as 0;</li>
<li>a field holding only spaces is left as it is and counts as empty;</li>
<li>the length is written at the right end of the time axis;</li>
<li>the step counter, the table and the plot are cleared;</li>
<li>leaving one of the five parameter fields empties the example field.</li>
</ul>
<p>No message is shown for any of this. Counts are rounded to the nearest
whole number when a run reads them, a half going to the even number: 2.5 t
genes count as 2, 3.5 as 4.</p>

<h2><a name="messages"></a>4. Messages</h2>
<ul>
<li>&ldquo;Warning: mortality in the wild = mortality in captivity!&rdquo;:
both mortality fields hold the same text, character for character (0.1 and
0.10 differ). After OK the run goes on.</li>
<li>&ldquo;One or more values are needed!&rdquo;: one of the five parameter
fields is empty. The run stops with its outputs cleared and no entry
changed.</li>
</ul>
<p>A run itself never fails: within the ranges no value turns negative or
leaves the plot's scale.</p>
)";

const char* const kOutputs = R"(
<h2><a name="outputs"></a>6. What the window shows</h2>
<ul>
<li><b>The plot</b> draws the ticked curves in their colours, from 1 at the
top to 0 at the bottom (&ldquo;Survivors&rdquo;, read downwards beside the
plot), against the time, 0 at the left and the length, shown under the right
end, at the right edge. Under its middle stands the chosen time unit. Curves
1 to 3 start at 1 at time 0, Curve 4 at 0; the <a href="#mark">1% mark</a>
stands on the bottom edge.</li>
<li><b>The table</b> under the plot holds the header &ldquo;Time Curve 1 Curve 2
Curve 3 Curve 4&rdquo; and one line per unit of time: the time, then the four
values with ten decimals, always with a point. The column of a curve not
ticked is blank. A table can be scrolled and selected, not edited.</li>
<li><b>The step counter</b>, the yellow field under the table, shows the unit
of time being computed and, after a run, the length.</li>
<li><b>The time unit</b> (years, months, days, hours or undefined) only labels
the time axis; the model is the same in every unit.</li>
</ul>
)";

const char* const kResults = R"(
<h2><a name="results"></a>7. Getting results out</h2>
<p>Right-click the plot (or press the Menu key or Shift+F10 while it has the
focus) for its menu; the underlined letter chooses an item from the
keyboard:</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Item</th><th>Key</th><th>What it does</th></tr>
<tr><td>Copy graph</td><td>G</td><td>copies an image of the plot with its axis labels and time unit, drawn sharp for a report</td></tr>
<tr><td>Copy data</td><td>D</td><td>copies the run as tab-separated text for a spreadsheet: a line with the run's parameters, a header and one row per unit of time with a column for each curve shown, exactly as the table shows them</td></tr>
<tr><td>Keep this run</td><td>K</td><td>keeps the run on the plot for comparison</td></tr>
<tr><td>Forget kept runs</td><td>F</td><td>removes the kept runs</td></tr>
<tr><td>Save graph as&hellip;</td><td>S</td><td>saves the graph as SVG, PDF or PNG</td></tr>
<tr><td>Save data as&hellip;</td><td>A</td><td>saves the data as CSV or tab-separated text</td></tr>
<tr><td>Print graph&hellip;</td><td>P</td><td>prints the graph on one page, with a line naming the run</td></tr>
<tr><td>Help</td><td>H</td><td>opens this help</td></tr>
</table>
<p>The table's menu holds Copy and Select All, then Copy data (D), Keep this
run (K), Forget kept runs (F), Save data as&hellip; (A) and Help (H).</p>
<p><b>Kept runs.</b> Up to four runs are kept on the plot, drawn dashed in
paler colours under the current run and numbered 1 to 4. The readout lists
their values too, each named by the parameters in which it differs from the
current run, and Copy data adds their columns.</p>
<p><b>Readout.</b> Hovering over the plot shows the values of the unit of
time under the pointer, for every curve shown, and the time in the unit under
the plot, with a thin guide line at that time.</p>
<p>Opening a menu or copying moves no focus: a field being edited stays as
typed, with no range check and nothing cleared.</p>
)";

const char* const kKeysAndCommandLine = R"(
<h2><a name="keys"></a>8. Keys</h2>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Key</th><th>What it does</th></tr>
<tr><td>Tab, Shift+Tab</td><td>move through the window's focus order; of the
time-unit options only the selected one is a stop</td></tr>
<tr><td>arrow keys</td><td>move among the time-unit options</td></tr>
<tr><td>Space</td><td>ticks or clears the curve box that has the focus</td></tr>
<tr><td>leaving a field</td><td>checks every range and clears the outputs
(<a href="#check">the range check</a>)</td></tr>
<tr><td>Menu, Shift+F10</td><td>open the menu of the plot or table that has
the focus</td></tr>
<tr><td>F1</td><td>opens this help, or brings it to the front; Escape closes
it</td></tr>
</table>

<h2><a name="commandline"></a>9. Command line</h2>
<p>BRISEL also runs without a window: <code>brisel --table</code> with options
prints a run's data as text. <code>brisel --help</code> lists the options.</p>
<p><a href="#contents">Back to the contents</a></p>
)";

struct FieldHelp {
    const char* anchor;
    const char* prompt; // as the window shows it
    const char* symbol;
    const char* meaning;
};

std::string FieldsSection()
{
    const std::array<FieldHelp, kParameterCount> fields{{
        {"field-wild", "Extrinsic mortality rate in the wild? [from 0.01 to 0.8]", "m<sub>w</sub>",
         "The share of the wild cohort that dies in each unit of time from causes outside the "
         "individual (<a href=\"#curve1\">Curves 1</a> and <a href=\"#curve2\">2</a>)."},
        {"field-captive", "Extrinsic mortality rate in captivity? [from 0 to 0.5]", "m<sub>c</sub>",
         "The same in captivity, usually much lower (<a href=\"#curve3\">Curve 3</a>)."},
        {"field-tgenes", "Number of t genes for each unity of time? [from 0 to 500]", "n",
         "How many t genes can be switched on in each unit of time; a fraction passes the check and is "
         "rounded when the run reads it (<a href=\"#curve2\">Curves 2 to 4</a>)."},
        {"field-mutation", "Mutation rate from an inactive allele to an active t gene? (from 0.0001 to .000001)",
         "u",
         "The rate at which an inactive allele mutates into an active t gene. The prompt names the bounds "
         "upper first; the range applied is the one in this table (<a href=\"#curve2\">Curves 2 to 4</a>)."},
        {"field-length", "Length of simulation in unity of time? (from 5 to 1000)", "L",
         "How many units of time the run computes. The check compares the whole part, so 1000.5 passes; "
         "the run rounds it. The length is shown at the right end of the time axis."},
    }};
    std::string html = R"(
<h2><a name="fields"></a>3. The entry fields</h2>
<p>Each field in the order of the window, with the prompt it shows, the symbol
of the model, and the range that the <a href="#check">range check</a>
keeps it in (both bounds allowed).</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Field (prompt)</th><th>Symbol</th><th>Range</th><th>Meaning</th></tr>
)";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldHelp& f = fields[i];
        html += "<tr><td><a name=\"";
        html += f.anchor;
        html += "\"></a><i>";
        html += f.prompt;
        html += "</i></td><td>";
        html += f.symbol;
        html += "</td><td>";
        html += RangeText(i);
        html += "</td><td>";
        html += f.meaning;
        html += "</td></tr>\n";
    }
    html += R"(<tr><td><i>Select time unity label ...</i></td><td></td><td>)";
    for (std::int16_t option = 0; option < kTimeUnitCount; ++option) {
        if (option > 0)
            html += ", ";
        html += std::string(TimeUnitWord(option).value_or(""));
    }
    html += R"(</td><td>The word under the time axis; it changes no value and clears nothing.</td></tr>
<tr><td><i>Show life table &hellip;</i> (four boxes)</td><td></td><td></td><td>Which of
<a href="#curve1">Curves 1 to 4</a> the next run draws and tabulates; the first box also draws
<a href="#mark">the 1% mark</a>. A curve not ticked is still computed.</td></tr>
<tr><td><a name="field-example"></a><i>Select and set example values (examples from 1 to 6)</i></td>
<td></td><td>1 to 6</td><td>Type a digit and leave the field to load that <a href="#examples">example set</a>.
Anything but a single digit from 1 to 6 is emptied and loads nothing.</td></tr>
<tr><td><i>Step counter</i> (yellow)</td><td>j</td><td></td><td>Shows the unit of time; text typed into it is
emptied when the field is left.</td></tr>
</table>
)";
    return html;
}

// What each example set shows, by set number.
constexpr std::array<const char*, 6> kExampleStories = {
    "As the wild cohort thins, the t-gene mortality rises from 0.0002 to about 0.32 by time 70; Curve 2 "
    "falls below Curve 1, and in captivity (Curve 3) many survive into the ages at which t genes kill. "
    "Survivors in the wild reach 1% at 43.7.",
    "Set 1 with no captive mortality and a mutation rate five times higher: both curves with t genes fall "
    "to zero, at times 65 and 66, and the t-gene mortality reaches 1.",
    "A long-lived cohort counted in hours: survivors in the wild reach 1% after about 151 hours, and the "
    "curves with t genes reach zero after 341 and 342 hours.",
    "A single t gene is enough: the curves with t genes reach zero at times 109 and 110 of 120.",
    "Low mortalities and three t genes over 200 units of time: the t-gene mortality reaches about 0.86 "
    "by the end; 1% in the wild at about 90.",
    "Only the first 8 units of time of a cohort with 100 t genes, without the captive curve: the start of "
    "the life tables, where t genes hardly show yet; the 1% mark, at 58, lies beyond the plot.",
};

std::string ExamplesSection()
{
    std::string html = R"(
<h2><a name="examples"></a>5. The example sets</h2>
<p>Type the set's number into the example field and leave it: the set's values
are written into the five fields and checked, its time unit is selected, its
curves are ticked, and the outputs are cleared. The example field keeps the
number until one of the five parameter fields is left.</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Set</th><th>Wild mortality</th><th>Captive mortality</th><th>t genes</th><th>Mutation rate</th><th>Length</th><th>Time unit</th><th>Curves</th></tr>
)";
    for (std::int16_t n = 1; n <= 6; ++n) {
        const std::optional<ExampleSet> set = Example(n);
        if (!set)
            continue;
        html += "<tr><td>Set " + std::to_string(n) + "</td>";
        for (const std::string& text : ExampleTexts(*set, '.'))
            html += "<td>" + text + "</td>";
        html += "<td>" + std::string(TimeUnitWord(set->timeUnit).value_or("")) + "</td><td>";
        std::string curves;
        for (std::size_t c = 0; c < set->curves.size(); ++c) {
            if (!set->curves[c])
                continue;
            if (!curves.empty())
                curves += ", ";
            curves += std::to_string(c + 1);
        }
        html += (curves == "1, 2, 3, 4" ? std::string("all four") : curves) + "</td></tr>\n";
    }
    html += "</table>\n";
    for (std::size_t n = 0; n < kExampleStories.size(); ++n) {
        html += "<p><b>Set " + std::to_string(n + 1) + ".</b> ";
        html += kExampleStories[n];
        html += "</p>\n";
    }
    return html;
}

} // namespace

std::string HelpHtml()
{
    std::string html = "<html><body>";
    html += kIntroduction;
    html += kModel;
    html += FieldsSection();
    html += kAfterFields;
    html += ExamplesSection();
    html += kOutputs;
    html += kResults;
    html += kKeysAndCommandLine;
    html += "</body></html>";
    return html;
}

} // namespace lifetable
