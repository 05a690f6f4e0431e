#pragma once

#include <string>
#include <vector>

class QQuickItem;

/// The shown items that a path names. A path is names joined by "/", each found anywhere below the one before. A name
/// is an item's object name, its id in a layout, or its class or layout type; "[n]" picks the n-th match, from 0, and
/// "[-1]" the last.
std::vector<QQuickItem*> FindItems(QQuickItem& root, const std::string& path);

/// The names that lead to the item, for messages.
std::string PathOf(const QQuickItem* item);

/// The shown items that have a name or a text, one a line, indented by depth.
std::string DescribeTree(const QQuickItem& root);
