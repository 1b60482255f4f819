// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QWidget;

namespace Vcl {

// Gives a control whose font the form description sets in the class
// library's standard font that font as the class library shows it:
// - the class library's standard font ("MS Sans Serif", which Windows has
//   and few other systems) becomes an installed substitute;
// - a size given in points becomes the pixel height it has at the class
//   library's design resolution, 96 dots per inch (8 points, 11 pixels), so
//   that text keeps its designed size in a layout fixed in pixels on a
//   system of any resolution.
// Asking Qt to substitute the family instead (QFont::insertSubstitution)
// would first have the font system look for fallbacks of the missing family,
// which costs about a seventh of the start-up.
void showDesignFont(QWidget *control);

// The same for each control of a built form, in one pass.
void showDesignFonts(QWidget *form);

// Registers the fonts the program carries among its resources, under
// :/carried-fonts (a build for a system without the design font's
// substitutes, such as a browser, carries one), and makes the first of them
// the design font's substitute, by the family it registered as, and, at the
// design font's size, the application's font, which the controls that take
// the system's font then use too. Called before the first form is shown.
void registerCarriedFonts();

// Whether the font, on the primary screen, draws every character a window's
// texts are made of (the Russian and Latin alphabets, digits and the common
// punctuation) as its face's outlines have them. Windows draws some faces
// wrongly at some sizes (a character left blank, or drawn from a broken
// bitmap of the face's own), and such a face is passed over there; elsewhere
// every face counts as one that draws.
bool drawsEveryCharacter(const QFont &font);

// The status line's font: the system's tool-tip font, in the design face
// where the tool-tip face does not draw every character.
QFont statusLineFont();

} // namespace Vcl
