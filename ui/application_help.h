#pragma once

#include <QString>

#include "ui/help_viewer.h"

class QWidget;

namespace duzuverezur {

// The application's help: shows the application's help file with the main window as owner, and
// does nothing while no help file is named; closes the help window again when the game ends.
class ApplicationHelp {
public:
    explicit ApplicationHelp(HelpViewer& viewer) : viewer_(viewer) {}

    void setHelpFile(const QString& helpFile) { helpFile_ = helpFile; }
    const QString& helpFile() const { return helpFile_; }
    void setOwner(QWidget* owner) { owner_ = owner; }

    void ShowContents() {
        if (!helpFile_.isEmpty()) {
            viewer_.ShowContents(owner_, helpFile_);
        }
    }

    void Close() {
        if (!helpFile_.isEmpty()) {
            viewer_.Close();
        }
    }

private:
    HelpViewer& viewer_;
    QString helpFile_;
    QWidget* owner_ = nullptr;
};

}  // namespace duzuverezur
