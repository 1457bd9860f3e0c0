// HighlightRow: which row of a list box shows the selection highlight, read from a picture of the
// box's inside, whatever the toolkit's colours.
#pragma once

#include <vector>

// pixels: 32-bit pixels, lines bytesPerLine apart, of an area width x height whose entries are
// itemHeight pixels tall from its top. The lines of which most pixels differ from the picture's
// most common colour (the background) form the highlight; the row holds their middle line.
// -1 when no line is highlighted.
int HighlightRow(const std::vector<char>& pixels, int bytesPerLine, int width, int height, int itemHeight);
