#pragma once
// The program's widget style: the platform's own in every look. One difference lies in when,
// not what: the arrow that a menu bar too narrow for its menus shows is read from Qt's image
// files when it is first drawn, not as the menu bar is made. Reading it there would load every
// image plugin (GIF, ICO, JPEG and their libraries) at start-up to tell the format of one
// small PNG, for an arrow the main window's menu bar, with room for its menus, never shows.
#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
