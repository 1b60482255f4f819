// SPDX-License-Identifier: MIT
#include "vcl/contrast.h"

#include <algorithm>
#include <array>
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

QColor searchContrastingColor(const QColor &background, const QColor &towards, double ratio)
{
    if (contrastRatio(background, towards) < ratio)
        return towards;
    // The contrast grows along the way (for grey and other colours whose
    // channels all move the same way): halve the interval where it is reached.
    double low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (contrastRatio(background, mixed(background, towards, middle)) < ratio ? low : high) = middle;
    }
    return mixed(background, towards, high);
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor contrastingColor(const QColor &background, const QColor &towards, double ratio)
{
    // A window asks the same few questions for each of its controls as it
    // paints them: the answers kept.
    struct Answer {
        QRgb background = 0, towards = 0;
        double ratio = 0;
        QColor color;
    };
    thread_local std::array<Answer, 8> answers;
    thread_local std::size_t next = 0;
    for (const Answer &answer : answers)
        if (answer.color.isValid() && answer.background == background.rgba() && answer.towards == towards.rgba()
            && answer.ratio == ratio)
            return answer.color;
    Answer &answer = answers[next++ % answers.size()];
    answer = {background.rgba(), towards.rgba(), ratio, searchContrastingColor(background, towards, ratio)};
    return answer.color;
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
    double low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (standsOut(mixed(colour, towards, middle)) ? high : low) = middle;
    }
    return mixed(colour, towards, high);
}

} // namespace Vcl
