// A plot's record as a vector document wants it: the segments of a curve
// joined into one polyline. A run hands its segments over one at a time, and
// BRISEL interleaves the segments of its four curves step by step, so a
// segment continues a polyline when it has the polyline's colour and starts
// exactly where the polyline ends; anything else starts a new one.
#pragma once

#include "picturebox.h"

#include <QPolygonF>

#include <vector>

namespace forms {

struct CurveStep {
    // A polyline in colour, or the record's text item.
    QPolygonF points;
    Colour colour = 0;
    const DrawItem* text = nullptr;
};

// Each polyline stands where its first segment stood in the record, texts
// where they stood: a later curve is drawn over an earlier one, as on screen.
// A curve of G segments from its start point is one polyline of G + 1 points.
std::vector<CurveStep> JoinCurves(const std::vector<DrawItem>& record);

} // namespace forms
