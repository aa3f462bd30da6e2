// The sections that both programs' help has alike, written once and built
// from what they describe: getting results out (from the presenter's menu
// items), the keys (the program's own rows and the shared ones) and the
// command line (from the options of the program's table).
#pragma once

#include "commandline.h"
#include "helptext.h"

#include <string>
#include <utility>
#include <vector>

namespace forms {

class ResultsPresenter;

std::vector<HelpSection> SharedHelpSections(const ProgramCommands& commands, const ResultsPresenter& presenter,
                                            const std::vector<std::pair<std::string, std::string>>& programKeys);

} // namespace forms
