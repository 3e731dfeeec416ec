#pragma once

// What the user sends to stop the module: BREAK is ETX alone, RESET is "RESET" and the line end.
// Either ends a listing or transfer under way on our side too.
enum class ModuleInterrupt { Break, Reset };
