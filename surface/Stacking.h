#pragma once
// The stacking layers of the surface's items. Objects share one layer and
// stack by creation, a new one on top, as a newly loaded control does; a
// form goes behind them all, and the grid's dots lie between the forms and
// the objects; the handles and the bands lie above.
// Fixed layers keep the scene from re-sorting its items on every change.

#include <QtGlobal>

namespace stacking {
constexpr qreal kBackground = -1e9;  // the surface's own background, under everything
constexpr qreal kForms = -1;
constexpr qreal kGrid = -0.5;  // over a form that fills the screen, under its objects
constexpr qreal kObjects = 0;
constexpr qreal kHandles = 1e6;
constexpr qreal kBands = 2e6;  // a band shows over the handles of the last selection
}  // namespace stacking
