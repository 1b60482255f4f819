// SPDX-License-Identifier: MIT
#include "vcl/contrast.h"

#include <algorithm>
#include <cmath>

namespace Vcl {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](float a, float b) { return a + (b - a) * static_cast<float>(share); };
    const QColor a = from.toRgb(), b = to.toRgb();
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor standingOut(const QColor &colour, const QColor &towards, std::initializer_list<QColor> backgrounds, double ratio)
{
    const auto standsOut = [&](const QColor &candidate) {
        return std::all_of(backgrounds.begin(), backgrounds.end(),
                           [&](const QColor &background) { return contrastRatio(candidate, background) >= ratio; });
    };
    if (standsOut(colour))
        return colour;
    if (!standsOut(towards))
        return towards;
    // The contrast grows along the way (for grey and other colours whose
    // channels all move the same way): halve the interval where it is reached.
    double low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (standsOut(mixed(colour, towards, middle)) ? high : low) = middle;
    }
    return mixed(colour, towards, high);
}

} // namespace Vcl
