#pragma once

#include <QImage>

// The two pictures of the About box, drawn in code so that they are ours and need no files.

// A magnifying glass over a pixel grid: 70 x 59.
QImage AboutGridPicture();
// A small pixel-art icon on white, 70 x 70; the About box shows its white as transparent.
QImage AboutIconPicture();
