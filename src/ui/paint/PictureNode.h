#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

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
    /// Draws the whole image over `rect`, in the item's coordinates. Call it after Show.
    void SetRect(const QRectF& rect);
    /// A part of the image, in its pixels, and where it is drawn.
    struct Piece {
        QRectF target;
        QRectF source;
    };
    /// Draws these parts of the image instead. They share its texture, and so are drawn together.
    void SetPieces(std::span<const Piece> pieces);
    /// Draws nothing until it is shown again.
    void Clear();

private:
    void LetGoOfTexture();

    QString _key;
    std::shared_ptr<QSGTexture> _texture;
    /// Painted for `_key` while the node was not drawn.
    QImage _painted;
    QQuickWindow* _window = nullptr;
    std::vector<QSGImageNode*> _images;
};
