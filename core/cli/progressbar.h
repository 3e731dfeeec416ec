#pragma once

#include <QString>

// The transfer's progress on a terminal: a bar of `width` cells filled in proportion to the line
// being sent, then the progress text ("[#######.......]  12 / 40"). A count of 0 shows an empty
// bar; a line beyond the count a full one.
QString progressBar(int line, int lineCount, int width);
