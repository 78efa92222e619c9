// Built only by the test that proves the engine cannot reach Qt's headers.
#include <QObject>
#include <QtCore/QObject>
