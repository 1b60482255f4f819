// SPDX-License-Identifier: MIT
#pragma once

#include <type_traits>

namespace Vcl {

// A data member that reads and writes through its owner's accessors, so that
// `CheckBox1->Checked = false` and `if (CheckBox1->Checked)` read as the
// class library's properties do. A property without a setter is read-only.
template <typename Owner, typename T, auto Get, auto Set = nullptr>
class Property
{
public:
    explicit Property(Owner *owner) : owner_(owner) {}
    Property(const Property &) = delete;

    operator T() const { return (owner_->*Get)(); }

    // Laid out by hand: clang-format 14 cannot lay out a requires clause.
    // clang-format off
    Property &operator=(const T &value)
        requires(!std::is_null_pointer_v<decltype(Set)>)
    // clang-format on
    {
        (owner_->*Set)(value);
        return *this;
    }

private:
    Owner *const owner_;
};

} // namespace Vcl
