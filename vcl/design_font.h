#pragma once

#include <QObject>

// While a form is built, gives each control whose description names the
// class library's standard font ("MS Sans Serif", which Windows has and few
// other systems) an installed substitute the moment the font is set, before
// the control has measured any text in a family the system lacks.
class DesignFontSubstitution : public QObject
{
public:
    DesignFontSubstitution();
    ~DesignFontSubstitution() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Registers the fonts the program carries among its resources, under
// :/carried-fonts (a build for a system without the design font's
// substitutes, such as a browser, carries one), and makes the first of them,
// at the design font's size, the application's font, which the controls that
// take the system's font then use too.
void registerCarriedFonts();
