#pragma once

// Monitor extents and window placement for the dialogs of the widget kit, with the meaning
// of the shared screen helpers. Kept here, in their own namespace, until the widget kit and
// those helpers meet in one tree; then the callers switch to the shared ones.
namespace screenplacement {

// The extent of monitor n when 0 <= n < the number of monitors; otherwise of the monitor
// that shows the active window; with no active window, left and top are 0 and the width
// and height those of the whole desktop.
int MonitorLeft(int monitor);
int MonitorTop(int monitor);
int MonitorWidth(int monitor);
int MonitorHeight(int monitor);

// Mode 0: the monitor's left edge; 2: flush right; any other: centred. A window wider than
// the monitor goes to its left edge.
int PlaceLeft(int width, int mode, int monitor);
// The same rule vertically.
int PlaceTop(int height, int mode, int monitor);

} // namespace screenplacement
