// The steps of a window's zoom, in percent: those below 100 are for screens
// too small for the window as laid out. The window and the command line's
// --zoom read them here.
#pragma once

#include <optional>
#include <string>
#include <vector>

const std::vector<int>& ZoomSteps();
// The step above or below percent (percent itself at either end).
int ZoomStepAbove(int percent);
int ZoomStepBelow(int percent);
bool IsZoomStep(int percent);
// "50, 67, ... or 300".
std::string ZoomStepList();
// The step that a text names, as --zoom takes it: its digits, with or
// without "%"; none for anything else.
std::optional<int> ZoomStepOf(std::string text);
