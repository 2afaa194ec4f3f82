/*
 * Pins down the text, number, colour, date and time conversions in table form. Each check is a
 * pair: the _data function fills rows of input and expected result, and the function of the same
 * name fetches one row and makes the comparison. The conversions are called directly, without a
 * window. Bad input has a defined result throughout: numbers saturate or become 0, colour parts
 * are held in range, and text that cannot be formatted comes back unchanged.
 */
#include "runtime/text.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace morvanta;

class TextTest : public QObject {
    Q_OBJECT
private slots:
    void numberFromText_data();
    void numberFromText();
    void wholeNumber_data();
    void wholeNumber();
    void penWidthFromText_data();
    void penWidthFromText();
    void colourFromParts_data();
    void colourFromParts();
    void dateLayout_data();
    void dateLayout();
    void zeroPattern_data();
    void zeroPattern();
    void firstCharacters_data();
    void firstCharacters();
    void timeOfDay_data();
    void timeOfDay();
};

void TextTest::numberFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    // A number too large for a double reads as infinity with its sign, which toInt16 can then
    // saturate.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("plain") << "10" << 10.0;
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("leading blank") << " 7" << 7.0;
    QTest::newRow("leading tab and blanks") << "\t  7" << 7.0;
    QTest::newRow("blanks, sign, trailing letter") << "  -7x" << -7.0;
    QTest::newRow("explicit plus") << "+3" << 3.0;
    QTest::newRow("decimal") << "2.5" << 2.5;
    QTest::newRow("negative decimal") << "-2.5" << -2.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1e9" << 1e9;
    // D marks an exponent just as E does: 2D3 is 2 times 1000.
    QTest::newRow("exponent written D") << "2D3" << 2000.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    // Without digits after it the e is ordinary trailing text, so the number ends before it and
    // the 3 still counts.
    QTest::newRow("exponent without digits is not one") << "3e" << 3.0;
    QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
    QTest::newRow("overflow") << "1e999" << inf;
    QTest::newRow("negative overflow") << "-1e999" << -inf;
    QTest::newRow("underflow") << "1e-999" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("only blanks") << "   " << 0.0;
    QTest::newRow("words") << "abc" << 0.0;
    // Reading stops at the x, which leaves the leading 0; no hexadecimal is understood.
    QTest::newRow("hex prefix reads the zero") << "0x10" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("nan is words") << "nan" << 0.0;
    QTest::newRow("inf is words") << "inf" << 0.0;
    // As an input method types them in full-width mode.
    QTest::newRow("full-width digits") << "１２" << 12.0;
    // The full-width sign, digits and point stand for their ASCII forms, but the ideographic full
    // stop three rows below does not count as a point.
    QTest::newRow("full-width minus and full stop") << "－２．５" << -2.5;
    QTest::newRow("full-width and ASCII mixed") << "1０" << 10.0;
    QTest::newRow("full-width digits then letters") << "３ｘ" << 3.0;
    QTest::newRow("ideographic full stop ends the number") << "２。５" << 2.0;
    // Blanks are skipped only in front of the number, so this is 1 and not 12.
    QTest::newRow("blank inside stops the number") << "1 2" << 1.0;
    // 400 nines come close to 1e400, beyond the largest double of about 1.8e308, so plain digits
    // can overflow without an exponent.
    QTest::newRow("long run of digits") << QString(400, '9') << inf;
}

void TextTest::numberFromText() {
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE allows doubles a small relative tolerance, which vanishes at 0: the rows expecting
    // 0 must be met exactly.
    QCOMPARE(leadingNumber(text), number);
}

void TextTest::wholeNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    const double inf = std::numeric_limits<double>::infinity();
    // Halves go to the even neighbour, so 2.5 and 3.5 part ways to 2 and 4. Adding 0.5 and
    // truncating would give 3 for the first.
    QTest::newRow("2.5 to even 2") << 2.5 << 2;
    QTest::newRow("3.5 to even 4") << 3.5 << 4;
    QTest::newRow("-2.5 to even -2") << -2.5 << -2;
    QTest::newRow("-3.5 to even -4") << -3.5 << -4;
    QTest::newRow("0.5 to 0") << 0.5 << 0;
    QTest::newRow("2.6 up") << 2.6 << 3;
    QTest::newRow("2.4 down") << 2.4 << 2;
    QTest::newRow("-0.4 to 0") << -0.4 << 0;
    QTest::newRow("largest") << 32767.0 << 32767;
    // The even neighbour is 32768, one above the range, so the limit has to hold for the rounded
    // value too.
    QTest::newRow("32767.5 would round past the top") << 32767.5 << 32767;
    QTest::newRow("smallest") << -32768.0 << -32768;
    // Here the even neighbour is -32768 itself, which still fits.
    QTest::newRow("-32768.5 to even -32768") << -32768.5 << -32768;
    // In C++, casting a double to an integer type that cannot hold it is undefined, so values like
    // this must be limited before the cast.
    QTest::newRow("1e9 saturates") << 1e9 << 32767;
    QTest::newRow("-1e9 saturates") << -1e9 << -32768;
    QTest::newRow("infinity saturates") << inf << 32767;
    QTest::newRow("-infinity saturates") << -inf << -32768;
    // NaN compares false with both limits, so limiting alone would not catch it; it needs a result
    // of its own.
    QTest::newRow("nan is 0") << std::nan("") << 0;
}

void TextTest::wholeNumber() {
    QFETCH(double, value);
    QFETCH(int, whole);
    QCOMPARE(int(toInt16(value)), whole);
}

// The two services together, as the pen boxes use them.
void TextTest::penWidthFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("12abc") << "12abc" << 12;
    QTest::newRow("2.5") << "2.5" << 2;
    QTest::newRow("3.5") << "3.5" << 4;
    // The text reads as infinity, which then saturates: overflow passes through both steps and
    // still gives a usable 16-bit value.
    QTest::newRow("1e999") << "1e999" << 32767;
    QTest::newRow("-1e999") << "-1e999" << -32768;
    QTest::newRow("full-width 10") << "１０" << 10;
}

void TextTest::penWidthFromText() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QCOMPARE(int(toInt16(leadingNumber(text))), width);
}

void TextTest::colourFromParts_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("cyan") << 0 << 255 << 255 << QColor(0, 255, 255);
    QTest::newRow("pure blue") << 0 << 0 << 255 << QColor(0, 0, 255);
    QTest::newRow("pure red") << 255 << 0 << 0 << QColor(255, 0, 0);
    QTest::newRow("pink") << 255 << 192 << 255 << QColor(255, 192, 255);
    // Each part is held to 0..255 by itself. QColor given 300 directly would be an invalid colour
    // instead of full red.
    QTest::newRow("red above range held at 255") << 300 << 0 << 0 << QColor(255, 0, 0);
    QTest::newRow("green below range held at 0") << 10 << -20 << 0 << QColor(10, 0, 0);
    // 32767 is the value toInt16 saturates to, so a huge number typed for blue still ends as 255.
    QTest::newRow("saturated blue") << 0 << 0 << 32767 << QColor(0, 0, 255);
    QTest::newRow("all below range") << -32768 << -1 << -5 << QColor(0, 0, 0);
}

void TextTest::colourFromParts() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QColor, colour);
    QCOMPARE(rgb(red, green, blue), colour);
}

void TextTest::dateLayout_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // Both locales are fixed here, so the weekday names expected below do not depend on the
    // machine's settings.
    const QLocale zh(QLocale::Chinese, QLocale::China);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QDate dec16(2004, 12, 16);
    // In these patterns mm is the month, whereas Qt's own date formats write it MM. The pattern
    // cannot simply be handed to QDate::toString.
    QTest::newRow("date") << dec16 << "yyyy年mm月dd日" << zh << "2004年12月16日";
    QTest::newRow("one-digit month and day padded")
        << QDate(2026, 1, 5) << "yyyy年mm月dd日" << zh << "2026年01月05日";
    QTest::newRow("date does not depend on the language")
        << dec16 << "yyyy年mm月dd日" << en << "2004年12月16日";
    // yyyy pads with zeros: year 999 becomes 0999.
    QTest::newRow("year below 1000 keeps four digits")
        << QDate(999, 3, 4) << "yyyy年mm月dd日" << zh << "0999年03月04日";
    // dddd is the full weekday name and the only part of this pattern that follows the locale; the
    // text before it is copied as it stands.
    QTest::newRow("weekday in Chinese") << dec16 << "星期：dddd" << zh << "星期：星期四";
    QTest::newRow("weekday in English") << dec16 << "星期：dddd" << en << "星期：Thursday";
    QTest::newRow("Sunday in Chinese")
        << QDate(2026, 12, 13) << "星期：dddd" << zh << "星期：星期日";
    // Single letters do not pad, so January 5 is 1/5; yy keeps the last two digits of 2026 and ddd
    // is the short weekday name.
    QTest::newRow("short forms") << QDate(2026, 1, 5) << "yy/m/d ddd" << en << "26/1/5 Mon";
}

void TextTest::dateLayout() {
    QFETCH(QDate, date);
    QFETCH(QString, pattern);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(formatDate(date, pattern, locale), text);
}

void TextTest::zeroPattern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("7") << "7"
                       << "07";
    QTest::newRow("15") << "15"
                        << "15";
    QTest::newRow("123") << "123"
                         << "123";
    QTest::newRow("already two digits") << "07"
                                        << "07";
    QTest::newRow("0") << "0"
                       << "00";
    // Blanks around the number are dropped, unlike those in text that is kept as it is.
    QTest::newRow("blanks around") << " 5 "
                                   << "05";
    QTest::newRow("decimal rounds") << "7.6"
                                    << "08";
    // This rounding differs from toInt16, which takes 6.5 to the even 6.
    QTest::newRow("half rounds away from zero") << "6.5"
                                                << "07";
    // The sign comes on top of the two digits and does not use up one of them.
    QTest::newRow("sign kept") << "-3"
                               << "-03";
    // -0.2 rounds to zero, and the minus sign goes with it.
    QTest::newRow("small negative is zero") << "-0.2"
                                            << "00";
    QTest::newRow("exponent") << "1e1"
                              << "10";
    // An empty text must not turn into 00, so it is not treated as the number 0.
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("words kept") << "abc"
                                << "abc";
    // The whole text has to be a number here, while leadingNumber would take the 12 and ignore the
    // rest.
    QTest::newRow("number then words kept") << "12abc"
                                            << "12abc";
    QTest::newRow("a time kept") << "7:30"
                                 << "7:30";
    QTest::newRow("full-width digits") << "１５"
                                       << "15";
    QTest::newRow("one full-width digit") << "７"
                                          << "07";
    QTest::newRow("full-width zero and nine, the ends of the range") << "０９"
                                                                     << "09";
    QTest::newRow("full-width nineteen") << "１９"
                                         << "19";
    QTest::newRow("full-width fifty-nine") << "５９"
                                           << "59";
    // Conversion, rounding and sign together: the text reads as -2.6, rounds to -3 and is laid out
    // as -03.
    QTest::newRow("full-width minus and full stop") << "－２．６"
                                                    << "-03";
    // Text that is no number comes back with its full-width digits intact, so the conversion must
    // not touch the original.
    QTest::newRow("full-width digits then words kept") << "３０分"
                                                       << "３０分";
    // It has the form of a number but exceeds a double, so the text is returned in place of an
    // infinity.
    QTest::newRow("overflowing number kept") << "1e999"
                                             << "1e999";
}

void TextTest::zeroPattern() {
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(formatNumber(text, QStringLiteral("00")), formatted);
}

void TextTest::firstCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::newRow("time text") << "07:30:15"
                               << "07:30";
    QTest::newRow("shorter than five") << "7:3"
                                       << "7:3";
    QTest::newRow("empty") << ""
                           << "";
}

void TextTest::firstCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, first);
    // Positions count from 1: five characters from position 1 of 07:30:15 are 07:30. Counting from
    // 0 would give 7:30: with the first digit lost. A shorter text is returned whole, without
    // padding.
    QCOMPARE(charactersFrom(text, 1, 5), first);
}

void TextTest::timeOfDay_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("toNextMinute");
    QTest::newRow("before ten: two-digit hour") << QTime(7, 5, 9) << "07:05:09" << 51000;
    // 60000 - (9 * 1000 + 250) = 50750. The text drops the milliseconds without rounding.
    QTest::newRow("milliseconds count") << QTime(7, 5, 9, 250) << "07:05:09" << 50750;
    // On the minute itself the distance is a full 60000 and not 0, so the result ranges from 1 to
    // 60000.
    QTest::newRow("a minute's start") << QTime(15, 30, 0) << "15:30:00" << 60000;
    QTest::newRow("its last millisecond") << QTime(15, 30, 59, 999) << "15:30:59" << 1;
    QTest::newRow("midnight") << QTime(0, 0, 0) << "00:00:00" << 60000;
    // The next minute lies past midnight, and the distance is still just the rest of this one,
    // 500.
    QTest::newRow("the day's last second") << QTime(23, 59, 59, 500) << "23:59:59" << 500;
}

void TextTest::timeOfDay() {
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QFETCH(int, toNextMinute);
    QCOMPARE(timeText(time), text);
    QCOMPARE(msecsToNextMinute(time), toNextMinute);
}

// Runs without an application object, so the functions tested here must not come to need an event
// loop or a widget.
QTEST_APPLESS_MAIN(TextTest)
#include "test_text.moc"
