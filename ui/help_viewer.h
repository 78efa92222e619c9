#pragma once

#include <QString>

class QWidget;

namespace duzuverezur {

// The commands of the application's help command.
inline constexpr int HELP_QUIT = 2;
inline constexpr int HELP_CONTENTS = 3;

// The help viewer: shows a help file in a window of its own, or closes it again.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void WinHelp(QWidget* owner, const QString& helpFile, int command, int data) = 0;
};

}  // namespace duzuverezur
