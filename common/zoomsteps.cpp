// Zoom steps.
#include "zoomsteps.h"

#include <algorithm>

const std::vector<int>& ZoomSteps()
{
    // Must stay in ascending order: the functions below search it by halves and take its ends as
    // the limits.
    static const std::vector<int> steps = {50, 67, 75, 80, 90, 100, 125, 150, 175, 200, 250, 300};
    return steps;
}

int ZoomStepAbove(int percent)
{
    const auto& steps = ZoomSteps();
    // The first step strictly above percent, which need not be a step itself: 100 and 110 both
    // give 125.
    const auto above = std::upper_bound(steps.begin(), steps.end(), percent);
    return above == steps.end() ? steps.back() : *above;
}

int ZoomStepBelow(int percent)
{
    const auto& steps = ZoomSteps();
    // Finds the first step not below percent, so the one before it is strictly below: 100 gives
    // 90, 110 gives 100.
    const auto below = std::lower_bound(steps.begin(), steps.end(), percent);
    return below == steps.begin() ? steps.front() : *(below - 1);
}

bool IsZoomStep(int percent)
{
    const auto& steps = ZoomSteps();
    return std::binary_search(steps.begin(), steps.end(), percent);
}

std::string ZoomStepList()
{
    std::string list;
    const auto& steps = ZoomSteps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0)
            list += i + 1 == steps.size() ? " or " : ", ";
        list += std::to_string(steps[i]);
    }
    return list;
}

std::optional<int> ZoomStepOf(std::string text)
{
    if (!text.empty() && text.back() == '%')
        text.pop_back();
    // At most three digits reach stoi, so it can neither throw nor overflow.
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int percent = std::stoi(text);
    return IsZoomStep(percent) ? std::optional<int>(percent) : std::nullopt;
}
