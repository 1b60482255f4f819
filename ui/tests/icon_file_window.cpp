// SPDX-License-Identifier: MIT
// An empty window that reads its icon from a file, as most programs do.
// Given a Windows .ico file, Qt can read it only through its
// image-format plug-in; the window ends with 3 if the picture cannot be read,
// so that it is a sample that really loaded one. Usage: ICON_FILE
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QWidget>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    QImageReader reader(file);
    if (reader.read().isNull()) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 3;
    }
    QWidget window;
    window.setWindowTitle(u"Образец"_s);
    window.setWindowIcon(QIcon(file));
    window.resize(200, 100);
    window.show();
    return QApplication::exec();
}
