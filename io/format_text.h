#pragma once
// The template a formatted statement is given. A template written in the program is checked when
// the program is compiled, so a malformed one fails the build; one built while the program runs
// is named as such with runtime_template and is checked when it is first used.
#include <string_view>

#include "io/format_syntax.h"

namespace dv {

// Nothing for a well-formed template. For a malformed one the compiler meets the report, which is
// no constant expression: the build fails here, with the template and its fault.
constexpr void refuse_malformed(std::string_view text, template_fault fault) {
    if (fault.what) malformed_template(text, fault);
}

class fmt_text {
public:
    consteval fmt_text(const char* text) : fmt_text(std::string_view(text)) {}
    consteval fmt_text(std::string_view text) : text_(text) { refuse_malformed(text, check_template(text)); }

    constexpr std::string_view text() const { return text_; }

private:
    struct unchecked {};
    constexpr fmt_text(std::string_view text, unchecked) : text_(text) {}
    friend fmt_text runtime_template(std::string_view text);

    std::string_view text_;
};

// A template built at run time; its text must outlive the statement.
inline fmt_text runtime_template(std::string_view text) { return fmt_text(text, fmt_text::unchecked{}); }

}  // namespace dv
