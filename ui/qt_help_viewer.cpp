#include "ui/qt_help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>

#include "ui/help_file.h"
#include "ui/help_placement.h"

namespace duzuverezur {

QStringList QtHelpViewer::SearchPaths(const QString& helpFile) {
    const QString besideProgram = QCoreApplication::applicationDirPath();
    return {QDir::current().filePath(helpFile), QDir(besideProgram).filePath(helpFile),
            QDir(besideProgram).filePath(QStringLiteral("../share/duzuverezur/") + helpFile),
            QDir(QStringLiteral(DUZUVEREZUR_DATADIR)).filePath(helpFile)};
}

QWidget* QtHelpViewer::window() const { return window_; }

void QtHelpViewer::Close() {
    if (window_) {
        window_->close();
    }
}

void QtHelpViewer::ShowContents(QWidget* owner, const QString& helpFile) {
    if (!window_) {
        window_ = new QTextBrowser(owner);
        window_->setObjectName(QStringLiteral("HelpViewer"));
        window_->setWindowFlag(Qt::Window);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setWindowTitle(QStringLiteral("Duzuverezur – Hilfe"));
        window_->setOpenExternalLinks(false);
        window_->resize(600, 640);
        if (owner) {
            PlaceHelpWindow(*window_, *owner);
        }
        QString html;
        QStringList places = SearchPaths(helpFile);
        places << BuiltInHelpPath(helpFile);
        for (const QString& path : places) {
            if (const auto page = ReadHelpPage(path)) {
                window_->setSearchPaths({QFileInfo(path).absolutePath()});
                html = *page;
                break;
            }
        }
        if (html.isEmpty()) {
            html = QStringLiteral(
                       "<h2>Hilfe nicht gefunden</h2><p>Die Hilfedatei „%1“ wurde weder im "
                       "Arbeitsverzeichnis noch neben dem Programm noch im Datenverzeichnis "
                       "des Spiels gefunden.</p>")
                       .arg(helpFile.toHtmlEscaped());
        }
        window_->setHtml(html);
    }
    // A second request raises the window where it is, also from the task bar.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace duzuverezur
