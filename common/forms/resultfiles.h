// The menu items that take results out to files and printers: each asks the
// user through the window's dialogs, then writes or prints. Cancelling does
// nothing; a file that cannot be written is reported and leaves nothing.
// None of them moves the focus or touches the window's fields.
#pragma once

#include "forms/export/graphformat.h"

#include <string>

namespace forms {

class Form;

// The menu items' texts.
QString SaveGraphAsText(); // "&Save graph as…"
QString SaveDataAsText();  // "Save data &as…"
QString PrintGraphText();  // "&Print graph…"

// suggestedName without a folder or an extension, e.g. "quorda-deme-1": the
// dialog starts in the last folder used and adds the selected format's
// extension. True when a file was written.
bool SaveGraphAs(Form& form, const GraphPicture& picture, const QString& suggestedName);
// copiedData: exactly the text that Copy data puts on the clipboard.
bool SaveDataAs(Form& form, const std::string& copiedData, const QString& suggestedName);
// The print dialog offers the document as suggestedName with ".pdf", and
// prints to such a file by default only where no printer exists. True when
// it was printed.
bool PrintGraphAsked(Form& form, const GraphPicture& picture, const QString& suggestedName);

} // namespace forms
