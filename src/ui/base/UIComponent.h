#pragma once

#include <string>

#include <QQmlEngine>
#include <QQuickItem>

#include "engine/Behaviour.h"
#include "ui/base/Items.h"
#include "ui/base/Properties.h"

/// An item with the engine's life cycle. It is active in the hierarchy while it is effectively visible, so it wakes
/// when it is first shown.
class UIComponent : public QQuickItem, public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An asset's root is named after its address.
    std::string Name() const { return objectName().toStdString(); }

    void SetActive(bool active) { ::SetActive(this, active); }
    /// Hides it for good. It and everything below it are deleted at the end of the frame.
    void Destroy();
    bool IsDestroyed() const;

    /// Brings a freshly made layout to life, parents before children.
    static void Wake(QQuickItem& root);
    /// A layout's root, made ahead of its first use while there is time, may make now what it would otherwise make
    /// when it is shown.
    virtual void MakeAhead() {}

protected:
    void SettingChanged() {}
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend void SetActive(QQuickItem* item, bool active);

    static void SyncTree(QQuickItem& root);

    bool _alive = false;
    bool _destroyed = false;
    /// The visibility that the life cycle was last told of.
    bool _shown = false;
};
