#pragma once

// Where a window goes on a monitor. The mode is 0 for the left (top) edge, 2 for flush right
// (bottom) and anything else, 1 among them, for centred. A window larger than the monitor is
// put at the monitor's left (top) edge. The monitor number is that of MonitorLeft and its
// kin (platform/Screens.h): out of range means the monitor of the active window.
enum PlacementMode { PlaceAtStart = 0, PlaceCentred = 1, PlaceAtEnd = 2 };

// The position of something `size` long within the span [start, start + extent).
int PlaceInSpan(int start, int extent, int size, int mode);

int PlaceLeft(int width, int mode, int monitor);
int PlaceTop(int height, int mode, int monitor);
