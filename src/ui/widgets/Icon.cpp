/*
 * Draws a sprite fitted into its item, read ahead of need and prepared at the size it takes on
 * screen. Completion, a changed setting or becoming visible starts a fetch. Painting then gets the
 * sprite, scales and recolours it, and passes it to a PictureNode under a key made from what
 * shapes the picture.
 */
#include "ui/widgets/Icon.h"

#include "engine/Log.h"
#include "ui/base/Items.h"
#include "ui/base/UIStage.h"
#include "ui/paint/PictureNode.h"
#include "ui/paint/Sprites.h"

namespace {

QImage Recoloured(QImage image, QColor tint, bool grey) {
    if (tint == Qt::white && !grey) return image;
    // Premultiplied, so a translucent tint weakens the colours along with the alpha: white at
    // alpha 128 becomes 128 in each channel, and a pixel's 200 becomes 200 * 128 / 255 = 100.
    const QRgb by = qPremultiply(tint.rgba());
    for (int y = 0; y < image.height(); ++y) {
        // Steps through the row four bytes at a time, so the image must have 32 bits a pixel.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            const auto channel = [&](int (*of)(QRgb)) { return (grey ? qGray(pixel) : of(pixel)) * of(by) / 255; };
            pixel = qRgba(channel(qRed), channel(qGreen), channel(qBlue), qAlpha(pixel) * qAlpha(by) / 255);
        }
    }
    return image;
}

}  // namespace

void Icon::SetColor(Color color) { Write_color(ToQColor(color)); }

void Icon::componentComplete() {
    Widget::componentComplete();
    // Checked once, on completion; a name set later is only fetched.
    if (!_sprite.isEmpty() && !Sprites::Exists(Sprite())) Log::Error("GetSprite:" + Sprite());
    Fetch();
}

void Icon::SettingChanged() {
    Fetch();
    update();
}

// A hidden icon reads no file, and lets go of its picture.
void Icon::itemChange(ItemChange change, const ItemChangeData& data) {
    Widget::itemChange(change, data);
    if (change != ItemVisibleHasChanged) return;
    if (data.boolValue) Fetch();
    update();
}

// Read on another thread while the rest of the window is made, so that its first frame need not wait for each file
// in turn.
void Icon::Fetch() {
    // Until completion the settings are still arriving, so a fetch could go to a name about to
    // change; componentComplete calls this again.
    if (isVisible() && isComponentComplete() && !_sprite.isEmpty()) Sprites::Fetch(Sprite());
}

QSGNode* Icon::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Out of view, the icon keeps the node it has, if it has one, and does no work.
    if (isVisible() && OutOfView()) return old;
    const QImage sprite = isVisible() ? Sprites::Get(Sprite()) : QImage();
    if (sprite.isNull() || size().isEmpty()) {
        // Returning null tells the scene graph that nothing is drawn, and the old node is then
        // this function's to delete.
        delete old;
        return nullptr;
    }
    const QSizeF shown = _stretch ? size() : QSizeF(sprite.size()).scaled(size(), Qt::KeepAspectRatio);
    // At most the sprite's own size and at least one pixel. A 200 by 100 sprite in a 50 by 50 item
    // is shown at 50 by 25; at a pixel scale of 2 its picture is 100 by 50.
    const QSize pixels = (shown * UIStage::PixelScale()).toSize().boundedTo(sprite.size()).expandedTo({1, 1});
    // Has to name everything that alters the picture. A new setting that does so belongs in here,
    // or a changed icon would keep its old key.
    const QString key =
        _sprite + QString::asprintf(" %d %d %x %d", pixels.width(), pixels.height(), _color.rgba(), _grey);

    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
    node->Show(
        *window(), key,
        [&] {
            const QImage source = Sprites::Get(Sprite(), pixels);
            return Recoloured(source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), _color, _grey);
        },
        !IsUndrawn(*this));
    // Centres the picture: 50 by 25 in a 50 by 50 item starts at (0, 12.5).
    node->SetRect({QPointF(width() - shown.width(), height() - shown.height()) / 2, shown});
    return node;
}
