// The help of BRISEL: its prose on the model, the entries and what the
// window shows. The fields' ranges, the example sets and the time units come
// from the program's table, so the help always shows what the window
// applies.
#include "lifetablehelp.h"

#include "parameters.h"

#include "helptext.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lifetable {

namespace {

// The program's own sections, as the help reads them; the window adds the
// numbers, the contents and the sections on the menus, keys and command line.
const char* const kHelp = R"(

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

<h2><a name="use"></a>Using the program</h2>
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

<h2><a name="model"></a>The model</h2>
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

<!-- fields -->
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

<h2><a name="messages"></a>Messages</h2>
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

<h2><a name="examples"></a>The example sets</h2>
<p>Type the set's number into the example field and leave it: the set's values
are written into the five fields and checked, its time unit is selected, its
curves are ticked, and the outputs are cleared. The example field keeps the
number until one of the five parameter fields is left.</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Set</th><th>Wild mortality</th><th>Captive mortality</th><th>t genes</th><th>Mutation rate</th><th>Length</th><th>Time unit</th><th>Curves</th></tr>
<!-- examples -->

<h2><a name="outputs"></a>What the window shows</h2>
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

// The rows of the time units and the curve boxes, after the parameters.
std::string ChoiceRows()
{
    // Both rows built here have the four cells of one table row: the label, two middle cells and
    // the explanation. A middle cell with nothing to say is written as an empty cell and not
    // dropped, since a missing one would move the explanation a column to the left. This literal
    // stops inside the third cell of the first row, which stays open for the list of words.
    std::string html = R"(<tr><td><i>Select time unity label ...</i></td><td></td><td>)";
    // The unit words come from the same program table as the rest of the help's data, so a unit
    // added or renamed there shows up here without an edit to this text.
    html += WordList(Program().choices[choice::TimeUnit].words);
    // The literal starts by closing the cell left open above, so the three pieces only make valid
    // HTML in this order. The links to curve1 and mark need the anchors of those names in kHelp;
    // renaming an anchor there means changing it here too. Line breaks inside the raw literal
    // become part of the HTML.
    html += R"(</td><td>The word under the time axis; it changes no value and clears nothing.</td></tr>
<tr><td><i>Show life table &hellip;</i> (four boxes)</td><td></td><td></td><td>Which of
<a href="#curve1">Curves 1 to 4</a> the next run draws and tabulates; the first box also draws
<a href="#mark">the 1% mark</a>. A curve not ticked is still computed.</td></tr>
)";
    return html;
}

// What each example set shows, by set number.
const std::vector<std::string_view> kExampleStories = {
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

// A set's cells: the five parameters, the time unit and the curves ticked.
std::vector<std::string> ExampleCells(const EntryState& set)
{
    // Only the first kParameterCount texts are parameters, so the range stops there and leaves out
    // the texts of other fields. The set must hold at least that many texts, or the end of the
    // range would lie past the array. The order of the cells has to follow the header row in kHelp
    // after its Set column: wild mortality, captive mortality, t genes, mutation rate, length,
    // then the time unit and the curves added below.
    std::vector<std::string> cells(set.texts.begin(), set.texts.begin() + kParameterCount);
    const std::vector<bool>& units = set.choices[choice::TimeUnit];
    // The unit's index is the position of the first flag that is set: false, false, true gives 2.
    // With no flag set, find returns end() and the index equals the number of units, one past the
    // last of them.
    const auto unit = static_cast<std::int16_t>(std::find(units.begin(), units.end(), true) - units.begin());
    // An index without a word still adds a cell, an empty one. Leaving it out would put the curves
    // under the Time unit heading.
    cells.emplace_back(TimeUnitWord(unit).value_or(""));
    // While this text is empty no curve has been written yet; the loop uses that to decide whether
    // a comma is due.
    std::string curves;
    const std::vector<bool>& ticked = set.choices[choice::Curves];
    // The loop takes its bound from the flags themselves, so it cannot read past them whatever
    // their number.
    for (std::size_t c = 0; c < ticked.size(); ++c) {
        // Flags count from 0 and curves from 1, hence c + 1. The comma goes before each number but
        // the first: with curves 1, 2 and 4 ticked the text grows from "1" to "1, 2" to "1, 2, 4".
        // The parentheses around the conditional are needed, because + binds more tightly than ?:
        // does.
        if (ticked[c])
            curves += (curves.empty() ? "" : ", ") + std::to_string(c + 1);
    }
    // The comparison is with the finished text, so it depends on the separator and the numbering
    // used in the loop. If either changes, this string must change with it, or a full set would be
    // shown as a plain list. A set with no curve ticked gives an empty cell.
    cells.push_back(curves == "1, 2, 3, 4" ? std::string("all four") : curves);
    return cells;
}

// The program's own rows of the keys table.
const std::vector<std::pair<std::string, std::string>> kKeys = {
        {"Tab, Shift+Tab", "move through the window's focus order; of the\ntime-unit options only the selected one "
                           "is a stop"},
        {"arrow keys", "move among the time-unit options"},
        {"Space", "ticks or clears the curve box that has the focus"},
};

} // namespace

// Puts the help together from the fixed prose in kHelp and the two parts generated from the
// program's table. kExampleStories and kKeys are vectors filled during start-up, so a static
// object in another source file must not call this from its constructor: the order of such
// initialisation between files is not fixed, and the vectors might still be empty.
ProgramHelp Help()
{
    // The braces fill ProgramHelp by position: the prose, the pairs of marker and replacement
    // text, then the rows of the keys. Each marker must be spelled exactly as it stands in kHelp.
    // The prose around the markers relies on the replacements for some tags: after the fields
    // marker it goes on with list items whose list it has not opened, and after the examples
    // marker it starts a new heading without closing the table. The stories are matched to the
    // sets by order, so the first text belongs to set 1, and a new example set needs its story at
    // the same place in the list.
    return {kHelp,
            {{"<!-- fields -->", FieldsTable(Program(), ChoiceRows())},
             {"<!-- examples -->", ExampleRows(Program(), ExampleCells, kExampleStories)}},
            kKeys};
}

} // namespace lifetable
