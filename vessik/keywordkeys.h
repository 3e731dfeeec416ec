#pragma once

#include <core/basic/keywordhelpkeys.h>

#include <functional>

class QKeyEvent;

// Where the main window's parts hand a key that may ask for keyword help: the key is accepted
// when it does, and left alone otherwise.
using KeywordKeys = std::function<void(KeywordKeyPlace, QKeyEvent*)>;
