// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchwindow.h"

#include "announcement.h"
#include "catalogue.h"
#include "markingcolours.h"
#include "normalstate.h"
#include "picture.h"
#include "picturewidget.h"
#include "placement.h"
#include "typeindex.h"

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOption>
#include <QTimer>

#include <functional>

namespace {

constexpr QSize StartSize {580, 500};
constexpr int TypingPause = 500; // ms without a key, after which what is typed is told

// The paint as a flat patch with a black edge, so that white and silver show too.
QWidget *swatch(const MarkingColour &colour, QWidget *parent)
{
    auto *patch = new QFrame(parent);
    patch->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = patch->palette();
    palette.setColor(QPalette::Window, QColor(colour.rgb));
    palette.setColor(QPalette::WindowText, Qt::black);
    patch->setPalette(palette);
    patch->setAutoFillBackground(true);
    patch->setFixedSize(MarkingColours::SwatchSize);
    return patch;
}

// What a person sees of an option on its page: the marked body, the symbol beside it, or the
// colour it stands for; none for an option that is only its caption.
QWidget *optionPicture(const OptionRef &ref, QWidget *parent)
{
    const Option &option = ref.option();
    QWidget *picture = nullptr;
    if (option.picture) {
        picture = new PictureWidget(*option.picture, parent);
        picture->setFixedSize(option.picture->size);
        picture->setObjectName(QStringLiteral("Body"));
    } else if (option.colour) {
        picture = swatch(*option.colour, parent);
        picture->setObjectName(QStringLiteral("Swatch"));
    } else if (ref.group->picture) {
        const QRect row = symbolRow(*ref.group, ref.index);
        auto *symbol = new PictureWidget(*ref.group->picture->picture, parent);
        symbol->showFrom(row.topLeft());
        symbol->setFixedSize(row.size());
        symbol->setObjectName(QStringLiteral("Symbol"));
        picture = symbol;
    }
    return picture;
}

// The words beside the picture: a colour's caption and its full name, or the option's caption.
QString optionWords(const Option &option)
{
    if (option.colour)
        return QStringLiteral("%1 (%2)").arg(text(option.colour->caption), text(option.colour->name));
    return text(option.caption);
}

// What a screen reader says of an option: "символ — треугольник…", "цвет точки на лицевой стороне — голубой".
QString spokenOption(const OptionRef &ref, bool isGroup)
{
    const Option &option = ref.option();
    if (option.colour) {
        const QString where
            = isGroup ? QStringLiteral("цвет метки группы") : QStringLiteral("цвет точки на лицевой стороне");
        return where + QStringLiteral(" — ") + text(option.colour->name);
    }
    if (option.picture)
        return inSentence(option.description);
    if (option.description)
        return QStringLiteral("символ — ") + inSentence(option.description);
    return inSentence(ref.page->results[ref.group->slot].accessibleName) + QStringLiteral(" — ") + text(option.caption);
}

// What the page answers for the marking: the type, and the group letter as its suffix.
QString answer(const Marking &marking)
{
    QString result = text(marking.type.option().result);
    if (marking.group)
        result += text(marking.group->option().result);
    return result;
}

// The round buttons the marking checks on its page: the type's and the group's.
QStringList optionNames(const Marking &marking)
{
    QStringList names {marking.type.buttonName()};
    if (marking.group)
        names.append(marking.group->buttonName());
    return names;
}

// One marking: each of its options as its page shows it, what the page answers, and
// "Показать". The marking itself takes the focus, and Enter or a double-click on it shows it too;
// Tab goes on to the next marking, so that a screen reader says each marking once, and not a
// button between every two. Screen readers find it as one item of the list of markings, named
// with all it shows (MarkingAccessible).
class MarkingView : public QFrame
{
public:
    MarkingView(const Marking &marking, std::function<void()> show, QWidget *parent)
        : QFrame(parent)
        , m_show(std::move(show))
    {
        setObjectName(markingObjectName(optionNames(marking)));
        setFocusPolicy(Qt::StrongFocus);
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(4, 4, 4, 4);
        QStringList spoken;
        addOption(marking.type, 0, false, *grid, spoken);
        if (marking.group)
            addOption(*marking.group, 1, true, *grid, spoken);

        const QString found = answer(marking);
        auto *result = new QLabel(found, this);
        auto *button = new QPushButton(QStringLiteral("Показать"), this);
        button->setObjectName(QStringLiteral("Show"));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, m_show);
        // a marked body stands above the answer and the button, as the pages' bodies stand above
        // their options; any other marking takes a line for each option, with the answer and
        // the button at its right end
        if (marking.type.option().picture) {
            grid->addWidget(result, 1, 1);
            grid->addWidget(button, 2, 1, Qt::AlignLeft);
        } else {
            const int lines = grid->rowCount();
            grid->setColumnStretch(2, 1);
            grid->addWidget(result, 0, 3, lines, 1);
            grid->addWidget(button, 0, 4, lines, 1);
        }

        // as the person meets it: the page, what stands on the body, and what it gives
        setAccessibleName(text(marking.type.page->tab) + QStringLiteral(": ") + spoken.join(QStringLiteral("; "))
                          + QStringLiteral("; ") + found);
    }

    void showOnPage() const { m_show(); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            m_show();
        else
            QFrame::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent *) override { m_show(); }

    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

private:
    void addOption(const OptionRef &ref, int row, bool isGroup, QGridLayout &rows, QStringList &spoken)
    {
        if (const char *title = ref.group->title; *title)
            rows.addWidget(new QLabel(text(title), this), row, 0);
        if (QWidget *picture = optionPicture(ref, this))
            rows.addWidget(picture, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        if (const QString words = optionWords(ref.option()); !words.isEmpty())
            rows.addWidget(new QLabel(words, this), row, 2);
        spoken.append(spokenOption(ref, isGroup));
    }

    std::function<void()> m_show;
};

// The frame of a page's markings, titled as its tab. Screen readers find it without a name,
// as each marking's name begins with its page: some say a frame's name on entering it, which
// would say the page twice. A class of its own to Qt, so that Qt asks for its interface by its
// own class name before Qt's frames answer for it.
class PageMarkings : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
};

// The page's markings in its frame: marked bodies side by side, as on their page, other
// markings one under the other.
QGroupBox *pageMarkings(const MarkingPage &page, const QList<Marking> &markings,
                        const std::function<void(const Marking &)> &show, QWidget *parent)
{
    auto *box = new PageMarkings(text(page.tab), parent);
    const bool bodies = markings.first().type.option().picture;
    auto *line = new QBoxLayout(bodies ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
    for (const Marking &marking : markings)
        line->addWidget(new MarkingView(
            marking, [show, marking] { show(marking); }, box));
    if (bodies)
        line->addStretch();
    return box;
}

QString onPages(const QString &onOne, const QString &onMany, const QStringList &tabs)
{
    QStringList quoted;
    for (const QString &tab : tabs)
        quoted.append(u'«' + tab + u'»');
    return (tabs.size() == 1 ? onOne : onMany).arg(quoted.join(QStringLiteral(", ")));
}

// The list of types found. Qt 6.4 tells screen readers that its current item has the focus
// whenever the current row changes, so that while a person types, the item is read as
// focused after every key; here only a list with the focus says so.
class TypeList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        if (hasFocus())
            QListWidget::currentChanged(current, previous);
        else // past QListView's, which is what tells of the focus
            QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    }

    // The item chosen while the person typed is current already as the list takes the focus, so
    // it is told here, after Qt tells of the list's focus: a screen reader would otherwise name
    // only the list.
    void focusInEvent(QFocusEvent *event) override
    {
        QListWidget::focusInEvent(event);
        QMetaObject::invokeMethod(this, &TypeList::tellCurrent, Qt::QueuedConnection);
    }

private:
    void tellCurrent()
    {
        if (hasFocus() && currentIndex().isValid() && QAccessible::isActive()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        }
    }
};

// A marking for screen readers: an item without children, whose press shows it as
// "Показать" does. Its labels and its button would only say again what its name says, and
// some screen readers read an item's children after its name.
class MarkingAccessible : public QAccessibleWidget
{
public:
    explicit MarkingAccessible(MarkingView *view)
        : QAccessibleWidget(view, QAccessible::ListItem)
    { }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QStringList actionNames() const override { return QStringList {pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<MarkingView *>(widget())->showOnPage();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *markingInterfaces(const QString &, QObject *object)
{
    if (auto *view = dynamic_cast<MarkingView *>(object))
        return new MarkingAccessible(view);
    if (auto *frame = dynamic_cast<PageMarkings *>(object))
        return new QAccessibleWidget(frame, QAccessible::Grouping); // named by nothing
    return nullptr;
}

QString foundTypes(qsizetype count)
{
    return count == 0 ? QString() : QStringLiteral("Найдено типов: %1.").arg(count);
}

QLabel *note(const QString &words, QWidget *parent)
{
    auto *label = new QLabel(words, parent);
    label->setObjectName(QStringLiteral("Note"));
    label->setWordWrap(true);
    return label;
}

// The note on the pages without the type's marking; a screen reader is told the pages with it,
// which a person who cannot glance over the markings wants to know.
QLabel *missingPagesNote(const QStringList &missing, const QStringList &present, QWidget *parent)
{
    QLabel *label = note(onPages(QStringLiteral("Нет маркировки на странице %1."),
                                 QStringLiteral("Нет маркировки на страницах %1."),
                                 missing),
                         parent);
    label->setAccessibleName(
        onPages(QStringLiteral("Маркировки на странице %1."), QStringLiteral("Маркировки на страницах %1."), present));
    return label;
}

// Beside the main window where the screen has room, so that both stay in sight; where it has
// none, right of the result panels, which "Показать" fills; and on the screen's available area
// in any case, cut to its size.
QRect besideOf(const QWidget &mainWindow, const QRect &resultArea, const QWidget &window, QSize size)
{
    const QRect area = clientArea(window);
    const QRect available = window.screen()->availableGeometry();
    const int frameLeft = area.left() - available.left();
    const int frameRight = available.right() - area.right();
    const QRect main = mainWindow.frameGeometry();
    QRect beside({main.right() + 1 + frameLeft, mainWindow.geometry().top()}, size.boundedTo(area.size()));
    if (beside.right() > area.right())
        beside.moveRight(main.left() - 1 - frameRight);
    if (beside.left() < area.left())
        beside.moveLeft(resultArea.right() + 1 + frameLeft);
    return keptOn(beside, area);
}

// The search line. Qt selects a line edit's text whenever Tab reaches it, and a screen reader
// says the text, then that it is selected, then the field, then the text selected again; Tab
// comes back to the line as a click does, and what was typed is said once.
class SearchLine : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        QFocusEvent asClicked(event->type(), byTab ? Qt::OtherFocusReason : event->reason());
        QLineEdit::focusInEvent(&asClicked);
    }
};

} // namespace

QString markingObjectName(const QStringList &options)
{
    return QStringLiteral("Marking:") + options.join(u'+');
}

SearchWindow::SearchWindow(const QWidget &mainWindow, const QRect &resultArea)
    : m_search(new SearchLine(this))
    , m_types(new TypeList(this))
    , m_markings(new QScrollArea(this))
{
    QAccessible::installFactory(markingInterfaces); // once, however many windows ask
    setObjectName(QStringLiteral("SearchWindow"));
    setWindowTitle(QStringLiteral("Поиск по типу"));
    setAttribute(Qt::WA_QuitOnClose, false);

    // the buddy before the text: Qt takes the '&' out of the name it tells a screen reader only
    // for a label that has one, and Orca 48 keeps the name told as the text is set
    auto *label = new QLabel(this);
    label->setBuddy(m_search);
    label->setText(QStringLiteral("&Тип:"));
    m_search->setObjectName(QStringLiteral("SearchLine"));
    m_search->setPlaceholderText(QStringLiteral("например, КТ3107"));
    m_search->setAccessibleName(QStringLiteral("Тип для поиска"));
    m_search->setClearButtonEnabled(true);
    m_search->setMaxLength(TypeIndex::LongestLine);

    m_types->setObjectName(QStringLiteral("TypeList"));
    m_types->setAccessibleName(QStringLiteral("Найденные типы"));
    m_types->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("КТ 6127")) * 2);

    m_markings->setObjectName(QStringLiteral("Markings"));
    m_markings->setAccessibleName(QStringLiteral("Маркировки"));
    m_markings->setWidgetResizable(true);
    // the markings inside take the focus; the area scrolls to the one that has it
    m_markings->setFocusPolicy(Qt::NoFocus);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(label);
    searchRow->addWidget(m_search);
    auto *results = new QHBoxLayout;
    results->addWidget(m_types);
    results->addWidget(m_markings, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addLayout(results, 1);

    // what the person typed finds, told once typing pauses: told after each key, the notes
    // queue up behind one another, and the last, the one that counts, comes seconds late
    auto *typingPause = new QTimer(this);
    typingPause->setSingleShot(true);
    typingPause->setInterval(TypingPause);
    connect(typingPause, &QTimer::timeout, this, [this] { announce(typedFinds()); });
    const auto refind = [this, typingPause] {
        findTyped();
        typingPause->start();
    };
    // what the cap leaves of a longer paste is told as cut for as long as the line stays so; a
    // key at a full line changes no text, so the line is found again here
    connect(m_search, &QLineEdit::inputRejected, this, [this, refind] {
        m_cutLine = m_search->text();
        refind();
    });
    connect(m_search, &QLineEdit::textChanged, this, [this, refind] {
        // the length cap counts UTF-16 units and may cut a pasted character in two; its first
        // half goes, from the cut line too, and the shorter line is found instead
        const int cursor = m_search->cursorPosition();
        if (cursor > 0 && m_search->text().at(cursor - 1).isHighSurrogate()) {
            m_cutLine.remove(cursor - 1, 1);
            m_search->backspace();
            return;
        }
        refind();
    });
    connect(m_search, &QLineEdit::returnPressed, this, &SearchWindow::pickFirst);
    connect(m_types, &QListWidget::currentRowChanged, this, [this](int row) {
        showMarkings(row);
        announce(notes());
    });
    // Enter on a type goes on to its markings
    connect(m_types, &QListWidget::itemActivated, this, [this] { focusNextChild(); });

    findTyped();
    setGeometry(besideOf(mainWindow, resultArea, *this, StartSize));
}

void SearchWindow::showInFront()
{
    bringToFront(*this);
    m_search->setFocus();
    m_search->selectAll();
}

void SearchWindow::showType(const QString &designation)
{
    m_search->setText(designation);
    showInFront();
}

void SearchWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

// The types that what is typed names, as the person types; the typed type is chosen at once,
// the types only like it wait for a choice.
void SearchWindow::findTyped()
{
    m_query = TypeIndex::search(m_search->text());
    // empty until the cap first cuts, as a line it cuts is full
    if (!m_cutLine.isEmpty() && m_search->text() == m_cutLine)
        m_query.lines.prepend(QStringLiteral("Строка обрезана до %1 знаков.").arg(m_search->maxLength()));
    {
        const QSignalBlocker quiet(m_types);
        m_types->clear();
        for (const TypeEntry *type : std::as_const(m_query.types))
            m_types->addItem(type->name());
        if (m_query.found)
            m_types->setCurrentRow(0);
    }
    showMarkings(m_types->currentRow());
}

// What the typed text finds, as a screen reader says it: the types found and the notes; where
// the family is not in the catalogue and many are like it, as after the first digit, the
// neighbours are counted rather than each named.
QString SearchWindow::typedFinds() const
{
    constexpr qsizetype NeighboursNamed = 3;
    if (m_query.neighbours && m_query.types.size() > NeighboursNamed) {
        QStringList lines = m_query.lines;
        lines.removeLast(); // "Похожие:", which the count stands for
        return (lines << QStringLiteral("Похожих типов: %1.").arg(m_query.types.size())).join(u' ');
    }
    // where nothing typed was used, every type is listed, and counting them would tell nothing
    return QStringList {foundTypes(m_query.found ? m_query.types.size() : 0), notes()}.join(u' ').trimmed();
}

// The lines of notes the markings show now, as one text to be read out.
QString SearchWindow::notes() const
{
    QStringList lines;
    for (const QLabel *note : m_markings->widget()->findChildren<QLabel *>(QStringLiteral("Note")))
        lines.append(note->accessibleName().isEmpty() ? note->text() : note->accessibleName());
    return lines.join(u' ');
}

void SearchWindow::pickFirst()
{
    if (m_query.types.isEmpty())
        return;
    m_types->setCurrentRow(0);
    m_types->setFocus();
}

void SearchWindow::showMarkings(int row)
{
    auto *sheet = new QWidget;
    auto *layout = new QVBoxLayout(sheet);
    // what the search made of the line comes first, as one line each
    for (const QString &line : std::as_const(m_query.lines))
        layout->addWidget(note(line, sheet));
    if (row >= 0) {
        addMarkings(*m_query.types[row], m_query.group, *layout, sheet);
    } else if (m_query.neighbours) {
        for (const TypeEntry *type : std::as_const(m_query.types))
            layout->addWidget(note(type->name(), sheet));
    } else if (!m_query.types.isEmpty()) {
        layout->addWidget(note(QStringLiteral("Выберите тип в списке."), sheet));
    }
    layout->addStretch();
    m_markings->setWidget(sheet);
}

// The type's name, then its markings page by page, and one line for the pages that have none.
void SearchWindow::addMarkings(const TypeEntry &type, const QString &group, QVBoxLayout &layout, QWidget *sheet)
{
    auto *heading = new QLabel(type.name(), sheet);
    heading->setObjectName(QStringLiteral("Heading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout.addWidget(heading);

    const QList<Marking> markings = TypeIndex::markings(type, group);
    const auto show = [this](const Marking &marking) {
        emit showRequested(*marking.type.page, optionNames(marking));
    };
    QStringList missing;
    QStringList present;
    for (const MarkingPage *page : Catalogue::pages()) {
        QList<Marking> onPage = markings;
        onPage.removeIf([page](const Marking &marking) { return marking.type.page != page; });
        (onPage.isEmpty() ? missing : present).append(text(page->tab));
        if (!onPage.isEmpty())
            layout.addWidget(pageMarkings(*page, onPage, show, sheet));
    }
    if (!missing.isEmpty())
        layout.addWidget(missingPagesNote(missing, present, sheet));
}

#include "searchwindow.moc"
