/*
 * Finds items by path, and writes paths and trees of items for messages. A search widens step by
 * step from the root: the matches of one name become the starting points for the next. Search and
 * tree listing both skip hidden or undrawn items together with everything below them.
 */
#include "drive/ItemPaths.h"

#include <QQmlContext>
#include <QRegularExpression>

#include "ui/base/Items.h"
#include "ui/widgets/Label.h"

namespace {

QString IdOf(const QQuickItem* item) {
    const QQmlContext* context = qmlContext(item);
    return context ? context->nameForObject(item) : QString();
}

// Cuts the suffix that Qt adds to types made from QML: "Row_QMLTYPE_12" becomes "Row".
QString TypeName(const QMetaObject* type) { return QString(type->className()).section("_QML", 0, 0); }

bool IsNamed(const QQuickItem* item, const QString& name) {
    if (item->objectName() == name || IdOf(item) == name) return true;
    // Going up the base classes lets the name of a base find items of derived types too.
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
        if (TypeName(type) == name) return true;
    }
    return false;
}

void Collect(const QQuickItem* root, const QString& name, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible() || IsUndrawn(*child)) continue;
        // Starting points can lie inside one another and reach the same child twice; a duplicate
        // would shift the indexes and the count. A parent is added before its children, and
        // siblings in the order of childItems.
        if (IsNamed(child, name) && std::ranges::find(found, child) == found.end()) found.push_back(child);
        Collect(child, name, found);
    }
}

QString BestName(const QQuickItem* item) {
    if (!item->objectName().isEmpty()) return item->objectName();
    if (const QString id = IdOf(item); !id.isEmpty()) return id;
    const QString type = TypeName(item->metaObject());
    return type.startsWith("UI") || type.endsWith("Button") ? type : QString();
}

void Describe(const QQuickItem& root, int depth, std::string& lines) {
    for (const QQuickItem* child : root.childItems()) {
        if (!child->isVisible() || IsUndrawn(*child)) continue;
        std::string line = BestName(child).toStdString();
        if (const auto* label = qobject_cast<const Label*>(child)) line += " \"" + label->PlainText() + "\"";
        if (!line.empty()) lines += std::string(2 * depth, ' ') + line + "\n";
        // An item without a line adds no depth, so its children are indented as if they hung from
        // the item above it.
        Describe(*child, depth + !line.empty(), lines);
    }
}

}  // namespace

std::vector<QQuickItem*> FindItems(QQuickItem& root, const std::string& path) {
    static const QRegularExpression indexed(R"((.*)\[(-?\d+)\]$)");
    std::vector<QQuickItem*> items{&root};
    for (const QString& step : QString::fromStdString(path).split('/')) {
        const QRegularExpressionMatch match = indexed.match(step);
        std::vector<QQuickItem*> found;
        // Matches below all starting points go into one list, so "[n]" counts across them and not
        // within each parent.
        for (const QQuickItem* above : items) Collect(above, match.hasMatch() ? match.captured(1) : step, found);
        if (match.hasMatch()) {
            const int count = static_cast<int>(found.size());
            // With three matches "[-1]" becomes 2, the last, and "[-4]" becomes -1, which is out
            // of range and leaves nothing. Later steps then find nothing either, and the result is
            // empty.
            const int index = match.captured(2).toInt() + (match.captured(2).startsWith('-') ? count : 0);
            found = index >= 0 && index < count ? std::vector{found[index]} : std::vector<QQuickItem*>();
        }
        items = std::move(found);
    }
    return items;
}

std::string PathOf(const QQuickItem* item) {
    if (!item) return "nothing";
    QStringList names;
    for (const QQuickItem* above = item; above; above = above->parentItem()) {
        const QString name = BestName(above);
        if (!name.isEmpty()) names.prepend(name);
    }
    return names.join('/').toStdString() + " (" + TypeName(item->metaObject()).toStdString() + ")";
}

std::string DescribeTree(const QQuickItem& root) {
    std::string lines;
    Describe(root, 0, lines);
    return lines;
}
