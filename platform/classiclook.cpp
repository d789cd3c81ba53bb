// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "classiclook.h"

#include "fonts.h"
#include "palette.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The classic round button, pixel for pixel: a ring sunken in two tones, the well and the dot.
// d dark, k shadow, m midlight, l light, . the well, o the dot when checked; blank is the window
// colour behind the button.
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

// The colours in the order of their letters in the map.
constexpr char RadioLetters[] = "dkml.o ";
using RadioColours = std::array<QRgb, sizeof RadioLetters - 1>;

// The round button's image in these colours. Most buttons of a page look alike, so the last
// image is kept and drawn again while the colours stay the same.
const QImage &radioImage(const RadioColours &colours, qreal ratio)
{
    static RadioColours lastColours {};
    static QImage last;
    if (last.isNull() || colours != lastColours || last.devicePixelRatio() != ratio) {
        const int side = qCeil(RadioSize * ratio);
        last = QImage(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y) {
            const char *row = RadioPixels[qMin(int(y / ratio), RadioSize - 1)];
            auto *line = reinterpret_cast<QRgb *>(last.scanLine(y));
            for (int x = 0; x < side; ++x)
                line[x] = colours[std::strchr(RadioLetters, row[qMin(int(x / ratio), RadioSize - 1)]) - RadioLetters];
        }
        last.setDevicePixelRatio(ratio);
        lastColours = colours;
    }
    return last;
}

// Drawn from the map, a round button costs a small part of what Qt's antialiased circles
// cost, and a page shows dozens of them. The image is laid out at the device's pixels, each
// taking the colour of the map's pixel it falls in, so that the ring stays as sharp as the
// pictures at any scale instead of being smoothed up from 12 × 12. It is opaque, its corners in
// the window colour that every page and frame behind an option has: Qt blends a translucent
// image through code that sets up a thread pool, 64 KiB more resident memory at start-up.
void drawRadioIndicator(const QStyleOption &option, QPainter &painter)
{
    const QPalette &palette = option.palette;
    const bool checked = option.state & QStyle::State_On;
    const bool pressedOrDisabled = (option.state & QStyle::State_Sunken) || !(option.state & QStyle::State_Enabled);
    const QRgb well = (pressedOrDisabled ? palette.button() : palette.base()).color().rgba();
    const QRgb dot = checked ? palette.text().color().rgba() : well;
    const RadioColours colours {palette.dark().color().rgba(),
                                palette.shadow().color().rgba(),
                                palette.midlight().color().rgba(),
                                palette.light().color().rgba(),
                                well,
                                dot,
                                palette.window().color().rgba()};
    const QRect box(0, 0, RadioSize, RadioSize);
    const QImage &image = radioImage(colours, painter.device()->devicePixelRatio());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(box.translated(option.rect.center() - box.center()).topLeft(), image);
    painter.restore();
}

// A titled frame's etched line: a dark outline, a light line inside its top and left edges
// and another along its right and bottom edges, left out where the title stands. Eight filled
// rectangles cost a small part of what stroking the same lines costs, or filling them clipped
// around the title.
void drawEtchedFrame(const QRect &r, const QPalette &palette, QPainter &painter, const QRect &title = {})
{
    const auto fill = [&](int x, int y, int width, int height, const QColor &colour) {
        for (const QRect &part : QRegion(x, y, width, height) - title)
            painter.fillRect(part, colour);
    };
    const QColor dark = palette.dark().color();
    const QColor light = palette.light().color();
    fill(r.left(), r.top(), r.width() - 1, 1, dark);
    fill(r.left(), r.bottom() - 1, r.width() - 1, 1, dark);
    fill(r.left(), r.top(), 1, r.height() - 1, dark);
    fill(r.right() - 1, r.top(), 1, r.height() - 1, dark);
    fill(r.left() + 1, r.top() + 1, r.width() - 3, 1, light);
    fill(r.left() + 1, r.top() + 2, 1, r.height() - 4, light);
    fill(r.left(), r.bottom(), r.width(), 1, light);
    fill(r.right(), r.top(), 1, r.height() - 1, light);
}

// A raised classic bevel two pixels wide, as Qt's qDrawWinButton() draws it: light above and
// left, black below and right, and inside them the button face and the dark grey. Filled rather
// than stroked, as the etched frames are.
void drawRaisedBevel(const QRect &r, const QPalette &palette, QPainter &painter)
{
    const QColor light = palette.light().color();
    const QColor shadow = palette.shadow().color();
    const QColor face = palette.button().color();
    const QColor dark = palette.dark().color();
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, light);
    painter.fillRect(r.left(), r.top(), 1, r.height() - 1, light);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, shadow);
    painter.fillRect(r.right(), r.top(), 1, r.height(), shadow);
    painter.fillRect(r.left() + 1, r.top() + 1, r.width() - 3, 1, face);
    painter.fillRect(r.left() + 1, r.top() + 1, 1, r.height() - 3, face);
    painter.fillRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1, dark);
    painter.fillRect(r.right() - 1, r.top() + 1, 1, r.height() - 2, dark);
}

// A push button at rest: the button face inside a raised bevel.
void drawRaisedButton(const QRect &r, const QPalette &palette, QPainter &painter)
{
    painter.fillRect(r.adjusted(2, 2, -2, -2), palette.button());
    drawRaisedBevel(r, palette, painter);
}

// A toolbar's overflow button, "»" as two chevrons of lines in the text's colour, drawn at any
// size and scale: Qt's own icon is a PNG file, whose reading would load every image format
// plugin at start-up, for a menu bar that always fits its window.
class ExtensionIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QApplication::palette();
        const qreal side = std::min(rect.width(), rect.height());
        const QRectF box(rect.center().x() - side / 4 + 0.5, rect.center().y() - side / 4 + 0.5, side / 2, side / 2);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(
            QPen(palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText),
                 std::max(1.0, side / 12)));
        for (const qreal left : {box.left(), box.center().x()}) {
            const qreal right = left + box.width() / 2;
            painter->drawPolyline(QPolygonF({{left, box.top()}, {right, box.center().y()}, {left, box.bottom()}}));
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new ExtensionIconEngine; }
};

// Qt's "Windows" style, spaced as tightly as the classic controls: all the tab captions fit
// the page control side by side, and a one-letter caption fits a 25-pixel radio button. Its
// round buttons are the classic ones, and the lines of its frames, bevels and menu bar are
// filled where Qt would stroke them, to the same pixels.
class ClassicStyle : public QProxyStyle
{
    // A plain titled frame's line; tiny frames, whose lines would overlap, are left to Qt.
    static bool isEtched(const QStyleOptionFrame &frame)
    {
        return !(frame.features & QStyleOptionFrame::Flat) && frame.lineWidth == 1 && frame.midLineWidth == 0
            && frame.rect.width() >= 5 && frame.rect.height() >= 5;
    }

    // Bevels are two pixels wide on each side; smaller ones are left to Qt.
    static bool isBevelled(const QStyleOption &option) { return option.rect.width() > 4 && option.rect.height() > 4; }

    // A push button at rest: neither pressed nor toggled on.
    static bool isRaised(const QStyleOption &option)
    {
        return (option.state & State_Raised) && !(option.state & (State_Sunken | State_On));
    }

    // A frame with a title and nothing else, drawn as Qt draws it but with the title measured
    // once instead of twice: each measurement shapes the title anew.
    bool drawTitledFrame(const QStyleOptionGroupBox &box, QPainter &painter, const QWidget *widget) const
    {
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(box);
        frame.features = box.features;
        frame.lineWidth = box.lineWidth;
        frame.midLineWidth = box.midLineWidth;
        frame.rect = subControlRect(CC_GroupBox, &box, SC_GroupBoxFrame, widget);
        if (box.subControls != (SC_GroupBoxFrame | SC_GroupBoxLabel) || box.text.isEmpty()
            || (box.state & State_HasFocus) || !isEtched(frame))
            return false;

        const QRect title = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
        drawEtchedFrame(frame.rect, box.palette, painter, title);
        int alignment = Qt::TextShowMnemonic | Qt::AlignHCenter | int(box.textAlignment);
        if (!styleHint(SH_UnderlineShortcut, &box, widget))
            alignment |= Qt::TextHideMnemonic;
        if (box.textColor.isValid())
            painter.setPen(box.textColor);
        drawItemText(&painter,
                     title,
                     alignment,
                     box.palette,
                     box.state & State_Enabled,
                     box.text,
                     box.textColor.isValid() ? QPalette::NoRole : QPalette::WindowText);
        return true;
    }

    // A round button without a caption has no text for its focus mark to frame, and Qt draws the
    // mark inside the circle, where it is hard to see: it goes round the circle instead, as far
    // as the control reaches.
    void drawFocusedBareRoundButton(const QStyleOptionButton &button, QPainter *painter, const QWidget *widget) const
    {
        QStyleOptionButton unfocused = button;
        unfocused.state &= ~State_HasFocus;
        QProxyStyle::drawControl(CE_RadioButton, &unfocused, painter, widget);
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(button);
        const QRect indicator = subElementRect(SE_RadioButtonIndicator, &button, widget);
        focus.rect = indicator.adjusted(-2, -2, 2, 2) & button.rect;
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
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
        // Qt scales the indicator with the font's dots per inch; the ring is 12 × 12 at any, and
        // its caption stands after it as at 96
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return RadioSize;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorRadioButton)
            drawRadioIndicator(*option, *painter);
        else if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
                 element == PE_FrameGroupBox && frame && isEtched(*frame))
            drawEtchedFrame(frame->rect, frame->palette, *painter);
        else if (element == PE_FrameTabWidget && isBevelled(*option))
            drawRaisedBevel(option->rect, option->palette, *painter);
        else if (element == PE_PanelButtonCommand && isBevelled(*option) && isRaised(*option))
            drawRaisedButton(option->rect, option->palette, *painter);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element == CE_RadioButton && button && button->text.isEmpty() && (button->state & State_HasFocus)) {
            drawFocusedBareRoundButton(*button, painter, widget);
        } else if (element == CE_MenuBarEmptyArea && widget
                   && qobject_cast<const QMainWindow *>(widget->parentWidget())) {
            // the menu bar's strip beside its items, with its dark line along the bottom
            const QRect &r = option->rect;
            painter->fillRect(r, option->palette.button());
            painter->fillRect(r.left(), r.bottom(), r.width(), 1, option->palette.dark().color());
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (!(control == CC_GroupBox && box && drawTitledFrame(*box, *painter, widget)))
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // The menus' mnemonics are underlined only while Alt is held or the menu bar is worked by
    // the keyboard, as Windows shows them, so that the captions read as they are; Qt's own
    // choice follows a Windows setting where it can read it, and underlines always elsewhere.
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returned = nullptr) const override
    {
        if (hint == SH_UnderlineShortcut
            && (qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QMenu *>(widget))) {
            const QWidget *window = QApplication::activeWindow();
            const auto *bar = window ? window->findChild<QMenuBar *>() : nullptr;
            return (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
                || (bar && bar->activeAction() && (bar->hasFocus() || QApplication::activePopupWidget()));
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void polish(QApplication *app) override
    {
        QProxyStyle::polish(app);
        app->installEventFilter(this);
    }

    void unpolish(QApplication *app) override
    {
        app->removeEventFilter(this);
        QProxyStyle::unpolish(app);
    }

    // Alt pressed or let go: the menu bars show or hide their underlines.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *bar = window->findChild<QMenuBar *>())
                    bar->update();
            }
        }
        return QProxyStyle::eventFilter(watched, event);
    }

    // The overflow button of a toolbar too narrow for its buttons, such as the print preview's.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new ExtensionIconEngine);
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

} // namespace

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

void applyClassicLook(QApplication &app)
{
    // the menu bar belongs to the window, never to a desktop's global menu
    app.setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The windows are Russian and placed by pixels: mirrored by -reverse or a right-to-left
    // locale, the menu and the tabs would turn round and the pages would not
    app.setLayoutDirection(Qt::LeftToRight);
    app.setStyle(new ClassicStyle);
    app.setPalette(classicPalette());
    Fonts::provideSansSerif();
    app.setFont(classicFont());
}
