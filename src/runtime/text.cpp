/*
 * Reads numbers out of typed text and lays out times, dates and numbers as text. Number input
 * passes first through one conversion from full-width to ASCII signs; then leadingNumber takes
 * whatever prefix it can read, while formatNumber demands that the whole text be a number.
 * Unreadable input gives zero or comes back unchanged.
 */
#include "text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace morvanta {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
bool isDigit(QChar c) {
    // Narrower than QChar::isDigit, which accepts other scripts' digits: callers cast each
    // accepted character to char.
    return c >= u'0' && c <= u'9';
}

// Reads a decimal number in ASCII; overflow gives ±infinity and underflow ±0, never an error.
double parseAsciiNumber(const QByteArray &number) {
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok || std::isinf(value))
        return value;
    // Out of range: decide by the exponent's sign whether it was too large or too small.
    const bool negative = number.startsWith('-');
    const int e = number.indexOf('e');
    // "-1e-999" has a '-' after its e and ends as -0; "-1e999" has none and ends as -infinity.
    const bool tooSmall = e >= 0 && number.mid(e + 1).startsWith('-');
    const double magnitude = tooSmall ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

// Input methods in full-width mode type digits, the minus sign and the full stop as their
// full-width forms (０…９, －, ．); a number is read as if they were the ASCII ones.
QString withAsciiNumberSigns(const QString &text) {
    QString ascii = text;
    for (QChar &c : ascii) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            c = QChar(u'0' + (u - u'０'));
        else if (u == u'－')
            c = u'-';
        else if (u == u'．')
            c = u'.';
    }
    return ascii;
}

QString padded(const QString &digits, int width) {
    return digits.rightJustified(width, u'0');
}

} // namespace

double leadingNumber(const QString &typed) {
    const QString text = withAsciiNumberSigns(typed);
    const int n = int(text.size());
    int i = 0;
    while (i < n && isBlank(text[i]))
        ++i;

    QByteArray number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    bool anyDigit = false;
    for (; i < n && isDigit(text[i]); ++i, anyDigit = true)
        number += char(text[i].unicode());
    if (i < n && text[i] == u'.') {
        number += '.';
        for (++i; i < n && isDigit(text[i]); ++i, anyDigit = true)
            number += char(text[i].unicode());
    }
    // A lone sign or point holds no digit and reads as 0; "5." and ".5" both pass.
    if (!anyDigit)
        return 0.0;

    // An exponent counts only when at least one digit follows it.
    if (i < n && QStringLiteral("eEdD").contains(text[i])) {
        int k = i + 1;
        QByteArray exponent = "e";
        if (k < n && (text[k] == u'+' || text[k] == u'-'))
            exponent += char(text[k++].unicode());
        if (k < n && isDigit(text[k])) {
            for (; k < n && isDigit(text[k]); ++k)
                exponent += char(text[k].unicode());
            number += exponent;
        }
    }
    return parseAsciiNumber(number);
}

std::int16_t toInt16(double value) {
    if (std::isnan(value))
        return 0;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // 2.5 floors to the even 2 and stays; 3.5 floors to the odd 3 and becomes 4; -2.5 floors to
    // -3, whose fmod is -1, and becomes -2. For an infinity the fraction is NaN, both tests fail,
    // and the clamp below saturates it.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    const double lowest = std::numeric_limits<std::int16_t>::min();
    const double highest = std::numeric_limits<std::int16_t>::max();
    return std::int16_t(std::clamp(whole, lowest, highest));
}

QColor rgb(int red, int green, int blue) {
    const auto part = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(part(red), part(green), part(blue));
}

QString charactersFrom(const QString &text, int start, int length) {
    // A length of -1 would make mid() return the whole rest, so negative lengths become 0 and give
    // an empty string.
    return text.mid(std::max(start, 1) - 1, std::max(length, 0));
}

QString timeText(const QTime &time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

int msecsToNextMinute(const QTime &time) {
    // At 59.250 seconds this gives 750; exactly on the minute it gives 60000, not 0.
    return 60000 - (time.second() * 1000 + time.msec());
}

QString formatDate(const QDate &date, const QString &pattern, const QLocale &locale) {
    QString out;
    for (int i = 0; i < pattern.size();) {
        const QChar token = pattern[i].toLower();
        if (token != u'y' && token != u'm' && token != u'd') {
            out += pattern[i++];
            continue;
        }
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == token)
            ++run;
        i += run;
        if (token == u'y') {
            out += run >= 3 ? padded(QString::number(date.year()), 4)
                            : padded(QString::number(date.year() % 100), 2);
        } else if (token == u'm') {
            // Padding only widens: "m" gives 3 or 12, "mm" gives 03 or 12, and longer runs count
            // as "mm".
            out += padded(QString::number(date.month()), std::min(run, 2));
        } else if (run <= 2) {
            out += padded(QString::number(date.day()), run);
        } else {
            const auto form = run == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
            out += locale.dayName(date.dayOfWeek(), form);
        }
    }
    return out;
}

QString formatNumber(const QString &text, const QString &pattern) {
    static const QRegularExpression plainNumber(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = withAsciiNumberSigns(text).trimmed();
    if (!plainNumber.match(trimmed).hasMatch())
        return text;
    const double value = trimmed.toDouble();
    // "1e999" fits the pattern yet overflows, so it is returned as typed.
    if (!std::isfinite(value))
        return text;
    // Halves go away from zero here, as a formatted number is read by people.
    const double rounded = std::round(value);
    // The sign stays outside the padding: "-5" with "00" gives "-05". "-0.4" rounds to negative
    // zero, which is not below 0, so it gives "00" without a minus.
    const QString digits = padded(QString::number(std::fabs(rounded), 'f', 0), int(pattern.size()));
    return rounded < 0 ? u'-' + digits : digits;
}

} // namespace morvanta
