// An empty window that reads its icon from a PNG file, as most programs do,
// so that the toolkit loads its image-format plug-ins. Usage: ICON.png
#include <QApplication>
#include <QIcon>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QWidget window;
    window.setWindowTitle(u"Образец"_s);
    window.setWindowIcon(QIcon(QString::fromLocal8Bit(argv[1])));
    window.resize(200, 100);
    window.show();
    return QApplication::exec();
}
