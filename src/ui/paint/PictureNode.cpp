/*
 * Puts images on screen through textures that nodes on one thread share by key. Show settles which
 * texture a node holds, or keeps just the painted image while the node is undrawn. SetRect and
 * SetPieces then lay that texture out over image nodes, and do nothing while there is none. A
 * texture lives as long as some node holds it.
 */
#include "ui/paint/PictureNode.h"

#include <QHash>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace {

/// Each window's nodes live on its render thread.
QHash<QString, std::weak_ptr<QSGTexture>>& SharedTextures() {
    // Weak, so that the table itself keeps no texture alive.
    thread_local QHash<QString, std::weak_ptr<QSGTexture>> textures;
    return textures;
}

}  // namespace

QSize PictureNode::Show(QQuickWindow& window, const QString& key, const std::function<QImage()>& paint, bool drawn) {
    if (key != _key) _painted = QImage();
    if (_texture && key == _key) return _texture->textureSize();

    std::shared_ptr<QSGTexture> texture = SharedTextures().value(key).lock();
    if (!texture && !drawn) {
        LetGoOfTexture();
        if (_painted.isNull()) _painted = paint();
        _key = key;
        return _painted.size();
    }
    if (!texture) {
        const QImage image = _painted.isNull() ? paint() : std::exchange(_painted, QImage());
        // Runs when the last node lets go, which must happen on the thread whose table holds the
        // key.
        texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas), [key](QSGTexture* old) {
            SharedTextures().remove(key);
            delete old;
        });
        SharedTextures().insert(key, texture);
    }
    _painted = QImage();
    // Image nodes take the new texture before the assignment below can free the old one they point
    // to.
    for (QSGImageNode* image : _images) image->setTexture(texture.get());
    _texture = std::move(texture);
    _window = &window;
    _key = key;
    return _texture->textureSize();
}

void PictureNode::SetRect(const QRectF& rect) {
    if (!_texture) return;
    const Piece whole{rect, QRectF(QPointF(), _texture->textureSize())};
    SetPieces({&whole, 1});
}

void PictureNode::SetPieces(std::span<const Piece> pieces) {
    if (!_texture) return;
    for (; _images.size() > pieces.size(); _images.pop_back()) delete _images.back();
    while (_images.size() < pieces.size()) {
        QSGImageNode* image = _images.emplace_back(_window->createImageNode());
        image->setTexture(_texture.get());
        image->setFiltering(QSGTexture::Linear);
        appendChildNode(image);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        _images[i]->setSourceRect(pieces[i].source);
        _images[i]->setRect(pieces[i].target);
    }
}

void PictureNode::Clear() {
    LetGoOfTexture();
    _painted = QImage();
    _key.clear();
}

void PictureNode::LetGoOfTexture() {
    // Image nodes go first, as they point to the texture that the reset may delete.
    for (QSGImageNode* image : std::exchange(_images, {})) delete image;
    _texture.reset();
}
