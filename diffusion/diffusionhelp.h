// The help text of QUORDA, as HTML for the help window.
#pragma once

#include <string>

namespace diffusion {

// The whole help: what the program simulates, the model with its equations,
// every entry field, the example sets, what the window shows, the result
// actions and the keys. Internal links point at anchors within it.
std::string HelpHtml();

} // namespace diffusion
