// The help text of BRISEL, as HTML for the help window.
#pragma once

#include <string>

namespace lifetable {

// The whole help: what the program computes, the model with its equations,
// every entry field, the example sets, what the window shows, the result
// actions and the keys. Internal links point at anchors within it.
std::string HelpHtml();

} // namespace lifetable
