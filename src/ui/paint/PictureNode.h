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
    /// `paint` runs only when no node shows that key. The texture's size is in screen pixels.
    QSize Show(QQuickWindow& window, const QString& key, const std::function<QImage()>& paint);
    void SetRect(const QRectF& rect);

private:
    QString _key;
    std::shared_ptr<QSGTexture> _texture;
    QSGImageNode* _image = nullptr;
};
