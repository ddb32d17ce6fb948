#pragma once
// A disabled editor window lies behind a dimmed snapshot of itself: a child widget that covers
// the whole window, found again by its object name. GUI thread only.

class QWidget;

inline constexpr char kDisabledOverlayName[] = "1976_disabled_widget_name_1965";

// disable, !close: cover the window with its dimmed last look and hide its other children
//                  (grabbed once: an overlay that is already shown is left alone).
// disable, close:  drop an existing overlay and schedule the window for deletion.
// !disable, close: drop an existing overlay and show the window.
// !disable, !close: hide the overlay and show every direct child again.
void setWidgetDisabledOverlay(bool disable, QWidget* window, bool close);
