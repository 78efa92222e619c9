// The help window as a player meets it: closed with Escape, a window to assistive technology, and
// its text broken into lines only between words, at its own font and at a larger one.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <ostream>
#include <string>

#include "ui/help_placement.h"
#include "ui/qt_help_viewer.h"

namespace duzuverezur {
namespace {

const QString HelpFile = QStringLiteral("RUR.HLP");

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.show();
        viewer.ShowContents(&owner, HelpFile);
        ASSERT_TRUE(viewer.window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.window()));
    }
    void TearDown() override { viewer.Close(); }

    QWidget owner;
    QtHelpViewer viewer;
};

TEST_F(HelpWindowTest, EscapeClosesIt) {
    QTest::keyClick(viewer.page(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !viewer.window(); }, 5000)) << "the help window is still open";
}

TEST_F(HelpWindowTest, IsAWindowWithTheHelpPageInItToAssistiveTechnology) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(viewer.window());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Duzuverezur – Hilfe"));
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(viewer.page());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->parent(), window);
    ASSERT_TRUE(page->textInterface()) << "the help's text cannot be read out";
    EXPECT_TRUE(page->textInterface()
                    ->text(0, page->textInterface()->characterCount())
                    .contains(QStringLiteral("Die vier Züge")));
}

struct FontCase {
    std::string name;
    qreal scale;  // of the window's own font
};

void PrintTo(const FontCase& font, std::ostream* out) { *out << font.name; }

class HelpLineBreaks : public HelpWindowTest, public ::testing::WithParamInterface<FontCase> {};

// No line of the page, at the window's own width, ends between two letters or digits: in the middle
// of a word.
TEST_P(HelpLineBreaks, FallOnlyBetweenWords) {
    QTextBrowser& page = *viewer.page();
    QFont font = page.font();
    ASSERT_GT(font.pointSizeF(), 0);
    font.setPointSizeF(font.pointSizeF() * GetParam().scale);
    page.setFont(font);
    QTextDocument& document = *page.document();
    ASSERT_GT(document.documentLayout()->documentSize().height(), 0);  // lays the whole page out
    QStringList broken;
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        const QString text = block.text();
        lines += layout.lineCount();
        for (int i = 0; i + 1 < layout.lineCount(); ++i) {
            const int end = layout.lineAt(i).textStart() + layout.lineAt(i).textLength();
            if (text[end - 1].isLetterOrNumber() && text[end].isLetterOrNumber()) {
                broken << text.mid(end - 12, 24).simplified();
            }
        }
    }
    ASSERT_GT(lines, document.blockCount() / 2) << "the page is not laid out";
    EXPECT_TRUE(broken.isEmpty()) << "words broken at a width of " << document.textWidth() << ": "
                                  << broken.join(QStringLiteral(" | ")).toStdString();
}

// Narrowed to the room beside the main window, down to the narrowest it is made, the page
// still fits the window's width: its tables and pictures reflow, and nothing needs scrolling
// sideways.
TEST_F(HelpWindowTest, NarrowedAsFarAsItIsMadeThePageReflowsWithoutScrollingSideways) {
    QWidget& window = *viewer.window();
    QTextBrowser& page = *viewer.page();
    for (int width = window.width(); width >= HelpWindowNarrowest; width -= 16) {
        window.resize(width, window.height());
        page.document()->documentLayout()->documentSize();  // lays the whole page out
        QApplication::processEvents();
        EXPECT_EQ(page.horizontalScrollBar()->maximum(), 0) << "at a width of " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, HelpLineBreaks, ::testing::Values(FontCase{"OwnFont", 1}, FontCase{"TwiceTheFont", 2}),
                         [](const auto& info) { return info.param.name; });

// A player's larger font opens the window wide enough for the widest table, where the screen has
// room for it, so that nothing needs scrolling sideways.
TEST(HelpWindowWidth, GrowsWithTheFontSoThatNoTableNeedsScrollingSideways) {
    const struct OwnFont {
        QFont font = QApplication::font();
        ~OwnFont() { QApplication::setFont(font); }
    } own;
    QFont larger = own.font;
    larger.setPointSizeF(own.font.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    QWidget owner;
    owner.show();
    QtHelpViewer viewer;
    viewer.ShowContents(&owner, HelpFile);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.window()));
    QTextBrowser& page = *viewer.page();
    page.document()->documentLayout()->documentSize();  // lays the whole page out
    EXPECT_EQ(page.horizontalScrollBar()->maximum(), 0) << "at a width of " << viewer.window()->width();
    viewer.Close();
}

}  // namespace
}  // namespace duzuverezur
