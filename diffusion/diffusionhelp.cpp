// The help of QUORDA: its prose on the model, the entries and what the
// window shows. The fields' ranges and the example sets come from the
// program's table, so the help always shows what the window applies.
#include "diffusionhelp.h"

#include "parameters.h"

#include "helptext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace diffusion {

namespace {

// The program's own sections, as the help reads them; the window adds the
// numbers, the contents and the sections on the menus, keys and command line.
const char* const kHelp = R"(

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

<h2><a name="use"></a>Using the program</h2>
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

<h2><a name="model"></a>The model</h2>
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

<!-- fields -->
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

<h2><a name="messages"></a>Messages</h2>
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

<h2><a name="examples"></a>The example sets</h2>
<p>Type the set's number into the example field and leave it: the set's values
are written into the fields (all ten deme fields included) and checked, and the
outputs are cleared. The example field keeps the number. With one deme the
check empties the f field, which the run then does not use (&ndash;).</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Set</th><th>Demes</th><th>Deme 1</th><th>Demes 2 to 10</th><th>f</th><th>S'</th><th>ML[C]</th><th>S</th><th>Generations</th></tr>
<!-- examples -->

<h2><a name="outputs"></a>What the window shows</h2>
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

// What each example set shows, by set number.
const std::vector<std::string_view> kExampleStories = {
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

// A set's cells: demes, deme 1, the other demes, f (none with one deme,
// which runs without diffusion, whatever the set writes), S', ML[C], S and
// the generations.
std::vector<std::string> ExampleCells(const EntryState& set)
{
    // The index is one of the constants in namespace field, which are signed 16-bit numbers, hence
    // the cast before the subscript. The same numbering is used by RangeTable and ExampleSet, so a
    // field that moves there is picked up here through its constant. The result comes back by
    // value, so the cells below do not depend on the lifetime of the set.
    const auto text = [&](std::int16_t index) { return set.texts[static_cast<std::size_t>(index)]; };
    // The eight cells stand in the order of the headings that follow Set in the examples table of
    // kHelp; a cell moved here would slide under the wrong heading. Field 2 can speak for demes 2
    // to 10 because ExampleSet writes one shared value into all of them. Set 3 thus yields 10
    // demes, 0.5, 0.75, f 0.01, S' 0.01, ML[C] 0.9, S 0.3 and 500 generations. The test for one
    // deme compares text and fits the plain digits that std::to_string gives, so sets 4 to 6 show
    // the dash although they carry an f of 0.01.
    return {text(field::DemeCount),
            text(field::FirstDeme),
            text(field::FirstDeme + 1),
            text(field::DemeCount) == "1" ? std::string("&ndash;") : text(field::DiffusionRate),
            text(field::SPrime),
            text(field::MLC),
            text(field::SValue),
            text(field::GenerationCount)};
}

// The program's own rows of the keys table.
const std::vector<std::pair<std::string, std::string>> kKeys = {
        {"Tab, Shift+Tab",
         "move through the window's focus order (the number of\ndemes, the deme fields, f, S', ML[C], S, the plots "
         "and tables, End, Start simulation, the\nnumber of generations, the step counter, the example field); "
         "disabled fields\nare passed over"},
};

} // namespace

// Puts the help together from three parts: the fixed prose, pairs of a marker and the text
// generated for it, and the rows for the keys table. The ranges and example values come from
// Program() at the time of the call, so they need no second copy in the prose. The prose and the
// stories do quote some numbers of their own, such as the threshold 0.3 for S' 0.01, S 0.3 and
// ML[C] 0.9, and these have to be changed by hand when the table changes.
ProgramHelp Help()
{
    // A marker must match its comment in kHelp to the letter. The prose around the markers leaves
    // HTML open for the generated text: after the fields marker come list items and the end of a
    // list that kHelp does not begin, and the examples table is opened above its marker but not
    // closed below it. The links to field-s, field-sprime, field-mlc and field-f likewise have no
    // anchors in kHelp. The stories stand in set order, so the story at index 3 describes set 4,
    // whose threshold is 0.01 / (0.15 x (1 / 0.88 - 1)), about 0.489.
    return {kHelp,
            {{"<!-- fields -->", FieldsTable(Program(), "")},
             {"<!-- examples -->", ExampleRows(Program(), ExampleCells, kExampleStories)}},
            kKeys};
}

} // namespace diffusion
