// Fuzzes the services that read what the user types: number from text, the 16-bit conversion,
// colour from parts, the "00" pattern, the first characters of a text and the date patterns.
// Each input is read as text and as raw numbers; any broken property aborts.
#include "runtime/text.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace morvanta;

namespace {

// Aborts by itself instead of using assert, so the checks also hold in builds with NDEBUG.
void require(bool property) {
    if (!property)
        std::abort();
}

// Bytes past the end of the input stay zero: an int32_t at offset 2 of a 3-byte input takes one
// byte from it. memcpy also allows offsets that are not aligned for T.
template <typename T> T read(const uint8_t *data, size_t size, size_t offset) {
    T value{};
    if (offset < size)
        std::memcpy(&value, data + offset, std::min(sizeof(T), size - offset));
    return value;
}

// The conversion must saturate at both ends and turn NaN into 0. Between them, a tolerance of one
// half accepts either neighbour of a tie: 2.5 may become 2 or 3.
void checkConversion(double value) {
    const int whole = toInt16(value);
    if (std::isnan(value))
        require(whole == 0);
    else if (value >= 32767.5)
        require(whole == 32767);
    else if (value <= -32768.5)
        require(whole == -32768);
    else
        require(std::fabs(whole - value) <= 0.5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const double number = leadingNumber(text);
    require(!std::isnan(number));
    checkConversion(number);
    // The same bytes as a raw double also reach NaN and the infinities.
    checkConversion(read<double>(data, size, 0));

    const int red = toInt16(leadingNumber(text.section(u',', 0, 0)));
    const int green = read<int16_t>(data, size, 0);
    // Wider than 16 bits, so rgb must clamp far larger values too: 100000 gives 255 and -5 gives
    // 0.
    const int blue = read<int32_t>(data, size, 2);
    const QColor colour = rgb(red, green, blue);
    require(colour.isValid() && colour.alpha() == 255);
    require(colour.red() == std::clamp(red, 0, 255));
    require(colour.blue() == std::clamp(blue, 0, 255));

    const QString formatted = formatNumber(text, QStringLiteral("00"));
    require(formatted.isEmpty() == text.isEmpty());
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString trimmed = text.trimmed();
    // Fewer than 9 digits keeps toInt from overflowing, and up to 99 the result has exactly two
    // characters: "7" and "007" both give "07".
    if (digits.match(trimmed).hasMatch() && trimmed.size() < 9 && trimmed.toInt() <= 99) {
        require(formatted.size() == 2);
        require(formatted.toInt() == trimmed.toInt());
    }
    const int small = read<uint8_t>(data, size, 0) % 100;
    require(formatNumber(QString::number(small), QStringLiteral("00")).size() == 2);

    require(charactersFrom(text, 1, 5).size() <= 5);

    const QDate date = QDate::fromJulianDay(read<uint32_t>(data, size, 0) % 5000000);
    const QLocale locale(QLocale::Chinese, QLocale::China);
    const QString day = formatDate(date, QStringLiteral("yyyy年mm月dd日"), locale);
    require(date.isValid() ? day.endsWith(u'日') : true);
    formatDate(date, QStringLiteral("星期：dddd"), locale);
    // Here the input itself is the pattern; the result is not checked, so only a crash or a
    // sanitizer report would fail.
    formatDate(date, text, locale);
    return 0;
}
