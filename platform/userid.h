#pragma once

#include <QString>

// The id the system knows the user by, as text fit for a file name. Names made with it (the
// program-to-program link's sockets) are one user's own: another user's programs neither find
// nor answer them.
QString userId();

// Where one of the user's programs keeps the socket or lock called name: in the folder the system
// keeps for the user's running programs, or in the temporary folder where it names none (the
// path is never relative). The name carries userId(), so in a folder all users share it is still
// the user's own.
QString userRuntimePath(const QString& name);
