#include "ui/qt_help_viewer.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QtMath>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

#include "ui/help_file.h"
#include "ui/help_page.h"
#include "ui/help_placement.h"

#include <algorithm>

namespace duzuverezur {

QStringList QtHelpViewer::SearchPaths(const QString& helpFile) {
    const QString besideProgram = QCoreApplication::applicationDirPath();
    return {QDir::current().filePath(helpFile), QDir(besideProgram).filePath(helpFile),
            QDir(besideProgram).filePath(QStringLiteral("../share/duzuverezur/") + helpFile),
            QDir(QStringLiteral(DUZUVEREZUR_DATADIR)).filePath(helpFile)};
}

QWidget* QtHelpViewer::window() const { return window_; }

QTextBrowser* QtHelpViewer::page() const { return page_; }

void QtHelpViewer::Close() {
    if (window_) {
        window_->close();
    }
}

void QtHelpViewer::ShowContents(QWidget* owner, const QString& helpFile) {
    if (!window_) {
        Open(owner, helpFile);
    }
    // A second request raises the window where it is, also from the task bar.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtHelpViewer::Open(QWidget* owner, const QString& helpFile) {
    // A main window of its own that holds the page: assistive technology meets a window, with the
    // page's text in it.
    auto* window = new QMainWindow(owner, Qt::Window);
    window_ = window;
    window_->setObjectName(QStringLiteral("HelpViewer"));
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setWindowTitle(QStringLiteral("Duzuverezur – Hilfe"));
    page_ = new HelpPage(window_);
    page_->setObjectName(QStringLiteral("HelpPage"));
    // A word too long for its table's column widens the column instead of being broken.
    page_->setWordWrapMode(QTextOption::WordWrap);
    window->setCentralWidget(page_);
    auto* close = new QAction(window_);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(close, &QAction::triggered, window_, &QWidget::close);
    window_->addAction(close);
    Load(helpFile);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    window_->resize(Width(screen ? screen->availableGeometry().width() : OwnSize.width()), OwnSize.height());
    if (owner) {
        PlaceHelpWindow(*window_, *owner);
    }
}

void QtHelpViewer::Load(const QString& helpFile) {
    QStringList places = SearchPaths(helpFile);
    places << BuiltInHelpPath(helpFile);
    for (const QString& path : places) {
        if (const auto html = ReadHelpPage(path)) {
            page_->Show(*html, QFileInfo(path).absolutePath());
            return;
        }
    }
    page_->setHtml(QStringLiteral("<h2>Hilfe nicht gefunden</h2><p>Die Hilfedatei „%1“ wurde weder im "
                                  "Arbeitsverzeichnis noch neben dem Programm noch im Datenverzeichnis "
                                  "des Spiels gefunden.</p>")
                       .arg(helpFile.toHtmlEscaped()));
}

int QtHelpViewer::Width(int screenWidth) const {
    // What lies round the text: the page's frame and its scroll bar.
    const int around =
        2 * page_->frameWidth() + page_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page_);
    QTextDocument& document = *page_->document();
    document.setTextWidth(OwnSize.width() - around);
    // At a large font a table may need more than the window's own width: as much as the screen has.
    const int needed = qCeil(document.idealWidth()) + around;
    return std::clamp(needed, OwnSize.width(), std::max(screenWidth, OwnSize.width()));
}

}  // namespace duzuverezur
