#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8; widths count characters, not bytes.
namespace qarmo {

std::string trimmed(std::string_view text);
std::string trimmedRight(std::string_view text);
/// ASCII letters only: for names of columns, keys and procedures.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
int characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, int count);
std::string replaced(std::string_view text, std::string_view old, std::string_view replacement);
/// The numbers between the separators, or none when any part is not a plain number.
std::vector<int> splitNumbers(std::string_view text, std::string_view separators);
/// A caption as it is read: "&Insert" is "Insert", "Cash && Bank" is "Cash & Bank".
std::string withoutMnemonic(std::string_view caption);

} // namespace qarmo
