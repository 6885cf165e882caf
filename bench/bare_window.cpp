// The baseline of startup_bench and idle_cpu_bench: the least a Qt Widgets
// program must do to show a window of the main window's client size.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(469, 287);
    window.show();
    return QApplication::exec();
}
