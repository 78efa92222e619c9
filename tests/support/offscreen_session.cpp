#include "tests/support/offscreen_session.h"

#include <QFile>

#include <cstdlib>

namespace duzuverezur::testing {

OffscreenSession::OffscreenSession() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt wants the runtime directory to be the user's own and closed to others.
    QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit().constData(), 0);
}

}  // namespace duzuverezur::testing
