// SPDX-License-Identifier: MIT
#include "vcl/form_description.h"

namespace Vcl {

namespace {
const TFormDescription *registered = nullptr;
} // namespace

TFormDescription::TFormDescription(std::string_view name, Build build) noexcept
    : name(name), build(build), next_(registered)
{
    registered = this;
}

const TFormDescription *TFormDescription::find(std::string_view name) noexcept
{
    for (const TFormDescription *description = registered; description; description = description->next_)
        if (description->name == name)
            return description;
    return nullptr;
}

} // namespace Vcl
