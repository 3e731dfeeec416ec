#pragma once

#include <QString>

// The id the system knows the user by, as text fit for a file name. Names made with it (the
// program-to-program link's sockets) are one user's own: another user's programs neither find
// nor answer them.
QString userId();
