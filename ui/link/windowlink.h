#pragma once

#include <ui/link/programlink.h>

class QWidget;

// A minimized window back to its normal size; any other stays as it is.
void restoreMinimized(QWidget& window);
// The window in front of the others, with the focus.
void bringToFront(QWidget& window);

// Lets the other program find this window by its class and ask it to restore, come to the
// front, report whether it is minimized, or move to a rectangle. Further requests (the viewer's
// search text, closing) come through extra, which answers nothing handled when empty.
ProgramLinkServer* answerWindowRequests(QWidget* window, const QString& windowClass,
                                        ProgramLinkServer::Handler extra = {});
