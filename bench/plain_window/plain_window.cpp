// The yardstick of bench/startup: a main window as a plain Qt program makes one, with a menu bar
// of three menus and one 600 x 450 picture of 256 colours, read from a BMP in a resource and
// shown by a QLabel. Nothing in it is tuned for start-up.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Schlichtes Fenster"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("&Neu"));
    file->addAction(QStringLiteral("Ö&ffnen …"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Beenden"), &app, &QApplication::quit);
    QMenu* view = window.menuBar()->addMenu(QStringLiteral("&Ansicht"));
    view->addAction(QStringLiteral("&Größer"));
    view->addAction(QStringLiteral("&Kleiner"));
    QAction* frame = view->addAction(QStringLiteral("&Rahmen"));
    frame->setCheckable(true);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Hilfe"));
    help->addAction(QStringLiteral("&Inhalt"));
    help->addAction(QStringLiteral("Ü&ber …"));

    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral(":/picture.bmp")));
    window.setCentralWidget(picture);
    window.show();
    return app.exec();
}
