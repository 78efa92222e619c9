#pragma once

#include <QString>

class QWidget;

namespace duzuverezur {

// The help viewer: shows a help file in a window of its own, or closes it again.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the file's contents page in a window owned by `owner`.
    virtual void ShowContents(QWidget* owner, const QString& helpFile) = 0;
    // Closes the help window, if one is open.
    virtual void Close() = 0;
};

}  // namespace duzuverezur
