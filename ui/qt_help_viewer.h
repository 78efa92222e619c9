#pragma once

#include <QPointer>
#include <QSize>
#include <QStringList>

#include "ui/help_viewer.h"

class QTextBrowser;

namespace duzuverezur {

class HelpPage;

// The help viewer: a window of its own, beside the game and not modal, that shows a help file
// written in HTML. A second request for the contents raises the same window; Close or Escape
// closes it.
// The file is looked for by its bare name in the working directory first, then beside the
// executable, then in the installed data directory, and at last in the program.
class QtHelpViewer final : public HelpViewer {
public:
    void ShowContents(QWidget* owner, const QString& helpFile) override;
    void Close() override;

    // Where a help file of that name is looked for, in order.
    static QStringList SearchPaths(const QString& helpFile);

    // The help window while it is open, and the page in it.
    QWidget* window() const;
    QTextBrowser* page() const;

private:
    // The window's size at the page's own font.
    static constexpr QSize OwnSize{640, 640};

    void Open(QWidget* owner, const QString& helpFile);
    // Shows the first help page of that name found, or says that there is none.
    void Load(const QString& helpFile);
    // How wide the window opens for the page loaded, on a screen that wide.
    int Width(int screenWidth) const;

    QPointer<QWidget> window_;
    QPointer<HelpPage> page_;
};

}  // namespace duzuverezur
