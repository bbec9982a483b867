#pragma once
// Small text rules shared by the data files, the term selection and the import.
#include <QString>

// Removes leading and trailing space characters only (tabs and other blanks stay).
QString TrimBlanks(const QString& text);

// Reads a number by the rules of the program's number locale (en_US: "." decimal point,
// "," grouping, blanks around it allowed). False when the text is not a finite number.
bool ReadLocaleNumber(const QString& text, double& value);

// Rounds to the nearest whole number, halves to the even one.
double RoundHalfEven(double value);

// A number text as a 16-bit signed integer: read by the locale's rules and rounded with
// halves to even. False when it is not a number or does not fit.
bool ReadInt16(const QString& text, int& value);

// A whole number of at most 16 bits: blanks, an optional sign and decimal digits only.
// False for the empty text, anything else, or a number outside -32768 to 32767.
bool ReadWholeNumber16(const QString& text, int& value);

// Multi-line values are stored with CR LF line breaks, as the data files hold them, while
// Qt's editors give and take "\n".
QString StoredLineBreaks(const QString& editorText);
QString EditorLineBreaks(const QString& storedText);
