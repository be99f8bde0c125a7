/*
 * Reads a number by copying its sign, digits, point and exponent into an ASCII string for strtod.
 * It rounds with its own halves-to-even rule, so the result does not hang on the floating-point
 * rounding mode; leadingWholeNumber chains the two and then clamps.
 */
#include "platform/leadingnumber.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isIgnored(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

double leadingNumber(QStringView text)
{
    // Gather the characters that matter, dropping the ignored ones, and stop
    // at the first character that cannot continue the number.
    std::string number;
    // Each character either moves the number on through these stages or ends it. For " 1 2.5e-3x"
    // the blanks are skipped, "12.5" is kept, the e and - wait for the 3, and x stops it:
    // "12.5e-3", 0.0125.
    enum class Stage { Sign, Whole, Fraction, ExponentSign, ExponentDigits } stage = Stage::Sign;
    bool mantissaDigits = false;
    char exponentSign = '\0'; // a sign after the "e", kept until a digit confirms it

    for (const QChar c : text) {
        if (isIgnored(c))
            continue;
        // A character outside ASCII becomes '\0', which no branch accepts, so it ends the number.
        const char ch = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\0';
        if (stage == Stage::Sign && (ch == '+' || ch == '-')) {
            number += ch;
            stage = Stage::Whole;
            continue;
        }
        // With no sign, the same character is tested next as a digit or a point; a second sign, as
        // in "+-5", ends the number before any digit, giving 0.
        if (stage == Stage::Sign)
            stage = Stage::Whole;
        if ((stage == Stage::Whole || stage == Stage::Fraction) && isDigit(c)) {
            number += ch;
            mantissaDigits = true;
            continue;
        }
        if (stage == Stage::Whole && ch == '.') {
            number += ch;
            stage = Stage::Fraction;
            continue;
        }
        if ((stage == Stage::Whole || stage == Stage::Fraction) && mantissaDigits
            && (ch == 'e' || ch == 'E')) {
            stage = Stage::ExponentSign;
            continue;
        }
        if (stage == Stage::ExponentSign && (ch == '+' || ch == '-')) {
            exponentSign = ch;
            stage = Stage::ExponentDigits;
            continue;
        }
        if ((stage == Stage::ExponentSign || stage == Stage::ExponentDigits) && isDigit(c)) {
            // The e, and its sign if any, are written only when the first exponent digit comes, so
            // "3e" and "3e-" read as 3; later digits just follow.
            if (stage == Stage::ExponentSign || exponentSign != '\0') {
                number += 'e';
                if (exponentSign != '\0')
                    number += exponentSign;
                exponentSign = '\0';
            }
            number += ch;
            stage = Stage::ExponentDigits;
            continue;
        }
        break;
    }
    if (!mantissaDigits)
        return 0.0;
    const double value = std::strtod(number.c_str(), nullptr);
    // A huge exponent gives infinity, which roundHalfEven clamps.
    return std::isnan(value) ? 0.0 : value;
}

qint64 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<qint64>::min());
    constexpr double high = 9.2233720368547748e18; // first double above qint64's range
    if (value <= low)
        return std::numeric_limits<qint64>::min();
    if (value >= high)
        return std::numeric_limits<qint64>::max();
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; do not rely on that.
    const double down = std::floor(value);
    const double fraction = value - down;
    double result = down;
    // 2.5: down 2, even, stays 2; 3.5 gives 4; -2.5: down -3, odd, so -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        result = down + 1.0;
    return static_cast<qint64>(result);
}

qint64 leadingWholeNumber(QStringView text, qint64 low, qint64 high)
{
    // std::clamp requires low <= high.
    return std::clamp(roundHalfEven(leadingNumber(text)), low, high);
}
