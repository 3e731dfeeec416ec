#pragma once

#include <ui/link/programlink.h>

class QWidget;

// Lets the other program find this window by its class and ask it to restore, come to the
// front, report whether it is minimized, or move to a rectangle. Further requests (the viewer's
// search text, closing) come through extra, which answers nothing handled when empty.
ProgramLinkServer* answerWindowRequests(QWidget* window, const QString& windowClass,
                                        ProgramLinkServer::Handler extra = {});
