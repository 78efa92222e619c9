#pragma once

#include <QPointer>
#include <QStringList>

#include "ui/help_viewer.h"

class QTextBrowser;

namespace duzuverezur {

// The help viewer: a window of its own, beside the game and not modal, that shows a help file
// written in HTML. A second request for the contents raises the same window; Close closes it.
// The file is looked for by its bare name in the working directory first, then beside the
// executable, then in the installed data directory, and at last in the program.
class QtHelpViewer final : public HelpViewer {
public:
    void ShowContents(QWidget* owner, const QString& helpFile) override;
    void Close() override;

    // Where a help file of that name is looked for, in order.
    static QStringList SearchPaths(const QString& helpFile);

    QWidget* window() const;

private:
    QPointer<QTextBrowser> window_;
};

}  // namespace duzuverezur
