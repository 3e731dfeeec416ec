#pragma once

#include <QStringList>

// The device words offered as keyword candidates, in their fixed order, each stored with its
// first character as written and the rest in lower case ("ABS" as "Abs", "I2CD" as "I2cd").
const QStringList& keywordList();

// The last 8 entries of keywordList, the newer device words ("Milisec", "Int24", "Lchr", "Mchr",
// "Txdm", "Rxdm", "Bcc", "Sum"): the workbench's highlighter knows them, the manual viewer's does
// not.
const QStringList& newerKeywordList();

// The stored form of a word: first character unchanged, the rest in lower case.
QString keywordStoredForm(const QString& word);
