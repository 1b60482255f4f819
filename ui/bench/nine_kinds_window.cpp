// SPDX-License-Identifier: MIT
// The least this window's design can cost: the calculator's title, size and
// fonts, and one control of each of the nine kinds it is made of, placed as
// the calculator places them and built in code. The second floor of the
// start-up benchmark.
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Тревалон"));
    window.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    window.setFixedSize(520, 523);

    QGroupBox group(QStringLiteral(" Вариант комнаты "), &window);
    group.setGeometry(288, 71, 217, 89);
    QRadioButton radio(QStringLiteral("ничего"), &group);
    radio.setGeometry(8, 16, 73, 17);
    radio.setChecked(true);

    QFrame panel(&window);
    panel.setFrameShape(QFrame::StyledPanel);
    panel.setFrameShadow(QFrame::Sunken);
    panel.setGeometry(2, 329, 516, 192);
    QTextEdit report(&panel);
    report.setGeometry(2, 2, 508, 165);
    report.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    report.setTabChangesFocus(true);
    QStatusBar status(&panel);
    status.setGeometry(2, 167, 508, 19);
    status.setSizeGripEnabled(false);
    status.showMessage(QStringLiteral("Разработал Бренвист. Версия 1.0, 2003 июнь"));

    QCheckBox title(QStringLiteral("Создать Орден/Клан"), &window);
    title.setGeometry(162, 23, 209, 17);
    QFont titleFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold);
    titleFont.setUnderline(true);
    title.setFont(titleFont);

    QLineEdit field(&window);
    field.setGeometry(194, 189, 33, 21);
    QLabel unit(QStringLiteral("%"), &window);
    unit.move(234, 191);
    unit.adjustSize();

    QPushButton button(QStringLiteral("Подсчитать"), &window);
    button.setGeometry(218, 297, 75, 25);
    button.setAutoDefault(false);

    window.show();
    return QApplication::exec();
}
