// SPDX-License-Identifier: MIT
#pragma once

namespace Vcl {

class Exception;

// The error box: the exception's message, with a full stop unless it ends
// with a character sorting at or before one, under the application's title,
// with a stop icon and OK. Before Qt has started, the message goes
// to the standard error stream instead.
void showErrorBox(const Exception &exception);

// What the error box allows beside its title's text for the rest of the
// window system's title bar, which no part of Qt measures: the icon, three
// buttons of 24 pixels and the edges.
inline constexpr int errorBoxTitleBarExtras = 3 * 24 + 16;

} // namespace Vcl
