#pragma once

#include <QString>

// The send timer paces the dialogues with the module: one step per tick.

// The submenu's caption at start, from the stored interval: "タイマー = 50 msec".
QString sendTimerCaptionAtStart(int intervalMs);

// The submenu's caption after an interval item was chosen: "送信タイマー = 100 msec".
QString sendTimerCaptionChosen(const QString& itemCaption);
