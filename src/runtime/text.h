#pragma once

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <cstdint>

namespace morvanta {

// The number written at the start of the text, after any leading blanks; 0 when the text does
// not begin with one. A sign, a decimal point and an exponent (E or D) are understood; full-width
// digits, minus and full stop count as the ASCII ones.
double leadingNumber(const QString &text);

// A double as a 16-bit signed whole number: to the nearest, a half going to the even neighbour.
// Out of range it saturates (and NaN gives 0) rather than failing, so no typed number can stop
// the program.
std::int16_t toInt16(double value);

// The colour of red, green and blue parts, each first held to 0…255.
QColor rgb(int red, int green, int blue);

// The characters of text from the 1-based position start, at most length of them.
QString charactersFrom(const QString &text, int start, int length);

// The time text: HH:MM:SS on the 24-hour clock, two digits to each field.
QString timeText(const QTime &time);

// Milliseconds from a time of day to the start of its next minute: 1 to 60000.
int msecsToNextMinute(const QTime &time);

// A date laid out by a pattern: yyyy, yy, mm, m, dd, d, ddd and dddd stand for the year, month,
// day and weekday (names in the given locale); every other character stands as written.
QString formatDate(const QDate &date, const QString &pattern, const QLocale &locale);

// Text laid out by a pattern of zeros ("00"): a plain number becomes a whole number with at least
// as many digits as the pattern has zeros (full-width digits, minus and full stop count as the
// ASCII ones). Text that is not a plain number is kept as it stands.
QString formatNumber(const QString &text, const QString &pattern);

} // namespace morvanta
