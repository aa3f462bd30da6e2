// JoinCurves: one open polyline per colour, continued while its segments meet.
#include "curvepaths.h"

#include <map>

namespace forms {

namespace {
struct OpenEnd {
    std::size_t step;
    float x, y; // exactly the last segment's end, as recorded
};
} // namespace

std::vector<CurveStep> JoinCurves(const std::vector<DrawItem>& record)
{
    std::vector<CurveStep> steps;
    std::map<Colour, OpenEnd> open;
    for (const DrawItem& item : record) {
        if (item.kind == DrawItem::Kind::Text) {
            steps.push_back(CurveStep{{}, item.colour, &item});
            continue;
        }
        // Exact comparison: the run hands the previous end point on as it is.
        const auto end = open.find(item.colour);
        if (end != open.end() && end->second.x == item.x1 && end->second.y == item.y1) {
            steps[end->second.step].points << QPointF(item.x2, item.y2);
            end->second.x = item.x2;
            end->second.y = item.y2;
            continue;
        }
        steps.push_back(CurveStep{QPolygonF{QPointF(item.x1, item.y1), QPointF(item.x2, item.y2)}, item.colour, nullptr});
        open[item.colour] = OpenEnd{steps.size() - 1, item.x2, item.y2};
    }
    return steps;
}

} // namespace forms
