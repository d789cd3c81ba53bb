// SPDX-License-Identifier: GPL-3.0-or-later
#include "classiclook.h"

#include "fonts.h"
#include "palette.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstring>

namespace {

// The classic round button, pixel for pixel: a ring sunken in two tones, the well and the dot.
// d dark, k shadow, m midlight, l light, . the well, o the dot when checked; blank is clear.
constexpr int RadioSize = 12;
constexpr const char *RadioPixels[RadioSize] = {
    "    dddd    ",
    "  ddkkkkdd  ",
    " dkk....kkl ",
    " dk......ml ",
    "dk...oo...ml",
    "dk..oooo..ml",
    "dk..oooo..ml",
    "dk...oo...ml",
    " dk......ml ",
    " dmm....mml ",
    "  llmmmmll  ",
    "    llll    ",
};

// Drawn from the map, a round button costs a small part of what Qt's antialiased circles
// cost, and a page shows dozens of them.
void drawRadioIndicator(const QStyleOption &option, QPainter &painter)
{
    const QPalette &palette = option.palette;
    const bool checked = option.state & QStyle::State_On;
    const bool pressedOrDisabled = (option.state & QStyle::State_Sunken) || !(option.state & QStyle::State_Enabled);
    const QRgb well = (pressedOrDisabled ? palette.button() : palette.base()).color().rgba();
    const QRgb dot = checked ? palette.text().color().rgba() : well;
    // the colours in the order of their letters
    constexpr char Letters[] = "dkml.o";
    const QRgb colours[] = {palette.dark().color().rgba(),
                            palette.shadow().color().rgba(),
                            palette.midlight().color().rgba(),
                            palette.light().color().rgba(),
                            well,
                            dot};
    QImage image(RadioSize, RadioSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < RadioSize; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < RadioSize; ++x) {
            const char *letter = std::strchr(Letters, RadioPixels[y][x]);
            line[x] = letter ? colours[letter - Letters] : 0;
        }
    }
    const QRect box(0, 0, RadioSize, RadioSize);
    painter.drawImage(box.translated(option.rect.center() - box.center()), image);
}

// A titled frame's etched line: a dark outline, a light line inside its top and left edges
// and another along its right and bottom edges. Eight filled rectangles cost a small part of
// what stroking the same lines costs.
void drawEtchedFrame(const QRect &r, const QPalette &palette, QPainter &painter)
{
    const QColor dark = palette.dark().color();
    const QColor light = palette.light().color();
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, dark);
    painter.fillRect(r.left(), r.bottom() - 1, r.width() - 1, 1, dark);
    painter.fillRect(r.left(), r.top(), 1, r.height() - 1, dark);
    painter.fillRect(r.right() - 1, r.top(), 1, r.height() - 1, dark);
    painter.fillRect(r.left() + 1, r.top() + 1, r.width() - 3, 1, light);
    painter.fillRect(r.left() + 1, r.top() + 2, 1, r.height() - 4, light);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, light);
    painter.fillRect(r.right(), r.top(), 1, r.height() - 1, light);
}

// Qt's "Windows" style, spaced as tightly as the classic controls: all five tab captions fit
// the page control side by side, and a one-letter caption fits a 25-pixel radio button. Its
// round buttons are the classic ones.
class ClassicStyle : public QProxyStyle
{
    // A plain titled frame's line; tiny frames, whose lines would overlap, are left to Qt.
    static bool isEtched(const QStyleOption &option)
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(&option);
        return frame && !(frame->features & QStyleOptionFrame::Flat) && frame->lineWidth == 1
            && frame->midLineWidth == 0 && frame->rect.width() >= 5 && frame->rect.height() >= 5;
    }

public:
    ClassicStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
    { }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        if (metric == PM_RadioButtonLabelSpacing)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A round button without a caption has no text for its focus mark to frame, and Qt draws the
    // mark inside the circle, where it is hard to see: it goes round the circle instead, as far
    // as the control reaches.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element != CE_RadioButton || !button || !button->text.isEmpty() || !(button->state & State_HasFocus)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton unfocused = *button;
        unfocused.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &unfocused, painter, widget);
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        const QRect indicator = subElementRect(SE_RadioButtonIndicator, button, widget);
        focus.rect = indicator.adjusted(-2, -2, 2, 2) & button->rect;
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorRadioButton)
            drawRadioIndicator(*option, *painter);
        else if (element == PE_FrameGroupBox && isEtched(*option))
            drawEtchedFrame(option->rect, option->palette, *painter);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // The menu bar's overflow button never shows, as the menu always fits the fixed window; its
    // icon, read from a PNG file, would have Qt load every image format plugin at start-up.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

QPalette classicPalette()
{
    const QColor face(Palette::Background);
    const QColor shadow(Palette::Grey);
    QPalette palette(Qt::black, face, Qt::white, shadow, shadow, Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(Palette::Navy));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, shadow);
    return palette;
}

// "MS Sans Serif" at 8 points is what the windows were laid out in. Liberation Sans at 11 pixels
// has the same widths closely enough for every caption to fit; Wine's bitmap "MS Sans Serif"
// renders too wide under Qt and clips captions, so it is not asked for. Full hinting puts every
// glyph on whole pixels, as the bitmap face was, and each glyph is then rasterised once instead
// of at several fractional positions.
QFont classicFont()
{
    QFont font;
    font.setFamilies(Fonts::sansSerif());
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

void applyClassicLook(QApplication &app)
{
    // the menu bar belongs to the window, never to a desktop's global menu
    app.setAttribute(Qt::AA_DontUseNativeMenuBar);
    app.setStyle(new ClassicStyle);
    app.setPalette(classicPalette());
    Fonts::provideSansSerif();
    app.setFont(classicFont());
}
