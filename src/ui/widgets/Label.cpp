/*
 * Text is laid out in the polish step and painted in updatePaintNode. A changed setting or size
 * marks the label stale and, while it is visible, asks for a polish; updatePolish then builds
 * _block through Lay and settles _fit, the share of its natural size at which the text is shown.
 * Painting uses both and keeps the old node while the label is stale, so layout has to come first.
 */
#include "ui/widgets/Label.h"

#include <QScopedValueRollback>

#include "frame/text/TextManager.h"
#include "ui/base/Items.h"
#include "ui/base/UIStage.h"
#include "ui/paint/PictureNode.h"
#include "ui/paint/TextBlock.h"

namespace {

/// Outside text can be of any length; a texture cannot.
constexpr int LongestText = 6000;
constexpr qreal LargestTexture = 8000;
/// A line that would have to shrink below this share is cut short instead.
constexpr qreal LeastFit = 0.45;

qreal Offset(int alignment, int nearFlag, int farFlag, qreal room) {
    return alignment & nearFlag ? 0 : alignment & farFlag ? room : room / 2;
}

}  // namespace

Label::Label() { polish(); }

Label::~Label() = default;

void Label::SetText(std::string_view text) { Write_text(QString::fromUtf8(text)); }

void Label::SetTextId(int id) {
    _textId = id;
    if (id != 0) SetText(TextManager::GetText(id));
}

void Label::SetColor(Color color) { Write_color(ToQColor(color)); }

std::string Label::PlainText() const {
    QString plain = (_literal ? RichText::Literal : RichText::Parse)(_text, _size).plain;
    return plain.replace(QChar::LineSeparator, '\n').toStdString();
}

void Label::SettingChanged() {
    // Setting the implicit size during a layout can resize the item, which leads here through
    // geometryChange; without this guard the layout would mark itself stale again.
    if (_laying) return;
    _stale = true;
    if (isVisible()) polish();
}

void Label::itemChange(ItemChange change, const ItemChangeData& data) {
    Widget::itemChange(change, data);
    if (change != ItemVisibleHasChanged) return;
    // Hidden, it lets go of its picture, and painting it again waits for it to be shown.
    if (data.boolValue && _stale) {
        polish();
    } else {
        update();
    }
}

void Label::updatePolish() {
    if (!_stale || !isVisible()) return;
    const QScopedValueRollback laying(_laying, true);
    _stale = false;
    const bool wraps = _wrap && widthValid() && width() > 0;
    Lay(wraps ? width() : 0);
    setImplicitSize(_block->Size().width(), _block->Size().height());

    _fit = 1;
    const auto share = [this] {
        const QSizeF natural = _block->Size();
        return std::min(widthValid() && natural.width() > 0 ? width() / natural.width() : 1,
                        heightValid() && natural.height() > 0 ? height() / natural.height() : 1);
    };
    constexpr qreal Step = 0.92;
    // Shrinking a wrapped text also widens its lines in layout units, so it may need fewer of
    // them; hence a new layout at each step. Since 0.92 to the ninth is about 0.47 and the tenth
    // would fall below 0.45, there are nine steps at most.
    while (wraps && share() < _fit && _fit * Step > LeastFit) {
        _fit *= Step;
        Lay(width() / _fit);
    }
    // The upper bound keeps short text from growing; the lower one keeps the fit above zero, as
    // painting divides by a scale made from it.
    _fit = std::clamp(share(), 0.01, _fit);
    update();
}

void Label::Lay(qreal wrapWidth) {
    _wrapWidth = wrapWidth;
    const auto lay = [&](const QString& text) {
        _block = std::make_unique<TextBlock>((_literal ? RichText::Literal : RichText::Parse)(text, _size), _size,
                                             wrapWidth, Qt::Alignment(_align));
    };
    lay(_text.left(LongestText));
    const qreal room = width() / LeastFit;
    // With a width of 90 the room is 200; a text of 60 characters that takes 300 keeps round(60 *
    // 90 / 300) = 18 of them and gains an ellipsis.
    if (_literal && wrapWidth == 0 && widthValid() && _block->Size().width() > room) {
        const auto shown = static_cast<qreal>(std::min<qsizetype>(_text.size(), LongestText));
        lay(_text.left(qRound(shown * width() / _block->Size().width())) + QChar(u'…'));
    }
}

QSGNode* Label::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!_block || _text.isEmpty() || _block->Size().isEmpty() || !isVisible()) {
        delete old;
        return nullptr;
    }
    if (_stale || OutOfView()) return old;

    const QSizeF natural = _block->Size();
    const qreal scale =
        std::min(UIStage::PixelScale() * _fit, LargestTexture / std::max(natural.width(), natural.height()));
    const QString key = QString::asprintf("%g %g %g %g %x %x %d %d ", scale, _size, _wrapWidth, natural.width(),
                                          _color.rgba(), _outline.rgba(), _align, _literal) +
                        _sprite + ' ' + _text;
    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
    const QSizeF pixels = node->Show(
        *window(), key, [&] { return _block->Paint(scale, _color, _outline, _sprite.toStdString()); },
        !IsUndrawn(*this));

    const QSizeF room = size() - natural * _fit;
    const qreal margin = _block->Margin() * _fit;
    // The picture has a margin round the text, so it is moved out by that much to align the text
    // itself; dividing by scale turns its pixels back into item units.
    node->SetRect({QPointF(Offset(_align, Qt::AlignLeft, Qt::AlignRight, room.width()) - margin,
                           Offset(_align, Qt::AlignTop, Qt::AlignBottom, room.height()) - margin),
                   pixels * _fit / scale});
    return node;
}
