/*
 * Turns values into text by patterns, standard formats and pictures. FormatList copies plain text
 * and hands each placeholder to Fill, which picks the argument, lets FormatValue write it and pads
 * the result. Most number formats meet in Draw: ToDecimal gives the digits, a Picture says how
 * many to show, and Round works on the digits as text. Nothing is shared between calls.
 */
#include "base/Format.h"

#include "base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace marnavo {
namespace {

// A number as decimal digits, so that rounding sees 2.675 and not the binary value just below it.
struct Decimal {
    // The sign stands apart from the digits. Either part may be empty: 0.05 has no whole digits.
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// How Draw lays out a number. The picture "#,0.0#" gives one whole digit at least, one to two
// fraction digits, and grouping.
struct Picture {
    int wholeDigits = 1;
    int leastFractionDigits = 0;
    int mostFractionDigits = 0;
    bool grouped = false;
};

Decimal ToDecimal(const Any& value) {
    // The sign is cut from the text instead of negating the number, which would overflow for the
    // smallest 64-bit integer.
    if (const auto integer = value.Get<std::int64_t>())
        return {*integer < 0, std::to_string(*integer).substr(*integer < 0)};

    const double real = value.As<double>();
    // Digits after the point in scientific notation, so 7 significant digits for a float and 15
    // for other reals.
    const int precision = value.kind() == Any::Kind::float32 ? 6 : 14;
    const auto sides = Split(fmt::format("{:.{}e}", std::abs(real), precision), "e");
    std::string digits = Replace(sides[0], ".", "");
    // The number of digits before the decimal point: 2.675 has exponent 0 and so 1, giving "2" and
    // "675" followed by zeros.
    const int point = ParseInt(sides[1]).value() + 1;
    // For 0.05 the exponent is -2 and `point` is -1, so one zero goes before the digits:
    // "0500...".
    if (point <= 0)
        return {real < 0, "", std::string(-point, '0') + digits};
    // A large number may have more whole digits than were kept, and zeros fill the gap.
    digits.resize(std::max<std::size_t>(digits.size(), point), '0');
    return {real < 0, digits.substr(0, point), digits.substr(point)};
}

// Halves go away from zero.
void Round(Decimal& number, std::size_t places) {
    // Only the first dropped digit decides. For 2.675 at two places it is the 5, so "67" becomes
    // "68".
    bool carry = number.fraction.size() > places && number.fraction[places] >= '5';
    number.fraction.resize(places, '0');
    for (std::string* part : {&number.fraction, &number.whole})
        for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
            // A 9 turns to 0 and passes the carry to the left, from the fraction into the whole
            // part.
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    // The carry ran past every digit: 9.99 at one place becomes "0.0" and needs the 1 in front to
    // be 10.0.
    if (carry)
        number.whole.insert(0, "1");
}

std::string Draw(Decimal number, const Picture& picture) {
    auto& [negative, whole, fraction] = number;
    Round(number, picture.mostFractionDigits);
    // Asked after rounding, so that -0.001 at two places gives "0.00" without a sign.
    const bool zero = (whole + fraction).find_first_not_of('0') == std::string::npos;

    // Clears the part entirely if it holds only zeros. With no whole digits required, 0.5 is then
    // drawn as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max(0, picture.wholeDigits - CountOf(whole)), '0');
    // Goes from right to left, so that a comma put in does not shift the places still to come:
    // "1234567", "1234,567", "1,234,567".
    for (int position = CountOf(whole) - 3; picture.grouped && position > 0; position -= 3)
        whole.insert(position, ",");
    while (CountOf(fraction) > picture.leastFractionDigits && fraction.back() == '0')
        fraction.pop_back();
    return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::string FormatStandard(const Any& value, char letter, std::optional<int> digits) {
    const int places = digits.value_or(2);
    switch (std::tolower(letter)) {
    case 'n': return Draw(ToDecimal(value), {1, places, places, true});
    case 'f': return Draw(ToDecimal(value), {1, places, places});
    // Here the digits are the least width, not decimal places: "D3" writes 5 as "005".
    case 'd': return Draw(ToDecimal(value), {std::max(1, digits.value_or(1))});
    case 'g': return value.ToString();
    case 'x': {
        const std::string hex = fmt::format("{:0{}x}", value.As<std::int64_t>(), digits.value_or(1));
        return letter == 'X' ? ToUpper(hex) : hex;
    }
    default: throw FormatError(fmt::format("Unknown number format '{}'", letter));
    }
}

std::string FormatPicture(const Any& value, std::string_view format) {
    const std::size_t first = format.find_first_of("#0.");
    const std::size_t last = format.find_last_of("#0");
    // Without a digit place the format is plain text, and the number does not appear.
    if (first == std::string_view::npos || last == std::string_view::npos)
        return std::string(format);

    const auto sides = Split(format.substr(first, last + 1 - first), ".");
    const std::string whole = Replace(sides[0], ",", "");
    const std::string fraction = sides.size() > 1 ? sides[1] : "";
    // Counts from the first 0 to the end, so "#00" asks for two digits and "##" for none.
    const Picture picture{.wholeDigits = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size())),
                          .leastFractionDigits = static_cast<int>(fraction.rfind('0') + 1),
                          .mostFractionDigits = CountOf(fraction),
                          .grouped = whole != sides[0]};
    return fmt::format("{}{}{}", format.substr(0, first), Draw(ToDecimal(value), picture), format.substr(last + 1));
}

// `placeholder` is what stands between the braces: index[,width][:format]
std::string Fill(std::string_view placeholder, std::span<const Any> arguments) {
    constexpr int widest = 1000;
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const auto head = Split(placeholder.substr(0, colon), ",");
    // An unreadable index becomes -1 and an unreadable width becomes `widest`, both of which the
    // check below refuses.
    const int index = ParseInt(head[0]).value_or(-1);
    const int width = head.size() > 1 ? ParseInt(head[1]).value_or(widest) : 0;
    if (index < 0 || index >= CountOf(arguments) || width <= -widest || width >= widest)
        throw FormatError(fmt::format("The placeholder {{{}}} fits no argument", placeholder));

    const std::string text = FormatValue(arguments[index], placeholder.substr(std::min(colon + 1, placeholder.size())));
    // Width counts UTF-16 units, not bytes, so "é" is one wide. Text longer than the width is left
    // whole.
    const std::string padding(std::max(0, std::abs(width) - Utf16Length(text)), ' ');
    return width < 0 ? text + padding : padding + text;
}

std::string FormatSignificant(double number, int digits) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart, so that negative zero has no sign either.
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const Any> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            text += pattern[++at];
        } else {
            // The first closing brace ends the placeholder, so a format cannot contain one.
            const std::size_t close = pattern.find('}', at);
            if (character == '}' || close == std::string_view::npos)
                throw FormatError("Unbalanced brace in a format pattern");
            text += Fill(pattern.substr(at + 1, close - at - 1), arguments);
            // The loop's own step then moves past the closing brace.
            at = close;
        }
    }
    return text;
}

std::string FormatValue(const Any& value, std::string_view format) {
    if (format.empty() || !value.isNumber() || !std::isfinite(value.As<double>()))
        return value.ToString();
    const std::string_view digits = format.substr(1);
    // A letter with at most two digits is a standard format, such as "n0"; anything else is read
    // as a picture.
    if (std::isalpha(static_cast<unsigned char>(format[0])) && digits.size() <= 2 &&
        digits.find_first_not_of("0123456789") == std::string_view::npos)
        return FormatStandard(value, format[0], ParseInt(digits));
    return FormatPicture(value, format);
}

std::string FormatReal(float number) {
    // With 15 digits, 0.1f would show as 0.100000001490116; with 7 it is 0.1.
    return FormatSignificant(number, 7);
}

std::string FormatReal(double number) {
    return FormatSignificant(number, 15);
}

std::string FormatSpan(Seconds span) {
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    // Rounding to whole ticks comes before the split, so that 59.99999999 seconds become
    // "00:01:00" and not a minute field with 60 seconds.
    const auto ticks = Truncate<std::int64_t>(std::round(std::abs(span.count()) * ticksPerSecond));
    const std::int64_t seconds = ticks / ticksPerSecond;

    std::string text = span < 0s ? "-" : "";
    if (seconds >= 86400)
        text += fmt::format("{}.", seconds / 86400);
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (ticks % ticksPerSecond != 0)
        text += fmt::format(".{:07}", ticks % ticksPerSecond);
    return text;
}

} // namespace marnavo
