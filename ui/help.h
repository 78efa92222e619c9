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

// The application's help command: passes the command on with the application's help file and
// the main window as owner, and does nothing while no help file is named. Results are ignored.
class ApplicationHelp {
public:
    explicit ApplicationHelp(HelpViewer& viewer) : viewer_(viewer) {}

    void setHelpFile(const QString& helpFile) { helpFile_ = helpFile; }
    const QString& helpFile() const { return helpFile_; }
    void setOwner(QWidget* owner) { owner_ = owner; }

    void HelpCommand(int command, int data) {
        if (!helpFile_.isEmpty()) {
            viewer_.WinHelp(owner_, helpFile_, command, data);
        }
    }

private:
    HelpViewer& viewer_;
    QString helpFile_;
    QWidget* owner_ = nullptr;
};

}  // namespace duzuverezur
