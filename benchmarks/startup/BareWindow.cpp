// The reference: the smallest Qt Widgets window, built with the same flags as the client.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarnel"));
    window.setCentralWidget(new QLabel(QStringLiteral("Tarnel"), &window));
    window.resize(1280, 800);
    new FirstPaintProbe(&window);
    window.show();
    return app.exec();
}
