#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The programs' icons. They are drawn here, once, so that the windows and the desktop's icon
// theme (an SVG and PNG sizes made from this drawing when the programs are built) show the same
// picture.
enum class AppIcon { Workbench, Viewer };

// The icon's name in the desktop's icon theme, as the desktop entries name it.
QString appIconName(AppIcon icon);

// The icon for a window, drawn at whatever size the desktop asks for.
QIcon appIcon(AppIcon icon);

// The icon drawn on a transparent square of size × size pixels.
QImage appIconImage(AppIcon icon, int size);

// The same drawing as an SVG document.
QByteArray appIconSvg(AppIcon icon);

// The square sizes the icon theme gets a PNG of.
QList<int> appIconSizes();
