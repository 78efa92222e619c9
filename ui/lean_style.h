#pragma once

#include <QProxyStyle>

namespace duzuverezur {

// The platform's own style, less the icon of the menu bar's extension button. Every menu bar
// loads that icon when it is made, and loading it makes Qt open every image format plugin to
// ask which one reads it: a few hundred kilobytes and milliseconds at each start, for a button
// that shows only when a menu bar overflows, which the game's three menus never do.
class LeanStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
            return {};
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace duzuverezur
