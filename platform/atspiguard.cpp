// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspiguard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>

namespace {

// Qt's own connection to the accessibility bus, and the path its bridge answers below
constexpr QLatin1StringView ConnectionName("a11y");
constexpr QLatin1StringView ObjectsPath("/org/a11y/atspi/accessible");

constexpr QLatin1StringView EditableText("org.a11y.atspi.EditableText");
constexpr int WindowCoordinates = 1; // AT-SPI's ATSPI_COORD_TYPE_WINDOW

// The object a request is for: the application at ".../root", else the one whose id ends the path.
QAccessibleInterface *addressed(const QString &path)
{
    const QString last = path.section(u'/', -1);
    if (last == u"root")
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    bool isId = false;
    const uint id = last.toUInt(&isId);
    QAccessibleInterface *object = isId ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

int argument(const QDBusMessage &message, int index)
{
    return message.arguments().value(index).toInt();
}

// What each argument of a Table request names: a row, a column or a cell's index. The bridge
// takes the cell there without looking whether there is one.
struct TableRequest {
    const char *method;
    const char *arguments; // 'r' a row, 'c' a column, 'i' an index
};
constexpr TableRequest TableRequests[] = {
    {"GetAccessibleAt", "rc"},
    {"GetIndexAt", "rc"},
    {"IsSelected", "rc"},
    {"GetRowExtentAt", "rc"},
    {"GetColumnExtentAt", "rc"},
    {"GetRowAtIndex", "i"},
    {"GetColumnAtIndex", "i"},
    {"GetRowColumnExtentsAtIndex", "i"},
    {"GetRowDescription", "r"},
    {"GetRowHeader", "r"},
    {"IsRowSelected", "r"},
    {"AddRowSelection", "r"},
    {"RemoveRowSelection", "r"},
    {"GetColumnDescription", "c"},
    {"GetColumnHeader", "c"},
    {"IsColumnSelected", "c"},
    {"AddColumnSelection", "c"},
    {"RemoveColumnSelection", "c"},
};

bool namesACell(QAccessibleTableInterface &table, const QDBusMessage &message)
{
    for (const TableRequest &request : TableRequests) {
        if (message.member() != QLatin1StringView(request.method))
            continue;
        for (int i = 0; request.arguments[i]; ++i) {
            const char kind = request.arguments[i];
            const int count = kind == 'r' ? table.rowCount()
                : kind == 'c'             ? table.columnCount()
                                          : table.rowCount() * table.columnCount();
            if (argument(message, i) < 0 || argument(message, i) >= count)
                return false;
        }
    }
    return true;
}

// Why the bridge must not have the request, or nothing.
QString refusal(QAccessibleInterface &object, const QDBusMessage &message)
{
    const QString interface = message.interface();
    if (interface == u"org.a11y.atspi.Table" && !object.tableInterface())
        return QStringLiteral("the object is no table");
    if (interface == u"org.a11y.atspi.Table" && !namesACell(*object.tableInterface(), message))
        return QStringLiteral("there is no such cell in the table");
    if (interface == EditableText && message.member() != u"CopyText" && !object.editableTextInterface())
        return QStringLiteral("the object has no editable text");
    // a point in window coordinates is moved by the window's place, of a window it may not have yet
    if (interface == u"org.a11y.atspi.Text" && message.member() == u"GetOffsetAtPoint"
        && argument(message, 2) == WindowCoordinates && !object.window())
        return QStringLiteral("the object is in no window");
    if (interface == u"org.a11y.atspi.Text" && message.member() == u"GetRangeExtents" && object.textInterface()) {
        const int start = argument(message, 0);
        const int end = argument(message, 1);
        if (start < 0 || (end != -1 && end > object.textInterface()->characterCount()))
            return QStringLiteral("the range goes past the text");
    }
    return {};
}

class BridgeGuard : public QDBusVirtualObject
{
public:
    explicit BridgeGuard(QDBusVirtualObject *bridge)
        : QDBusVirtualObject(bridge)
        , m_bridge(bridge)
    { }

    QString introspect(const QString &path) const override { return m_bridge ? m_bridge->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (!m_bridge)
            return false;
        if (QAccessibleInterface *object = addressed(message.path())) {
            if (const QString why = refusal(*object, message); !why.isEmpty()) {
                connection.send(message.createErrorReply(QDBusError::InvalidArgs, why));
                return true;
            }
            if (message.interface() == EditableText && message.member() == u"InsertText") {
                insertText(*object->editableTextInterface(), message);
                connection.send(message.createReply(true));
                return true;
            }
        }
        return m_bridge->handleMessage(message, connection);
    }

private:
    // the text given, up to the length given where that is shorter
    static void insertText(QAccessibleEditableTextInterface &editable, const QDBusMessage &message)
    {
        const QString text = message.arguments().value(1).toString();
        editable.insertText(argument(message, 0), text.left(qMax(0, argument(message, 2))));
    }

    QPointer<QDBusVirtualObject> m_bridge;
};

// Puts the guard there, once the bridge is.
void putGuard()
{
    QDBusConnection connection(ConnectionName);
    if (!connection.isConnected())
        return;
    QObject *registered = connection.objectRegisteredAt(ObjectsPath);
    auto *bridge = qobject_cast<QDBusVirtualObject *>(registered);
    if (!bridge || dynamic_cast<BridgeGuard *>(registered))
        return;
    connection.unregisterObject(ObjectsPath);
    if (!connection.registerVirtualObject(ObjectsPath, new BridgeGuard(bridge), QDBusConnection::SubPath))
        connection.registerVirtualObject(ObjectsPath, bridge, QDBusConnection::SubPath);
}

// Qt turns its accessibility on and then joins the bus with its bridge, in one go: the guard is
// put there right after.
class Activation : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &putGuard, Qt::QueuedConnection);
    }
};

} // namespace

void guardAtSpiBridge()
{
    static Activation activation;
    QAccessible::installActivationObserver(&activation);
    if (QAccessible::isActive())
        activation.accessibilityActiveChanged(true);
}
