// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <initializer_list>

namespace Vcl {

// Contrast between colours as the Web Content Accessibility Guidelines
// measure it: 1 for equal colours, 21 for black on white. Text needs 4.5,
// the borders of controls 3.
double contrastRatio(const QColor &a, const QColor &b);

// The colour on the way from `colour` to `towards` closest to `colour` that
// stands out from each of `backgrounds` by at least `ratio`, or `towards`
// itself where none does. `towards` lies beyond the backgrounds from
// `colour`: the scheme's text colour, say. From a background itself, it is
// the faintest line that shows on it.
QColor standingOut(const QColor &colour, const QColor &towards, std::initializer_list<QColor> backgrounds,
                   double ratio);

} // namespace Vcl
