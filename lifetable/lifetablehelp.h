// The help of BRISEL: its own sections, in HTML, and its rows of the keys;
// the window adds the sections on the menus, the keys and the command line.
#pragma once

#include "helptext.h"

namespace lifetable {

// What the program computes, the model with its equations, every entry
// field, the messages, the example sets and what the window shows.
// Internal links point at anchors within the whole help.
ProgramHelp Help();

} // namespace lifetable
