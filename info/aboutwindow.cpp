// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutwindow.h"

#include "aboutpicture.h"
#include "programinfo.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

namespace {

constexpr QSize ClientSize {395, 403};

// One entry per line of the text box; the spaces that indent and end the lines belong to the text.
const char *const aboutLines[] = {
    "     Программа предназначена для радиолюбителей.",
    "     Если Вы, при сборке очередной схемы, столкнулись с проблемой ",
    "определения типономинала транзисторов по их маркировке, то ",
    "данная программа призвана помочь Вам.",
    "     Программа позволяет установить типономинал и дату выпуска для ",
    "транзисторов отечественного производства в корпусе КТ-26 (ТО-92) с ",
    "кодовой и цветовой (4-х или 2-х точечной) маркировками.",
    "     Вы указываете программе какой символ или цвет находится в ",
    "определенном месте, а Вам выдается информация о радио элементе. ",
    "Все просто.",
    "",
    "     Данная программа тестировалась на операционных системах ",
    "Windows 98 и Windows Me. Работоспособность на других системах не ",
    "проверялась.",
};

QString aboutText()
{
    QStringList lines;
    for (const char *line : aboutLines)
        lines << QString::fromUtf8(line);
    return lines.join(u'\n');
}

// The About picture at its natural size from the upper-left corner, painted when shown.
class AboutImage : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintAboutPicture(
            painter, QString::fromLatin1(ProgramInfo::Title), QString::fromLatin1(ProgramInfo::WebAddress));
    }
};

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("О прграмме")); // the original's title, its missing "о" kept on purpose
    setAttribute(Qt::WA_QuitOnClose, false);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(ClientSize);

    auto *image = new AboutImage(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(8, 8, 273, 281);

    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(296, 16, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    // Escape does what "Ok" does, wherever the focus is in the window
    new QShortcut(Qt::Key_Escape, this, this, &QWidget::hide);
}

void AboutWindow::setVisible(bool visible)
{
    if (visible && !m_memo) {
        createMemo();
        // what the picture says, for screen readers; given as the window first shows, as Qt
        // builds an accessibility interface for every widget it names
        findChild<QWidget *>(QStringLiteral("Image1"))
            ->setAccessibleName(QString::fromLatin1(ProgramInfo::Title) + QStringLiteral(", ")
                                + QString::fromLatin1(ProgramInfo::WebAddress));
    }
    QWidget::setVisible(visible);
}

// The text box brings Qt's text document and scroll area code into memory, 0.4 MiB that only
// someone who opens the window needs, so it is made when the window first shows.
void AboutWindow::createMemo()
{
    m_memo = new QPlainTextEdit(aboutText(), this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setAccessibleName(QStringLiteral("О программе"));
    m_memo->setGeometry(8, 296, 385, 105);
    m_memo->setReadOnly(true);
    // a caret, so that the arrows go through the text and a screen reader reads it line by line
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = m_memo->palette();
    palette.setBrush(QPalette::Base, palette.button());
    m_memo->setPalette(palette);
}

void AboutWindow::showInFront()
{
    if (isVisible() && !isMinimized() && windowHandle() && !windowHandle()->isExposed()) {
        // Shown, not minimised and yet out of sight: rolled up by its title bar, as xfwm4 offers,
        // or on another desktop. The window manager keeps that state on the native window through
        // hiding and showing; a new native window comes back whole, here.
        hide();
        windowHandle()->destroy();
    } else if (QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"))) {
        // Wayland does not tell a program that its title bar minimised it, and a window minimised
        // there comes back only when it is shown anew
        hide();
    }
    showNormal();
    raise();
    activateWindow();
}
