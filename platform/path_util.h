#pragma once
// Small helpers on "/"-separated path strings.
//
// A directory is named without a trailing "/" (the root stays "/");
// WithTrailingSlash gives the form that prefix comparisons and the program's
// stored directory values use. JoinPath takes either form.

#include <string>
#include <string_view>

namespace velmora {

// a + "/" + b, without doubling a separator.
std::string JoinPath(std::string_view a, std::string_view b);
// Everything after the last "/".
std::string_view BaseName(std::string_view path);
// Everything before the last "/" (empty when there is none).
std::string_view DirName(std::string_view path);
// The path with a trailing "/"; unchanged when it has one.
std::string WithTrailingSlash(std::string_view path);
// The path without trailing "/"s; "/" (the root) stays as it is.
std::string WithoutTrailingSlash(std::string_view path);
// ASCII lower (upper) case of the text; other bytes stay as they are.
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace velmora
