// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the classic look draws itself instead of Qt: the round buttons with their focus mark, and
// the titled frames, bevels and menu bar strip that it fills where Qt strokes them, pixel for pixel
// as Qt's own "Windows" style draws them; the face every caption is set in; and the menu bar stays
// inside the window.
#include "programwindows.h"
#include "testsupport.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QtMath>

namespace {

constexpr QRgb Clear = 0xFFFF00FF; // what the image holds wherever nothing was drawn
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Face = 0xFFC0C0C0;
constexpr int Indicator = 12;

// The round button's indicator for a real button in the given state, drawn alone.
QImage roundButton(QRadioButton &button, QStyle::State state)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state |= state;
    option.rect = QRect(0, 0, Indicator, Indicator);
    QImage image(Indicator, Indicator, QImage::Format_RGB32);
    image.fill(Clear);
    QPainter painter(&image);
    button.style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, &button);
    return image;
}

// A real round button without caption, as a page shows it, painted at a device pixel ratio into
// an image; its indicator's 12 × 12 pixels start at the origin.
QImage roundButton(QRadioButton &button, qreal ratio)
{
    button.setChecked(true);
    button.resize(Indicator, Indicator);
    QImage image(QSize(Indicator, Indicator) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Clear);
    button.render(&image, {}, {}, QWidget::RenderFlags());
    image.setDevicePixelRatio(1);
    return image;
}

QImage etchedFrame(const QStyle &style, const QSize &size)
{
    QStyleOptionFrame option;
    option.rect = QRect(QPoint(), size);
    option.palette = QApplication::palette();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Clear);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter);
    return image;
}

// What the style draws for `element` alone, in the given state, as for the widget.
QImage bevelled(const QStyle &style, const QString &element, const QSize &size, QStyle::State state,
                const QWidget *widget)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = QRect(QPoint(), size);
    option.state |= state;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Clear);
    QPainter painter(&image);
    if (element == u"tab widget frame")
        style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, widget);
    else if (element == u"push button")
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, widget);
    else
        style.drawControl(QStyle::CE_MenuBarEmptyArea, &option, &painter, widget);
    return image;
}

} // namespace

class tst_ClassicLook : public QObject
{
    Q_OBJECT

private slots:
    void shouldDrawRoundButtonsPixelExact_data();
    void shouldDrawRoundButtonsPixelExact();
    void shouldDrawRoundButtonsCrispAtEveryScale_data();
    void shouldDrawRoundButtonsCrispAtEveryScale();
    void shouldMarkFocusRoundABareRoundButton();
    void shouldSetRingsWholeBeforeTheirCaptions();
    void shouldDrawEtchedFramesAsQtStrokesThem_data();
    void shouldDrawEtchedFramesAsQtStrokesThem();
    void shouldDrawTitledFramesAsQtDoes_data();
    void shouldDrawTitledFramesAsQtDoes();
    void shouldDrawBevelsAsQtStrokesThem_data();
    void shouldDrawBevelsAsQtStrokesThem();
    void shouldSetCaptionsInLiberationSans();
    void shouldKeepMenuBarInWindow();
    void shouldUnderlineMenuMnemonicsOnlyWithAlt();
};

void tst_ClassicLook::shouldDrawRoundButtonsPixelExact_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("state");
    QTest::addColumn<QRgb>("well");
    QTest::addColumn<QRgb>("dot");

    QTest::newRow("unchecked") << true << int(QStyle::State_Off) << White << White;
    QTest::newRow("checked") << true << int(QStyle::State_On) << White << Black;
    QTest::newRow("pressed") << true << int(QStyle::State_Off | QStyle::State_Sunken) << Face << Face;
    QTest::newRow("disabled, checked") << false << int(QStyle::State_On) << Face << Grey;
}

// A round ring sunken in two tones around the well; a checked button has a dot 4 pixels
// across, the shape of a plus with a 2 × 2 middle, in the text colour.
void tst_ClassicLook::shouldDrawRoundButtonsPixelExact()
{
    QFETCH(bool, enabled);
    QFETCH(int, state);
    QFETCH(QRgb, well);
    QFETCH(QRgb, dot);

    QRadioButton button;
    button.setEnabled(enabled);
    const QImage image = roundButton(button, QStyle::State(state));

    // the corners show the window colour that lies behind every option
    for (const QPoint corner : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11)})
        QCOMPARE(image.pixel(corner), Face);
    QCOMPARE(image.pixel(0, 5), Grey); // the ring's outer left edge, in shadow
    QCOMPARE(image.pixel(11, 5), White); // its outer right edge, in the light
    QCOMPARE(image.pixel(3, 5), well);
    QCOMPARE(image.pixel(5, 5), dot);
    if (dot != well) {
        const QRect inside(3, 3, 6, 6);
        QCOMPARE(colourBounds(image, dot, inside), QRect(4, 4, 4, 4));
        QCOMPARE(colourCount(image.copy(inside), dot), 12);
    }
}

void tst_ClassicLook::shouldDrawRoundButtonsCrispAtEveryScale_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

// Scaled, the indicator keeps the colours of its ring, well and dot, each device pixel one of
// them, over the whole of its scaled box; at a whole scale it is the 1 × pixel map, each
// pixel a square of device pixels.
void tst_ClassicLook::shouldDrawRoundButtonsCrispAtEveryScale()
{
    QFETCH(qreal, ratio);
    QRadioButton button;
    const QImage plain = roundButton(button, 1);
    const QImage scaled = roundButton(button, ratio);

    QSet<QRgb> colours;
    for (int y = 0; y < Indicator; ++y) {
        for (int x = 0; x < Indicator; ++x)
            colours.insert(plain.pixel(x, y));
    }
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            QVERIFY2(colours.contains(scaled.pixel(x, y)),
                     qPrintable(QStringLiteral("#%1 at (%2, %3)").arg(scaled.pixel(x, y), 8, 16).arg(x).arg(y)));
        }
    }
    const int side = qCeil(Indicator * ratio);
    QRect ink;
    for (const QRgb colour : colours) {
        if (colour != Clear)
            ink |= colourBounds(scaled, colour);
    }
    QCOMPARE(ink, QRect(0, 0, side, side));
    if (ratio == int(ratio))
        QCOMPARE(scaled, plain.scaled(side, side).convertToFormat(scaled.format()));
}

// A round button with its caption, as Qt places the two: the ring whole, in its 12 × 12 pixels,
// and a clear column before the caption, at whatever dots per inch the fonts are set for (ctest
// runs this suite at 72 as well as at 96).
void tst_ClassicLook::shouldSetRingsWholeBeforeTheirCaptions()
{
    QRadioButton button(QStringLiteral("Б"));
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect indicator = button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    QCOMPARE(indicator.size(), QSize(Indicator, Indicator));
    QCOMPARE(image.copy(indicator), roundButton(button, QStyle::State(QStyle::State_Off)));

    const QRect contents = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    QVERIFY2(contents.left() > indicator.right() + 1,
             qPrintable(QStringLiteral("the caption starts at %1").arg(contents.left())));
    const QRect gap(indicator.right() + 1, 0, contents.left() - indicator.right() - 1, image.height());
    QCOMPARE(colourCount(image, Face, gap), gap.width() * gap.height());
    QVERIFY(colourCount(image, Face, contents) < contents.width() * contents.height());
}

// A round button without a caption, as beside the symbol strip, shows where the focus is by a mark
// a person sees at 1×: round the circle, not hidden on its ring and well.
void tst_ClassicLook::shouldMarkFocusRoundABareRoundButton()
{
    ProgramWindows windows;
    QVERIFY(showPage(&windows.mainWindow, "TabSheet1"));
    CHILD(button, QRadioButton, &windows.mainWindow, optionName(Catalogue::codePage, 1, "КТ 203"));
    QVERIFY(button->text().isEmpty());
    if (button->devicePixelRatio() != 1)
        QSKIP("the comparison needs a device pixel ratio of 1");
    windows.mainWindow.setFocus();
    const QImage unfocused = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();

    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QRect mark;
    int outside = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            mark |= QRect(x, y, 1, 1);
            outside += !indicator.contains(x, y);
            QVERIFY(qAbs(qGray(focused.pixel(x, y)) - qGray(Face)) > 64);
        }
    }
    QVERIFY2(mark.top() < indicator.top() && mark.bottom() > indicator.bottom() && mark.right() > indicator.right(),
             qPrintable(
                 QStringLiteral("mark %1,%2 %3x%4").arg(mark.x()).arg(mark.y()).arg(mark.width()).arg(mark.height())));
    QVERIFY2(outside >= 20, qPrintable(QString::number(outside)));
}

void tst_ClassicLook::shouldDrawEtchedFramesAsQtStrokesThem_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("type frame") << QSize(89, 313);
    QTest::newRow("result panel") << QSize(105, 73);
    QTest::newRow("smallest drawn here") << QSize(5, 5);
    QTest::newRow("tiny, left to Qt") << QSize(4, 3);
}

void tst_ClassicLook::shouldDrawEtchedFramesAsQtStrokesThem()
{
    QFETCH(QSize, size);
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QCOMPARE(etchedFrame(*QApplication::style(), size), etchedFrame(*windows, size));
}

void tst_ClassicLook::shouldDrawTitledFramesAsQtDoes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the page control's frame") << QStringLiteral("Маркировка") << QSize(489, 385);
    QTest::newRow("type frame") << QStringLiteral("1 (Тип)") << QSize(89, 313);
    QTest::newRow("title wider than the frame") << QStringLiteral("4 (Мес. вып.)") << QSize(41, 60);
    QTest::newRow("result panel") << QStringLiteral("Результат") << QSize(105, 73);
    QTest::newRow("untitled, left to Qt") << QString() << QSize(105, 73);
}

// The frame's line is left out under the title, exactly where Qt clips it away.
void tst_ClassicLook::shouldDrawTitledFramesAsQtDoes()
{
    QFETCH(QString, title);
    QFETCH(QSize, size);
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QGroupBox frame(title);
    frame.resize(size);
    const QImage classic = frame.grab().toImage();
    frame.setStyle(windows.get());
    QCOMPARE(classic, frame.grab().toImage());
}

void tst_ClassicLook::shouldDrawBevelsAsQtStrokesThem_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("state");
    const int atRest = QStyle::State_Enabled | QStyle::State_Raised;
    QTest::newRow("page control") << QStringLiteral("tab widget frame") << QSize(473, 335) << atRest;
    QTest::newRow("exit button") << QStringLiteral("push button") << QSize(75, 25) << atRest;
    QTest::newRow("pressed, left to Qt") << QStringLiteral("push button") << QSize(75, 25)
                                         << int(QStyle::State_Enabled | QStyle::State_Sunken);
    QTest::newRow("toggled on, left to Qt")
        << QStringLiteral("push button") << QSize(75, 25) << int(QStyle::State_Enabled | QStyle::State_On);
    QTest::newRow("tiny, left to Qt") << QStringLiteral("push button") << QSize(4, 4) << atRest;
    QTest::newRow("menu bar strip") << QStringLiteral("menu bar strip") << QSize(520, 19) << int(QStyle::State_None);
}

void tst_ClassicLook::shouldDrawBevelsAsQtStrokesThem()
{
    QFETCH(QString, element);
    QFETCH(QSize, size);
    QFETCH(int, state);
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QMainWindow window; // the menu bar draws its strip only in a main window
    const QWidget *widget = window.menuBar();
    QCOMPARE(bevelled(*QApplication::style(), element, size, QStyle::State(state), widget),
             bevelled(*windows, element, size, QStyle::State(state), widget));
}

// The windows were laid out for its widths at 11 pixels; where the system lacks it, the program
// brings its own copy.
void tst_ClassicLook::shouldSetCaptionsInLiberationSans()
{
    const QFontInfo font(QApplication::font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 11);
}

void tst_ClassicLook::shouldKeepMenuBarInWindow()
{
    ProgramWindows windows;
    CHILD(menu, QMenuBar, &windows.mainWindow, "MainMenu1");
    QVERIFY(!menu->isNativeMenuBar());
}

// The menu bar's mnemonics are underlined only while Alt is held or the bar is worked by the
// keyboard (F10); the exit button's "В&ыход" keeps its underline.
void tst_ClassicLook::shouldUnderlineMenuMnemonicsOnlyWithAlt()
{
    ProgramWindows windows;
    windows.mainWindow.show();
    windows.mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
    CHILD(menu, QMenuBar, &windows.mainWindow, "MainMenu1");
    CHILD(exit, QPushButton, &windows.mainWindow, "Button2");
    const QStyle *style = windows.mainWindow.style();
    QVERIFY(!style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, menu));
    QVERIFY(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, exit));
    QTest::keyClick(&windows.mainWindow, Qt::Key_F10);
    QTRY_VERIFY(menu->activeAction());
    QVERIFY(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, menu));
}

MORVANE_TEST_MAIN(tst_ClassicLook)

#include "tst_classiclook.moc"
