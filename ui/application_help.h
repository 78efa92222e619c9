#pragma once

#include <QString>

#include "ui/help_viewer.h"

class QWidget;

namespace duzuverezur {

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
