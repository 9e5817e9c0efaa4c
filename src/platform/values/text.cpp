/*
 * Trims, recases, counts, cuts, splits and rewrites texts, returning new values and keeping
 * nothing between calls. Counting and cutting share one test for the byte that starts a UTF-8
 * character, and both case changes share one letter shift.
 */
#include "platform/values/text.h"

#include <algorithm>
#include <charconv>

namespace qarmo {
namespace {

bool startsCharacter(char byte) {
    // Later bytes of a UTF-8 character have the top bits 10: of é, bytes C3 A9, only C3 counts.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::string withLettersMoved(std::string_view text, char from, char to) {
    std::string result{text};
    for (char& c : result)
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    return result;
}

} // namespace

std::string trimmedRight(std::string_view text) {
    // In a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return std::string{text.substr(0, text.find_last_not_of(' ') + 1)};
}

std::string trimmed(std::string_view text) {
    return trimmedRight(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string upper(std::string_view text) {
    return withLettersMoved(text, 'a', 'A');
}

std::string lower(std::string_view text) {
    return withLettersMoved(text, 'A', 'a');
}

int characterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string firstCharacters(std::string_view text, int count) {
    // The count falls only where a character starts, so none is split: 2 of "añb" stops at b and
    // gives "añ".
    const auto end = std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- == 0; });
    return {text.begin(), end};
}

std::string replaced(std::string_view text, std::string_view old, std::string_view replacement) {
    std::string result{text};
    for (auto at = result.find(old); at != std::string::npos; at = result.find(old, at + replacement.size()))
        result.replace(at, old.size(), replacement);
    return result;
}

std::vector<int> splitNumbers(std::string_view text, std::string_view separators) {
    std::vector<int> numbers;
    while (true) {
        const auto part = text.substr(0, text.find_first_of(separators));
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // Parsing stops at the first byte that is no digit, so "12a" misses the end; an empty
        // part, as behind the last comma of "1,2,", is an error.
        if (error != std::errc{} || end != part.data() + part.size() || part.starts_with('-'))
            return {};
        numbers.push_back(number);
        if (part.size() == text.size())
            return numbers;
        text.remove_prefix(part.size() + 1);
    }
}

std::string withoutMnemonic(std::string_view caption) {
    std::string result;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        // The character behind the mark is taken unseen, so "&&" gives one "&"; a mark at the very
        // end stays.
        if (caption[at] == '&' && at + 1 < caption.size())
            ++at;
        result += caption[at];
    }
    return result;
}

} // namespace qarmo
