// SPDX-License-Identifier: GPL-3.0-or-later
#include "classiclook.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// Qt's "Windows" style, spaced as tightly as the classic controls: all five tab captions fit
// the page control side by side, and a one-letter caption fits a 25-pixel radio button.
class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        if (metric == PM_RadioButtonLabelSpacing)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QPalette classicPalette()
{
    const QColor face(0xC0, 0xC0, 0xC0);
    const QColor shadow(0x80, 0x80, 0x80);
    QPalette palette(Qt::black, face, Qt::white, shadow, shadow, Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, shadow);
    return palette;
}

// "MS Sans Serif" at 8 points is what the windows were laid out in. Liberation Sans (metric twin
// of Arial) at 11 pixels has the same widths closely enough for every caption to fit; Wine's
// bitmap "MS Sans Serif" renders too wide under Qt and clips captions, so it is not asked for.
QFont classicFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    return font;
}

} // namespace

void applyClassicLook(QApplication &app)
{
    app.setStyle(new ClassicStyle);
    app.setPalette(classicPalette());
    app.setFont(classicFont());
}
