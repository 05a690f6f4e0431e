#include "ui/paint/PictureNode.h"

#include <QHash>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace {

/// Each window's nodes live on its render thread.
QHash<QString, std::weak_ptr<QSGTexture>>& SharedTextures() {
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
        texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas), [key](QSGTexture* old) {
            SharedTextures().remove(key);
            delete old;
        });
        SharedTextures().insert(key, texture);
    }
    _painted = QImage();
    const bool first = !_image;
    if (first) _image = window.createImageNode();
    _image->setTexture(texture.get());
    _image->setSourceRect({{}, texture->textureSize()});
    _image->setFiltering(QSGTexture::Linear);
    if (first) appendChildNode(_image);
    _texture = std::move(texture);
    _key = key;
    return _texture->textureSize();
}

void PictureNode::SetRect(const QRectF& rect) {
    if (_image) _image->setRect(rect);
}

void PictureNode::LetGoOfTexture() {
    delete std::exchange(_image, nullptr);
    _texture.reset();
}
