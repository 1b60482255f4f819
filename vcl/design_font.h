// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace Vcl {

// Gives a control whose font the form description sets in the class
// library's standard font that font as the class library shows it:
// - the class library's standard font ("MS Sans Serif", which Windows has
//   and few other systems) becomes the face the program carries, or, where
//   it carries none (Debian's package), Liberation Sans from the system;
// - a size given in points becomes the pixel height it has at the class
//   library's design resolution, 96 dots per inch (8 points, 11 pixels), so
//   that text keeps its designed size in a layout fixed in pixels on a
//   system of any resolution.
void showDesignFont(QWidget *control);

// The same for each control of a built form, in one pass.
void showDesignFonts(QWidget *form);

// Registers the fonts the program carries among its resources, under
// :/carried-fonts (the Windows program, the Linux download and the web page
// carry one face), and makes the first of them the design font's
// substitute, by the family it registered as, and, at the design font's
// size, the application's font and the tool-tip's, which the controls that
// take the system's font and the status line then use too. Called before
// the first form is shown.
void registerCarriedFonts();

} // namespace Vcl
