#pragma once

#include <QTemporaryDir>

namespace duzuverezur::testing {

// Made before the QApplication of a program that drives the windows without a screen: the
// offscreen platform unless another one is asked for, and a private runtime directory unless
// one is set, which lasts as long as this object.
class OffscreenSession {
public:
    OffscreenSession();

private:
    QTemporaryDir runtime_;
};

}  // namespace duzuverezur::testing
