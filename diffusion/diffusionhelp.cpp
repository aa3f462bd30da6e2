// The help of QUORDA. The ranges and the example sets come from the entry
// rules themselves, so the help always shows what the window applies.
#include "diffusionhelp.h"

#include "entryrules.h"
#include "numbertext.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace diffusion {

namespace {

std::string Bound(double x)
{
    return NumberText(x, '.');
}

std::string RangeText(std::int16_t index)
{
    const EntryRange range = RangeTable()[static_cast<std::size_t>(index)];
    return Bound(range.lower) + " to " + Bound(range.upper);
}

const char* const kIntroduction = R"(
<h1>QUORDA help</h1>
<p><b>QUORDA</b> (&ldquo;Diffusion of C gene simulation&rdquo;) is a teaching and
research tool for students and researchers of population biology. It follows
the frequency of a gene <b>C</b> and of its alternative <b>C'</b> over 100 to
5000 generations in up to ten <i>demes</i> (local populations). In every
generation selection changes the frequency of C in each deme; then every deme
gives a share of its genes to each of the others (diffusion). The program
shows, generation by generation, the frequencies in deme&nbsp;1 and, with more
than one deme, their mean over all demes, each as a table and as a plot.</p>
<p>C stands for a gene that shortens the mean duration of life of its carriers
(a reduced ML) and so costs them a disadvantage S'; in return C gains an
advantage that grows with its own frequency. The model shows when such a gene
spreads and how exchange among demes carries it from one deme to the
others.</p>

<p><a name="contents"></a><b>Contents</b></p>
<ol>
<li><a href="#use">Using the program</a></li>
<li><a href="#model">The model</a>: <a href="#selection">selection</a>,
<a href="#diffusion">diffusion</a>, <a href="#mean">the mean over all demes</a></li>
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
<li>Type the number of demes and leave the field (Tab or a click elsewhere):
the fields of the demes in use, and with more than one deme the f field, turn
green and accept typing.</li>
<li>Type the starting frequency of C in each deme in use and the other
parameters, or type an example number from 1 to 6 into the orange-labelled
example field and leave it: the set is loaded.</li>
<li>Press <b>Start simulation</b>. The run shows the current generation in the
step counter, adds one line per generation to the tables and draws the curves.
A run of 5000 generations takes a moment; the window answers again when it
ends.</li>
<li><b>End</b> closes the program.</li>
</ol>
<p>The results stay on screen until the next run or until the focus next
leaves an entry field, which clears them.</p>
)";

const char* const kModel = R"(
<h2><a name="model"></a>2. The model</h2>
<p>Symbols, as the window names them: N is the number of demes, G the number
of generations, g the current generation. C<sub>d</sub> is the frequency of C
in deme d (d = 1 to N) and C'<sub>d</sub> = 1 &minus; C<sub>d</sub> that of C'.
<a href="#field-s">S</a>, <a href="#field-sprime">S'</a>,
<a href="#field-mlc">ML[C]</a> and <a href="#field-f">f</a> are the parameters
typed. Every value is computed in 64-bit floating point, in the order shown.</p>
<p><b>Start.</b> C<sub>d</sub> is the frequency typed for deme d (an empty
field gives 0) and C'<sub>d</sub> = 1 &minus; C<sub>d</sub>.</p>
<p>Then, for each generation g = 1 to G, three steps:</p>

<h3><a name="selection"></a>Step 1: selection in each deme</h3>
<p>For d = 1 to N, in this order:</p>
<p class="equation">C<sub>d</sub> &larr; ((1 &divide; ML[C] &minus; 1) &times; S &times; C<sub>d</sub> + (1 &minus; S')) &times; C<sub>d</sub></p>
<p class="equation">C<sub>d</sub> &larr; C<sub>d</sub> &divide; (C'<sub>d</sub> + C<sub>d</sub>)</p>
<p class="equation">C'<sub>d</sub> &larr; 1 &minus; C<sub>d</sub></p>
<p>In the second line C'<sub>d</sub> is still the value of the previous
generation. In words: C' has the fitness 1 and C the fitness</p>
<p class="equation">w<sub>C</sub> = (1 &minus; S') + S &times; (1 &divide; ML[C] &minus; 1) &times; C<sub>d</sub>,</p>
<p>which grows with the frequency of C; the new frequency of C is its old
frequency times w<sub>C</sub>, divided by the mean fitness. Within one deme C
therefore spreads when its frequency lies above the threshold</p>
<p class="equation">S' &divide; (S &times; (1 &divide; ML[C] &minus; 1))</p>
<p>and recedes below it: 0.3 for S' = 0.01, S = 0.3 and ML[C] = 0.9.</p>

<h3><a name="diffusion"></a>Step 2: diffusion among demes</h3>
<p>Only with more than one deme. Every deme gives the share
<a href="#field-f">f</a> of its C and of its C' to each of the other N &minus; 1
demes and receives the same shares of theirs, all at once, from the
frequencies after selection. The net amounts moved into deme d are</p>
<p class="equation">&Delta;C<sub>d</sub> = f &times; (sum of C<sub>e</sub> over the other demes e) &minus; (N &minus; 1) &times; f &times; C<sub>d</sub></p>
<p class="equation">&Delta;C'<sub>d</sub> = f &times; (sum of C'<sub>e</sub> over the other demes e) &minus; (N &minus; 1) &times; f &times; C'<sub>d</sub></p>
<p>and each deme is brought back to a total of one:</p>
<p class="equation">T<sub>d</sub> = &Delta;C<sub>d</sub> + C<sub>d</sub> + C'<sub>d</sub> + &Delta;C'<sub>d</sub></p>
<p class="equation">C<sub>d</sub> &larr; (&Delta;C<sub>d</sub> + C<sub>d</sub>) &divide; T<sub>d</sub></p>
<p class="equation">C'<sub>d</sub> &larr; (&Delta;C'<sub>d</sub> + C'<sub>d</sub>) &divide; T<sub>d</sub></p>
<p>Since C and C' sum to one in every deme, T<sub>d</sub> is 1 up to
rounding. A deme gives away at most 9 &times; 0.1 of its genes in a
generation.</p>

<h3><a name="mean"></a>Step 3: the mean over all demes</h3>
<p>With more than one deme the generation's mean is</p>
<p class="equation">m = (C<sub>1</sub> + C<sub>2</sub> + &hellip; + C<sub>N</sub>) &divide; N</p>
<p>and the &ldquo;In all demes&rdquo; table and plot show m as the C frequency
and 1 &minus; m as the C' frequency.</p>
<p>The frequencies of deme&nbsp;1 and the mean then go to the tables and
plots. The first line of each table is generation 1, the frequencies after
one round of selection and diffusion: the starting frequencies show only as
the starting points of the curves, at the left edge of the plots.</p>
)";

const char* const kAfterFields = R"(
<h3><a name="check"></a>The range check</h3>
<p>Whenever the focus leaves an entry field (Tab, Shift+Tab, a click on another
control, or <b>Start simulation</b>, which takes the focus), every field is
checked, whether or not its text changed:</p>
<ul>
<li>spaces around a number are removed, and a decimal comma becomes a point
(0,75 becomes 0.75; ,5 and .5 become 0.5);</li>
<li>a value outside its range is silently replaced by the bound it crossed,
written with a point: S' 0.25 becomes 0.2, a deme frequency of 1.5 becomes 1
and one of &minus;0.2 becomes 0; a value equal to a bound stays as typed;</li>
<li>a text that is not a number reads as 0: it becomes the lower bound where 0
is out of range (S <i>abc</i> becomes 0.1; the number of demes becomes 1) and
stays as typed in a deme field or the f field, where it counts as 0;</li>
<li>a field holding only spaces is left as it is and counts as empty;</li>
<li>the deme fields above the number of demes (rounded, as below) are
emptied, disabled and greyed; the f field and the &ldquo;In all demes&rdquo;
plot and table are in use only with more than one deme;</li>
<li>the number of generations is written at the end of both generation axes;</li>
<li>the step counter, both tables and both plots are cleared.</li>
</ul>
<p>No message is shown for any of this. Counts are rounded to the nearest
whole number, a half going to the even number: 2.5 demes are 2 and 2.6 are 3,
both for the deme fields in use and for the run, so that a run of 2.6 demes
asks for the third deme's frequency.</p>

<h2><a name="messages"></a>4. Messages</h2>
<p>A run checks first that every field it needs holds text, in field order,
and reports only the first that does not; the outputs stay cleared and no
entry changes:</p>
<ul>
<li>&ldquo;One or more value are needed!&rdquo;: the number of demes, the f
field (while in use), S', ML[C], S or the number of generations is empty;</li>
<li>&ldquo;One or more values are needed!&rdquo;: the C frequency of a deme in
use is empty.</li>
</ul>
<p>A run itself never fails: within the ranges every frequency stays between
0 and 1.</p>
)";

const char* const kOutputs = R"(
<h2><a name="outputs"></a>6. What the window shows</h2>
<ul>
<li><b>The plots.</b> &ldquo;In deme 1&rdquo; (top) and &ldquo;In all
demes&rdquo; (bottom, grey and unused with one deme) draw the frequency of C,
0 at the bottom and 1 at the top (&ldquo;Frequency of C&rdquo;, read downwards
beside the plot), against the generation, 0 at the left and the number of
generations, shown under the right end, at the right edge. Each curve starts
at the starting frequency (for all demes, the mean of the starting
frequencies).</li>
<li><b>The tables</b> beside the plots hold the header &ldquo;Gener. C
frequency&nbsp;&nbsp;&nbsp;C' frequency&rdquo; and one line per generation: the
generation number, then the frequencies of C and C' with ten decimals, always
with a point. A table can be scrolled and selected, not edited.</li>
<li><b>The step counter</b>, the yellow field between the two tables, shows
the generation being computed and, after a run, the last one.</li>
<li><b>The colours.</b> Green fields, plots and tables are in use, grey ones are
not; the example field is peach, the step counter yellow, the axis labels
cyan.</li>
</ul>
)";

const char* const kResults = R"(
<h2><a name="results"></a>7. Getting results out</h2>
<p>Right-click a plot (or press the Menu key or Shift+F10 while it has the
focus) for its menu; the underlined letter chooses an item from the
keyboard:</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Item</th><th>Key</th><th>What it does</th></tr>
<tr><td>Copy graph</td><td>G</td><td>copies an image of the plot with its axis labels and title, drawn sharp for a report</td></tr>
<tr><td>Copy data</td><td>D</td><td>copies the run as tab-separated text for a spreadsheet: a line with the run's parameters, a header and one row per generation, exactly as the table shows them</td></tr>
<tr><td>Keep this run</td><td>K</td><td>keeps the run on the plot for comparison</td></tr>
<tr><td>Forget kept runs</td><td>F</td><td>removes the kept runs</td></tr>
<tr><td>Save graph as&hellip;</td><td>S</td><td>saves the graph as SVG, PDF or PNG</td></tr>
<tr><td>Save data as&hellip;</td><td>A</td><td>saves the data as CSV or tab-separated text</td></tr>
<tr><td>Print graph&hellip;</td><td>P</td><td>prints the graph on one page, with a line naming the run</td></tr>
<tr><td>Help</td><td>H</td><td>opens this help</td></tr>
</table>
<p>A table's menu holds Copy and Select All, then Copy data (D), Keep this run
(K), Forget kept runs (F), Save data as&hellip; (A) and Help (H).</p>
<p><b>Kept runs.</b> Up to four runs are kept on the plot, drawn dashed in
paler colours under the current run and numbered 1 to 4. The readout lists
their values too, each named by the parameters in which it differs from the
current run, and Copy data adds their columns.</p>
<p><b>Readout.</b> Hovering over a plot shows the values of the generation
under the pointer, with a thin guide line at that generation.</p>
<p>Opening a menu or copying moves no focus: a field being edited stays as
typed, with no range check and nothing cleared.</p>
)";

const char* const kKeysAndCommandLine = R"(
<h2><a name="keys"></a>8. Keys</h2>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Key</th><th>What it does</th></tr>
<tr><td>Tab, Shift+Tab</td><td>move through the window's focus order (the number of
demes, the deme fields, f, S', ML[C], S, the plots and tables, End, Start simulation, the
number of generations, the step counter, the example field); disabled fields
are passed over</td></tr>
<tr><td>leaving a field</td><td>checks every range and clears the outputs
(<a href="#check">the range check</a>)</td></tr>
<tr><td>Menu, Shift+F10</td><td>open the menu of the plot or table that has the
focus</td></tr>
<tr><td>F1</td><td>opens this help, or brings it to the front; Escape closes
it</td></tr>
</table>

<h2><a name="commandline"></a>9. Command line</h2>
<p>QUORDA also runs without a window: <code>quorda --table</code> with options
prints a run's data as text. <code>quorda --help</code>
lists the options.</p>
<p><a href="#contents">Back to the contents</a></p>
)";

struct FieldHelp {
    const char* anchor;
    const char* prompt; // as the window shows it
    const char* symbol;
    std::int16_t index;
    const char* meaning;
};

std::string FieldsSection()
{
    const std::array<FieldHelp, 7> fields{{
        {"field-demes", "Number of demes? [from 1 to 10]", "N", field::DemeCount,
         "How many demes the run follows. The range check compares the whole part, so a fraction "
         "passes; it is rounded to the nearest whole number, and never more than ten demes are followed. "
         "Leaving the field enables the fields of the demes in use, by that rounded count."},
        {"field-c", "Value of C frequency for deme i? [from 0 to 1]", "C<sub>d</sub>", field::FirstDeme,
         "The frequency of C in each deme at the start, one field per deme, numbered 1 to 10. Only the "
         "fields of the demes in use are enabled; the others are emptied."},
        {"field-f", "Value of f (% diffusione between a deme and each of the other deme)? (from 0 to .1)", "f",
         field::DiffusionRate,
         "The share of its C and of its C' that a deme gives to each other deme in a generation "
         "(<a href=\"#diffusion\">diffusion</a>). In use only with more than one deme."},
        {"field-sprime", "Value of S' (disadvantage due to a reduced ML)? (from .01 to .2)", "S'", field::SPrime,
         "The loss of fitness that C costs, through the reduced mean duration of life of its carriers "
         "(<a href=\"#selection\">selection</a>)."},
        {"field-mlc", "Value of ML[C] (mean duration of life for individuals with C)? (from .7 to .99)", "ML[C]",
         field::MLC,
         "The mean duration of life of carriers of C, taking that of carriers of C' as 1: the shorter "
         "it is, the larger the advantage S &times; (1 &divide; ML[C] &minus; 1) (<a href=\"#selection\">selection</a>)."},
        {"field-s", "Value of S (summation of advantages of all favourable genes in diffusion)? (from .1 to .5)",
         "S", field::SValue,
         "The sum of the advantages of all favourable genes in diffusion, which C's shorter life lets "
         "spread (<a href=\"#selection\">selection</a>)."},
        {"field-generations", "Number of generations for simulation? (from 100 to 5000)", "G",
         field::GenerationCount,
         "How many generations the run computes; rounded to a whole number when the run reads it, and "
         "shown at the right end of both generation axes."},
    }};
    std::string html = R"(
<h2><a name="fields"></a>3. The entry fields</h2>
<p>Each field in the order of the window, with the prompt it shows, the symbol
of the model, and the range that the <a href="#check">range check</a>
keeps it in (both bounds allowed).</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Field (prompt)</th><th>Symbol</th><th>Range</th><th>Meaning</th></tr>
)";
    for (const FieldHelp& f : fields) {
        html += "<tr><td><a name=\"";
        html += f.anchor;
        html += "\"></a><i>";
        html += f.prompt;
        html += "</i></td><td>";
        html += f.symbol;
        html += "</td><td>";
        html += RangeText(f.index);
        html += "</td><td>";
        html += f.meaning;
        html += "</td></tr>\n";
    }
    html += R"(<tr><td><a name="field-example"></a><i>Select and set example values (examples from 1 to 6)</i></td>
<td></td><td>1 to 6</td><td>Type a digit and leave the field to load that <a href="#examples">example set</a>.
Anything but a single digit from 1 to 6 is emptied and loads nothing.</td></tr>
<tr><td><i>Step counter</i> (yellow)</td><td>g</td><td></td><td>Shows the generation; text typed into it is
emptied when the field is left.</td></tr>
</table>
)";
    return html;
}

// What each example set shows, by set number.
constexpr std::array<const char*, 6> kExampleStories = {
    "C is common in deme 1 and absent from deme 2. Diffusion carries it into deme 2; deme 1 dips at first, "
    "then C rises in both and nears fixation by generation 500.",
    "C is present only in deme 1 of ten, with strong diffusion: it is diluted at once to a mean just above "
    "its threshold of about 0.078, lingers there for hundreds of generations, then spreads to fixation.",
    "Deme 1 starts at 0.5 and the nine others at 0.75, all above the threshold of 0.3: the others pull "
    "deme 1 up and all demes reach fixation together.",
    "One deme just above its threshold (about 0.489 with S 0.15 and ML[C] 0.88): C rises slowly, to about "
    "0.63 after 500 generations.",
    "One deme below its threshold (about 0.633 with ML[C] 0.95): C recedes, to about 0.06 after 500 "
    "generations.",
    "As set 5, but starting at 0.65, just above the threshold: now C rises slowly, to about 0.73. Sets 5 "
    "and 6 together show the threshold.",
};

std::string ExamplesSection()
{
    std::string html = R"(
<h2><a name="examples"></a>5. The example sets</h2>
<p>Type the set's number into the example field and leave it: the set's values
are written into the fields (all ten deme fields included) and checked, and the
outputs are cleared. The example field keeps the number. With one deme the
check empties the f field, which the run then does not use (&ndash;).</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Set</th><th>Demes</th><th>Deme 1</th><th>Demes 2 to 10</th><th>f</th><th>S'</th><th>ML[C]</th><th>S</th><th>Generations</th></tr>
)";
    for (std::int16_t n = 1; n <= 6; ++n) {
        const std::optional<ExampleTexts> set = ExampleSet(n, '.');
        if (!set)
            continue;
        const auto cell = [&](std::int16_t index) { return "<td>" + set->text[static_cast<std::size_t>(index)] + "</td>"; };
        html += "<tr><td>Set " + std::to_string(n) + "</td>";
        html += cell(field::DemeCount) + cell(field::FirstDeme) + cell(field::FirstDeme + 1);
        // One deme runs without diffusion, whatever the set writes for f.
        html += std::string(set->text[field::DemeCount] == "1" ? "<td>&ndash;</td>" : cell(field::DiffusionRate));
        html += cell(field::SPrime) + cell(field::MLC) + cell(field::SValue) + cell(field::GenerationCount);
        html += "</tr>\n";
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

} // namespace diffusion
