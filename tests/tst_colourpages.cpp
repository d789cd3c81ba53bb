// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two colour pages, "Цветовая (4 точки)" and "Цветовая (2 точки)", driven in the real main
// window with clicks and arrow keys.
#include "testsupport.h"

#include "catalogue.h"
#include "picturepainter.h"
#include "pictures.h"
#include "picturewidget.h"
#include "programwindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextDocument>

#include <memory>

namespace {

// The option with this caption among the direct children of `parent` (a frame, or the page
// for the options laid on it).
QRadioButton *optionIn(const QWidget *parent, const QString &caption)
{
    QRadioButton *found = nullptr;
    for (QRadioButton *button : parent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->text() == caption) {
            if (found)
                qWarning("two options %s", qPrintable(caption));
            found = button;
        }
    }
    if (!found)
        qWarning("no option %s in %s", qPrintable(caption), qPrintable(parent->objectName()));
    return found;
}

// Every result slot of a page, by name, with its text.
QMap<QString, QString> slotTexts(const QWidget *page)
{
    QMap<QString, QString> texts;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w))
            texts.insert(w->objectName(), slotText(w));
    }
    return texts;
}

// True when the widget shows all of what it draws: made wider, it shows the same pixels and
// nothing beyond its own right edge. A caption cut off, or a line edit scrolled to show its
// end, fails this.
bool showsWhole(QWidget *widget)
{
    const QImage narrow = widget->grab().toImage();
    const QRect saved = widget->geometry();
    widget->resize(saved.width() + 100, saved.height());
    const QImage wide = widget->grab().toImage();
    widget->setGeometry(saved);
    if (wide.copy(narrow.rect()) != narrow)
        return false;
    const QRgb paper = wide.pixel(wide.width() - 1, 0);
    for (int y = 0; y < wide.height(); ++y) {
        for (int x = narrow.width(); x < wide.width(); ++x) {
            if (wide.pixel(x, y) != paper)
                return false;
        }
    }
    return true;
}

QGroupBox *frameTitled(const QWidget *page, const QString &title)
{
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        if (box->title() == title)
            return box;
    }
    qWarning("no frame %s", qPrintable(title));
    return nullptr;
}

// "Тем. зел." abbreviates "тёмно-зелёный": each word of the caption begins one part of the name.
bool abbreviates(const QString &caption, const QString &name)
{
    const auto fold = [](const QString &s) {
        return s.toLower().replace(u'ё', u'е');
    };
    const QStringList words = fold(caption).remove(u'.').split(u' ', Qt::SkipEmptyParts);
    const QStringList parts = fold(name).split(u'-');
    if (words.size() != parts.size())
        return false;
    for (int i = 0; i < words.size(); ++i) {
        if (!parts[i].startsWith(words[i]))
            return false;
    }
    return true;
}

// Where the frame draws its title.
QRect titleRect(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// Where the slot's text leaves ink, in page coordinates.
QRect inkOf(QWidget *slot, const QWidget *page)
{
    const QImage image = slot->grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 64)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(slot->mapTo(page, QPoint()));
}

} // namespace

class tst_ColourPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choicesFillTheirOwnSlots_data();
    void choicesFillTheirOwnSlots();
    void monthAndYearAreNotSwapped();
    void typeOptionsAreThePageGroup_data();
    void typeOptionsAreThePageGroup();
    void arrowKeysChooseLikeClicks_data();
    void arrowKeysChooseLikeClicks();
    void choiceLeavesOtherPagesUntouched();
    void captionsShowWhole_data();
    void captionsShowWhole();
    void slotsShowEveryResultWhole_data();
    void slotsShowEveryResultWhole();
    void groupLetterFollowsTypeOnItsLine_data();
    void groupLetterFollowsTypeOnItsLine();
    void diagramsAreShown_data();
    void diagramsAreShown();
    void colourToolTipsShowTheColour();

private:
    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_ColourPages::init()
{
    m_windows = std::make_unique<ProgramWindows>();
}

void tst_ColourPages::cleanup()
{
    m_windows.reset();
}

void tst_ColourPages::choicesFillTheirOwnSlots_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("clicks"); // "<parent>:<caption>", one after the other
    QTest::addColumn<QStringList>("expected"); // "<slot>:<text>"; every other slot stays empty

    QTest::newRow("four dots: Бежев. in every group")
        << QByteArray("TabSheet2")
        << QStringList {"TabSheet2:Бежев.", "GroupBox5:Бежев.", "GroupBox6:Бежев.", "GroupBox7:Бежев."}
        << QStringList {"Label3:КТ 345", "Label4:Г", "Label5:Январь", "Label6:1977"};
    QTest::newRow("four dots: Голуб. in every group but one")
        << QByteArray("TabSheet2") << QStringList {"TabSheet2:Голуб.", "GroupBox6:Голуб.", "GroupBox7:Голуб."}
        << QStringList {"Label3:КТ 3107", "Label5:Декабрь", "Label6:1986"};
    QTest::newRow("four dots: a month alone")
        << QByteArray("TabSheet2") << QStringList {"GroupBox6:Элект."} << QStringList {"Label5:Сентябрь"};
    QTest::newRow("four dots: the last choice of a group wins")
        << QByteArray("TabSheet2") << QStringList {"GroupBox7:Элект.", "GroupBox5:Серый", "GroupBox7:Бирюз."}
        << QStringList {"Label4:Л", "Label6:1981"};
    QTest::newRow("two dots: Голуб. and Серый")
        << QByteArray("TabSheet3") << QStringList {"TabSheet3:Голуб.", "GroupBox3:Серый"}
        << QStringList {"Label1:КТ 339", "Label2:М(К)"};
    QTest::newRow("two dots: Серый on face and top")
        << QByteArray("TabSheet3") << QStringList {"GroupBox3:Серый", "TabSheet3:Серый"}
        << QStringList {"Label1:КТ 209", "Label2:М(К)"};
    QTest::newRow("two dots: the longest captions")
        << QByteArray("TabSheet3") << QStringList {"TabSheet3:Тем. зел.", "GroupBox3:Св. табач."}
        << QStringList {"Label1:КТ 3102", "Label2:Л(И)"};
    QTest::newRow("two dots: a group alone")
        << QByteArray("TabSheet3") << QStringList {"GroupBox3:Тем. кор."} << QStringList {"Label2:Ж"};
}

// Each click writes its option's text into its own group's slot and unchecks nothing of the
// other groups, however the same colour reads elsewhere.
void tst_ColourPages::choicesFillTheirOwnSlots()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    QWidget *sheet = showPage(&m_windows->mainWindow, page.constData());
    QVERIFY(sheet);

    QMap<QString, QRadioButton *> lastInGroup;
    for (const QString &click : clicks) {
        const QString parentName = click.section(u':', 0, 0);
        QWidget *parent = parentName == sheet->objectName() ? sheet : sheet->findChild<QWidget *>(parentName);
        QVERIFY2(parent, qPrintable(parentName));
        QRadioButton *button = optionIn(parent, click.section(u':', 1));
        QVERIFY(button);
        clickOption(button);
        QTRY_VERIFY(button->isChecked());
        lastInGroup.insert(parentName, button);
    }
    for (QRadioButton *button : std::as_const(lastInGroup))
        QVERIFY2(button->isChecked(), qPrintable(button->text()));

    QMap<QString, QString> wanted;
    for (const QString &slot : expected)
        wanted.insert(slot.section(u':', 0, 0), slot.section(u':', 1));
    const QMap<QString, QString> texts = slotTexts(sheet);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(it.value(), wanted.value(it.key()));
    for (const QString &slot : wanted.keys())
        QVERIFY2(texts.contains(slot), qPrintable(slot));
}

// Position 3 is the month and 4 the year here: the frames carry those titles, and what they
// write lands in the month slot (right) and the year slot (left) of the second line.
void tst_ColourPages::monthAndYearAreNotSwapped()
{
    QWidget *sheet = showPage(&m_windows->mainWindow, "TabSheet2");
    QVERIFY(sheet);
    CHILD(monthFrame, QGroupBox, sheet, "GroupBox6");
    CHILD(yearFrame, QGroupBox, sheet, "GroupBox7");
    QCOMPARE(monthFrame->title(), QStringLiteral("3 (Мес. вып.)"));
    QCOMPARE(yearFrame->title(), QStringLiteral("4 (Год вып.)"));
    CHILD(monthSlot, QLabel, sheet, "Label5");
    CHILD(yearSlot, QLabel, sheet, "Label6");

    clickOption(optionIn(monthFrame, QStringLiteral("Салат.")));
    QTRY_COMPARE(monthSlot->text(), QStringLiteral("Май"));
    QCOMPARE(yearSlot->text(), QString());
    clickOption(optionIn(yearFrame, QStringLiteral("Салат.")));
    QTRY_COMPARE(yearSlot->text(), QStringLiteral("1978"));
    QCOMPARE(monthSlot->text(), QStringLiteral("Май"));

    QCOMPARE(yearSlot->y(), monthSlot->y());
    QVERIFY(yearSlot->geometry().right() < monthSlot->x());
}

void tst_ColourPages::typeOptionsAreThePageGroup_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("typeFrame");
    QTest::addColumn<QStringList>("frames"); // the page's other groups
    QTest::addColumn<int>("typeCount");

    QTest::newRow("four dots") << QByteArray("TabSheet2") << QByteArray("RadioGroup3")
                               << QStringList {"GroupBox5", "GroupBox6", "GroupBox7"} << 10;
    QTest::newRow("two dots") << QByteArray("TabSheet3") << QByteArray("RadioGroup1") << QStringList {"GroupBox3"}
                              << 11;
}

// The type options lie on the page over their empty frame: they exclude one another, but not the
// options of the frames, and a click on them reaches them, not the frame behind.
void tst_ColourPages::typeOptionsAreThePageGroup()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, typeFrame);
    QFETCH(QStringList, frames);
    QFETCH(int, typeCount);
    QWidget *sheet = showPage(&m_windows->mainWindow, page.constData());
    QVERIFY(sheet);
    CHILD(frame, QGroupBox, sheet, typeFrame.constData());
    QCOMPARE(frame->title(), QStringLiteral("1 (Тип)"));
    QVERIFY(frame->findChildren<QRadioButton *>().isEmpty());

    const QList<QRadioButton *> types = sheet->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(types.size(), typeCount);
    for (QRadioButton *type : types) {
        QVERIFY2(frame->geometry().contains(type->geometry()), qPrintable(type->objectName()));
        for (const QPoint at : {type->rect().center(), QPoint(6, type->height() / 2)})
            QCOMPARE(sheet->childAt(type->mapTo(sheet, at)), type);
    }

    QList<QRadioButton *> frameChoices;
    for (const QString &name : frames) {
        auto *box = sheet->findChild<QGroupBox *>(name);
        QVERIFY2(box, qPrintable(name));
        QRadioButton *choice = box->findChildren<QRadioButton *>().constLast();
        clickOption(choice);
        QTRY_VERIFY(choice->isChecked());
        frameChoices.append(choice);
    }
    clickOption(types.first());
    QTRY_VERIFY(types.first()->isChecked());
    clickOption(types.last());
    QTRY_VERIFY(types.last()->isChecked());
    QVERIFY(!types.first()->isChecked());
    for (QRadioButton *choice : std::as_const(frameChoices))
        QVERIFY2(choice->isChecked(), qPrintable(choice->objectName()));

    // and a frame's option leaves the chosen type alone
    clickOption(frameChoices.first()->parentWidget()->findChildren<QRadioButton *>().constFirst());
    QVERIFY(types.last()->isChecked());
}

void tst_ColourPages::arrowKeysChooseLikeClicks_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("group"); // the page itself for its type options, or a frame

    QTest::newRow("four dots, type") << QByteArray("TabSheet2") << QByteArray("TabSheet2");
    QTest::newRow("four dots, group") << QByteArray("TabSheet2") << QByteArray("GroupBox5");
    QTest::newRow("four dots, month") << QByteArray("TabSheet2") << QByteArray("GroupBox6");
    QTest::newRow("four dots, year") << QByteArray("TabSheet2") << QByteArray("GroupBox7");
    QTest::newRow("two dots, type") << QByteArray("TabSheet3") << QByteArray("TabSheet3");
    QTest::newRow("two dots, group") << QByteArray("TabSheet3") << QByteArray("GroupBox3");
}

// Down from the first option to the last checks each option on the way and fills the slot
// exactly as clicking it does; the keys never lead out of the group, not even from a page group
// into the frames beside it.
void tst_ColourPages::arrowKeysChooseLikeClicks()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, group);
    QWidget *sheet = showPage(&m_windows->mainWindow, page.constData());
    QVERIFY(sheet);
    QWidget *parent = group == page ? sheet : child<QWidget>(sheet, group.constData());
    QVERIFY(parent);
    const QList<QRadioButton *> options = parent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    QVERIFY(options.size() >= 10);

    // what the page's slots show after a click on each option
    QList<QMap<QString, QString>> clicked;
    for (QRadioButton *option : options) {
        clickOption(option);
        QTRY_VERIFY(option->isChecked());
        clicked.append(slotTexts(sheet));
    }

    options.first()->click();
    options.first()->setFocus();
    QTRY_VERIFY(options.first()->hasFocus());
    for (int i = 1; i < options.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY2(options[i]->isChecked(), qPrintable(options[i]->text()));
        QVERIFY(options[i]->hasFocus());
        QCOMPARE(slotTexts(sheet), clicked[i]);
    }
    // no further than the group's edge, whichever way
    const QList<QRadioButton *> all = sheet->findChildren<QRadioButton *>();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        auto *focused = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        QVERIFY2(
            focused && focused->parentWidget() == parent,
            qPrintable(
                QStringLiteral("key %1 led to %2").arg(key, 0, 16).arg(focused ? focused->objectName() : QString())));
        for (QRadioButton *other : all)
            QVERIFY2(other->parentWidget() == parent || !other->isChecked(), qPrintable(other->objectName()));
    }
}

// A choice on a colour page changes none of the slots of the other pages, filled or empty.
void tst_ColourPages::choiceLeavesOtherPagesUntouched()
{
    QList<QWidget *> pages;
    for (const MarkingPage *page : Catalogue::pages()) {
        QWidget *sheet = showPage(&m_windows->mainWindow, page->name);
        QVERIFY(sheet);
        pages.append(sheet);
        // the first option of every group, so that every slot shows something
        QSet<QWidget *> parents;
        for (QRadioButton *button : sheet->findChildren<QRadioButton *>())
            parents.insert(button->parentWidget());
        for (QWidget *parent : std::as_const(parents))
            clickOption(parent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).constFirst());
    }
    for (QWidget *sheet : std::as_const(pages)) {
        for (const QString &text : slotTexts(sheet))
            QVERIFY2(!text.isEmpty(), qPrintable(sheet->objectName()));
    }

    for (const char *colourPage : {"TabSheet2", "TabSheet3"}) {
        QList<QMap<QString, QString>> before;
        for (QWidget *sheet : std::as_const(pages))
            before.append(slotTexts(sheet));
        QWidget *sheet = showPage(&m_windows->mainWindow, colourPage);
        QVERIFY(sheet);
        for (QRadioButton *button : sheet->findChildren<QRadioButton *>())
            clickOption(button);
        for (int p = 0; p < pages.size(); ++p) {
            if (pages[p] != sheet)
                QCOMPARE(slotTexts(pages[p]), before[p]);
            else
                QVERIFY(slotTexts(pages[p]) != before[p]);
        }
    }
}

void tst_ColourPages::captionsShowWhole_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("four dots") << QByteArray("TabSheet2");
    QTest::newRow("two dots") << QByteArray("TabSheet3");
}

// Every option's caption is drawn whole within its button, every frame's title within its frame.
void tst_ColourPages::captionsShowWhole()
{
    QFETCH(QByteArray, page);
    QWidget *sheet = showPage(&m_windows->mainWindow, page.constData());
    QVERIFY(sheet);
    QStringList cut;
    for (QRadioButton *button : sheet->findChildren<QRadioButton *>()) {
        if (!showsWhole(button))
            cut.append(button->objectName() + u' ' + button->text());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    for (QGroupBox *box : sheet->findChildren<QGroupBox *>()) {
        const QRect title = titleRect(box);
        QVERIFY2(title.width() >= box->fontMetrics().horizontalAdvance(box->title()), qPrintable(box->title()));
        QVERIFY2(title.right() < box->width() - 2, qPrintable(box->title()));
        // the options of a frame lie inside its edges
        for (QRadioButton *button : box->findChildren<QRadioButton *>())
            QVERIFY2(insideOf(box, box).contains(button->geometry()), qPrintable(button->objectName()));
    }
}

void tst_ColourPages::slotsShowEveryResultWhole_data()
{
    captionsShowWhole_data();
}

// Whatever is chosen, every slot shows its whole text, inside the result panel and clear of the
// slots beside it: "КТ 3107" in the type field, "Сентябрь" in the month label.
void tst_ColourPages::slotsShowEveryResultWhole()
{
    QFETCH(QByteArray, page);
    QWidget *sheet = showPage(&m_windows->mainWindow, page.constData());
    QVERIFY(sheet);
    QGroupBox *panel = frameTitled(sheet, QStringLiteral("Результат"));
    QVERIFY(panel);
    const QRect inside = insideOf(panel, sheet);

    QList<QWidget *> slotWidgets;
    for (QWidget *w : sheet->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w))
            slotWidgets.append(w);
    }
    QVERIFY(slotWidgets.size() >= 2);
    for (QRadioButton *button : sheet->findChildren<QRadioButton *>()) {
        clickOption(button);
        QTRY_VERIFY(button->isChecked());
        for (QWidget *slot : std::as_const(slotWidgets)) {
            const QString what = slot->objectName() + u' ' + slotText(slot);
            const QRect r(slot->mapTo(sheet, QPoint()), slot->size());
            QVERIFY2(showsWhole(slot), qPrintable(what));
            QVERIFY2(inside.contains(r), qPrintable(what));
            for (QWidget *other : std::as_const(slotWidgets)) {
                const QRect o(other->mapTo(sheet, QPoint()), other->size());
                QVERIFY2(other == slot || slotText(other).isEmpty() || slotText(slot).isEmpty() || !r.intersects(o),
                         qPrintable(what + QStringLiteral(" / ") + other->objectName()));
            }
        }
    }
}

void tst_ColourPages::groupLetterFollowsTypeOnItsLine_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("typeSlot");
    QTest::addColumn<QByteArray>("groupSlot");
    QTest::addColumn<QString>("longestType");
    QTest::newRow("four dots") << QByteArray("TabSheet2") << QByteArray("Label3") << QByteArray("Label4")
                               << QStringLiteral("Голуб.");
    QTest::newRow("two dots") << QByteArray("TabSheet3") << QByteArray("Label1") << QByteArray("Label2")
                              << QStringLiteral("Тем. зел.");
}

// The group letter stands right after the longest type, on the same baseline and a few pixels
// off, so that it reads as the type's suffix ("КТ 3107" "Б").
void tst_ColourPages::groupLetterFollowsTypeOnItsLine()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, typeSlot);
    QFETCH(QByteArray, groupSlot);
    QFETCH(QString, longestType);
    QWidget *sheet = showPage(&m_windows->mainWindow, page.constData());
    QVERIFY(sheet);
    CHILD(type, QWidget, sheet, typeSlot.constData());
    CHILD(group, QWidget, sheet, groupSlot.constData());

    // results without descenders, so that the ink ends on the baseline
    clickOption(optionIn(sheet, longestType));
    QGroupBox *groupFrame = frameTitled(sheet, QStringLiteral("2 (Группа)"));
    QVERIFY(groupFrame);
    clickOption(optionIn(groupFrame, QStringLiteral("Желт.")));
    QTRY_COMPARE(slotText(group), QStringLiteral("Б"));
    QVERIFY(slotText(type).startsWith(QStringLiteral("КТ 31")));

    const QRect typeInk = inkOf(type, sheet);
    const QRect groupInk = inkOf(group, sheet);
    QCOMPARE(groupInk.bottom(), typeInk.bottom());
    const int gap = groupInk.left() - typeInk.right() - 1;
    QVERIFY2(gap >= 1 && gap <= 6, qPrintable(QString::number(gap)));
}

void tst_ColourPages::diagramsAreShown_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<const Picture *>("picture");
    QTest::newRow("four dots") << QByteArray("TabSheet2") << QByteArray("Image2") << &Pictures::fourDotDiagram;
    QTest::newRow("two dots") << QByteArray("TabSheet3") << QByteArray("Image3") << &Pictures::twoDotDiagram;
}

// The page's upper-left corner shows its position diagram at natural size, and it ignores clicks.
void tst_ColourPages::diagramsAreShown()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, image);
    QFETCH(const Picture *, picture);
    QWidget *sheet = showPage(&m_windows->mainWindow, page.constData());
    QVERIFY(sheet);
    CHILD(diagram, PictureWidget, sheet, image.constData());
    QCOMPARE(diagram->geometry(), QRect(0, 0, 121, 161));
    QCOMPARE(diagram->grab().toImage().convertToFormat(QImage::Format_RGB32), renderPicture(*picture));

    const QMap<QString, QString> before = slotTexts(sheet);
    QTest::mouseClick(diagram, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(slotTexts(sheet), before);
    for (QRadioButton *button : sheet->findChildren<QRadioButton *>())
        QVERIFY(!button->isChecked());
}

// Beyond its caption, each colour option names its colour in full in its tooltip, beside a
// swatch of the colour edged in black. A caption stands for one colour on both pages, and no
// two captions for the same.
void tst_ColourPages::colourToolTipsShowTheColour()
{
    QMap<QString, QString> nameOfCaption;
    QMap<QString, QRgb> swatchOfCaption;
    for (const char *page : {"TabSheet2", "TabSheet3"}) {
        QWidget *sheet = showPage(&m_windows->mainWindow, page);
        QVERIFY(sheet);
        for (QRadioButton *button : sheet->findChildren<QRadioButton *>()) {
            const QString caption = button->text();
            const QString what = button->objectName() + u' ' + caption;
            QVERIFY2(Qt::mightBeRichText(button->toolTip()), qPrintable(what));
            QTextDocument document;
            document.setHtml(button->toolTip());
            const QString name = document.toPlainText().simplified();
            QVERIFY2(abbreviates(caption, name), qPrintable(what + QStringLiteral(" / ") + name));

            QImage image(document.size().toSize(), QImage::Format_RGB32);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            document.drawContents(&painter);
            painter.end();
            // from the left edge: margin, a black edge, the swatch, a black edge, then the name
            const int y = image.height() / 2;
            int x = 0;
            while (x < image.width() && image.pixel(x, y) != qRgb(0, 0, 0))
                ++x;
            const int swatchLeft = ++x;
            const QRgb swatch = image.pixel(swatchLeft, y);
            while (x < image.width() && image.pixel(x, y) == swatch)
                ++x;
            QVERIFY2(x - swatchLeft >= 16, qPrintable(what));
            QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));

            QCOMPARE(nameOfCaption.value(caption, name), name);
            QCOMPARE(swatchOfCaption.value(caption, swatch), swatch);
            nameOfCaption.insert(caption, name);
            swatchOfCaption.insert(caption, swatch);
        }
    }
    QCOMPARE(QSet<QString>(nameOfCaption.cbegin(), nameOfCaption.cend()).size(), nameOfCaption.size());
    QCOMPARE(QSet<QRgb>(swatchOfCaption.cbegin(), swatchOfCaption.cend()).size(), swatchOfCaption.size());
}

MORVANE_TEST_MAIN(tst_ColourPages)

#include "tst_colourpages.moc"
