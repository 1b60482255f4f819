// SPDX-License-Identifier: MIT
// The least any Qt window that shows words costs: the calculator's title and
// size, and one label of Cyrillic text. The floor of the start-up benchmark.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Тревалон"));
    window.setFixedSize(520, 523);
    QLabel label(QStringLiteral("Всего затрат: GOLD = 80000 QP = 3500"), &window);
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
