// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace Vcl {

class TForm;

// A form description compiled into the program (a Qt Designer form run
// through uic at build time), registered under the name of its form class
// in capitals, as the class library names its form resources ("TCALC").
// Each description is a static object of the program, so registering one
// allocates nothing and cannot fail.
class TFormDescription
{
public:
    using Build = void (*)(TForm *form);

    TFormDescription(std::string_view name, Build build) noexcept;
    TFormDescription(const TFormDescription &) = delete;

    // The description registered under this name, or none. A program holds
    // one description of each name: vcl_add_form refuses a second when it
    // links.
    static const TFormDescription *find(std::string_view name) noexcept;

    const std::string_view name;
    const Build build; // makes the described controls inside the form

private:
    const TFormDescription *const next_;
};

} // namespace Vcl
