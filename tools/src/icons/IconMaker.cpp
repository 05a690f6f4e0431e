// Usage: icon_maker SHAPES_JSON LIST OUTPUT_FOLDER
//
// Each line of the list is: sprite name, style, shape, colour, and for some styles a second colour.
// A shape is a name in SHAPES_JSON or SVG path data on a 512 x 512 grid.
//   glyph  the shape, shaded from the colour, with a dark outline
//   tile   that glyph on a rounded square that glows in the second colour
//   medal  that glyph on a disc in the second colour
//   light  the shape in the colour, fading out from the centre, without an outline

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The 512 grid is scaled to this side, so one pixel covers about 2.7 units and a line of 44 units
// is 16.5 pixels wide.
constexpr int Pixels = 192;
constexpr int LightPixels = 384;

// Gives the stops at the start, the middle and the end of a gradient. The colours are written as
// #rrggbb, so any transparency in them is lost.
QString Stops(QColor first, QColor middle, QColor last) {
    return QString(R"(<stop offset="0" stop-color="%1"/><stop offset=".5" stop-color="%2"/>)"
                   R"(<stop offset="1" stop-color="%3"/>)")
        .arg(first.name(), middle.name(), last.name());
}

// Defines a gradient from top to bottom, from a tint halfway to white down to a darker shade: a
// red share of 0.2 starts as 0.6. It spans the grid and not the shape, so a low shape gets only
// the darker part. Two gradients in one picture need different ids, as rim and glyph have in a
// medal.
QString Shading(const QString& id, QColor color) {
    const QColor lit = QColor::fromRgbF(0.5f + color.redF() / 2, 0.5f + color.greenF() / 2, 0.5f + color.blueF() / 2);
    return QString(R"(<linearGradient id="%1" gradientUnits="userSpaceOnUse" x1="0" y1="20" x2="0" y2="492">%2)"
                   "</linearGradient>")
        .arg(id, Stops(lit, color, color.darker(140)));
}

// Paints the body three times: a dark copy 14 units lower as a thick under-edge, a dark copy with
// the outline, and the shaded face on top. Half of the 44 wide stroke lies inside the shape and is
// hidden by the face, so 22 units show around it.
QString Glyph(QString body, QColor color, double scale) {
    // A fill on the body's own elements would win over the fill of the groups, and the dark copies
    // and the gradient would not show.
    body.remove(R"( fill="currentColor")");
    return Shading("glyph", color) +
           QString(
               R"svg(<g transform="translate(%1 %1) scale(%2)" stroke-linejoin="round">)svg"
               R"svg(<g transform="translate(0 14)" fill="#11141f" stroke="#11141f" stroke-width="44">%3</g>)svg"
               R"svg(<g fill="#11141f" stroke="#11141f" stroke-width="44">%3</g><g fill="url(#glyph)">%3</g></g>)svg")
               .arg(256 * (1 - scale))
               .arg(scale)
               .arg(body);
}

// Puts the ground first and the glyph after it, since SVG paints in order. The glyph gets smaller
// as the ground takes more room. An unknown style gives an empty string, which Draw() takes as a
// failure.
QString Compose(const QString& style, const QString& body, QColor color, QColor ground) {
    if (style == "glyph") return Glyph(body, color, 0.86);
    // The rectangle's inset of 7 is half its stroke, so the dark edge runs exactly from 0 to 14.
    // The pale line, 12 wide around 20, starts at 14 and touches it.
    if (style == "tile") {
        return QString(
                   R"(<radialGradient id="ground" gradientUnits="userSpaceOnUse" cx="256" cy="236" r="350">%1)"
                   R"svg(</radialGradient><rect x="7" y="7" width="498" height="498" rx="78" fill="url(#ground)" )svg"
                   R"(stroke="#11141f" stroke-width="14"/><rect x="20" y="20" width="472" height="472" rx="66" )"
                   R"(fill="none" stroke="#fff" stroke-opacity=".25" stroke-width="12"/>)")
                   .arg(Stops(ground.lighter(135), ground, ground.darker(260))) +
               Glyph(body, color, 0.74);
    }
    // The outer edge reaches 240 + 12 = 252 units from the centre, just inside the grid. The
    // darker disc leaves a shaded ring visible from 188 to 228.
    if (style == "medal") {
        return Shading("rim", ground) +
               QString(
                   R"svg(<circle cx="256" cy="256" r="240" fill="url(#rim)" stroke="#11141f" stroke-width="24"/>)svg"
                   R"(<circle cx="256" cy="256" r="188" fill="%1"/>)")
                   .arg(ground.darker(210).name()) +
               Glyph(body, color, 0.6);
    }
    // Only the opacity changes, from full at the centre to 0.6 at 45% of the radius and none at
    // 256 units. The even-odd rule leaves holes open whichever way their outlines run.
    if (style == "light") {
        return QString(R"(<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="256">)"
                       R"(<stop offset="0" stop-color="%1"/><stop offset=".45" stop-color="%1" stop-opacity=".6"/>)"
                       R"svg(<stop offset="1" stop-color="%1" stop-opacity="0"/></radialGradient>)svg"
                       R"svg(<g fill="url(#light)" fill-rule="evenodd">%2</g>)svg")
            .arg(color.name(), QString(body).remove(R"( fill="currentColor")"));
    }
    return {};
}

// Makes one icon from the fields of a line and returns false when that cannot be done. The fifth
// field may be absent, because glyph and light do not use the second colour.
bool Draw(const QStringList& cells, const QJsonObject& shapes, const QDir& folder) {
    if (cells.size() < 4) return false;
    // A capital M marks path data, so a name in the shapes file must not begin with one. A name
    // that is not found gives an empty body, which is refused below.
    const QString body = cells[2].startsWith('M') ? QString(R"(<path d="%1"/>)").arg(cells[2])
                                                  : shapes[cells[2]].toObject()["body"].toString();
    const QString picture = Compose(cells[1], body, QColor(cells[3]), QColor(cells.value(4)));
    if (body.isEmpty() || picture.isEmpty()) return false;

    QSvgRenderer renderer((R"(<svg viewBox="0 0 512 512">)" + picture + "</svg>").toUtf8());
    const int side = cells[1] == "light" ? LightPixels : Pixels;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting has to be finished before the image is saved.
    painter.end();
    // An SVG that could not be parsed writes no file.
    return renderer.isValid() && image.save(folder.filePath(cells[0] + ".png"));
}

}  // namespace

// Returns 0 when each icon was drawn, 1 when some lines failed and 2 when the run could not start.
int main(int argc, char** argv) {
    QFile shapesFile(argc == 4 ? argv[1] : "");
    QFile list(argc == 4 ? argv[2] : "");
    // Tested from left to right, so argv[3] is read only after both files are open.
    if (!shapesFile.open(QIODevice::ReadOnly) || !list.open(QIODevice::ReadOnly) || !QDir().mkpath(argv[3])) {
        std::fputs("Usage: icon_maker SHAPES_JSON LIST OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QJsonObject shapes = QJsonDocument::fromJson(shapesFile.readAll())["icons"].toObject();
    int status = 0;
    for (const QString& line : QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts)) {
        // Fields are split at tabs, so names and path data may hold spaces. A line that fails is
        // reported and the rest are still drawn.
        if (line.startsWith('#') || Draw(line.split('\t'), shapes, QDir(argv[3]))) continue;
        std::fprintf(stderr, "%s: cannot draw: %s\n", argv[2], qPrintable(line));
        status = 1;
    }
    return status;
}
