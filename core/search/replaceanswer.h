#pragma once

// The user's answer for one occurrence while replacing with confirmation.
enum class ReplaceAnswer {
    Replace,
    Skip,
    // This occurrence and every later one, without asking again.
    ReplaceAll,
    // Stops the run; the replacements already made stay.
    Cancel,
};
