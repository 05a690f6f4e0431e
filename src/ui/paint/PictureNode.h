#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QSGNode>

class QQuickWindow;
class QSGImageNode;
class QSGTexture;

/// Draws an image. Nodes that show the same key share one texture.
class PictureNode : public QSGNode {
public:
    /// `paint` runs only when no node shows that key. The texture's size is in screen pixels. A node that is not
    /// `drawn` yet, as in a window made ahead, paints its image but keeps it in memory, and makes its texture from it
    /// once it is drawn: a texture would take room in the window's shared texture for nothing until then.
    QSize Show(QQuickWindow& window, const QString& key, const std::function<QImage()>& paint, bool drawn = true);
    void SetRect(const QRectF& rect);

private:
    void LetGoOfTexture();

    QString _key;
    std::shared_ptr<QSGTexture> _texture;
    /// Painted for `_key` while the node was not drawn.
    QImage _painted;
    QSGImageNode* _image = nullptr;
};
