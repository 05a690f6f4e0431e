// Takes pictures of the models without a display.
//
//   studio sprites DIR                  the sprites that the game ships
//   studio pictures DIR PACK            a large picture of each model of a pack
//   studio sheets DIR [SHEET]           a contact sheet of each family of models, as Sheet_<family>.png
//   studio clips FILE MODEL [SOCKET=MODEL...]   every clip of one model, seen as in battle

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <fstream>
#include <iostream>
#include <span>

#include "Rasteriser.h"
#include "view/model/ModelPack.h"

namespace {

// Divides the shot list in two: WriteSprites() takes this album and WriteSheets() the others.
constexpr std::string_view SpriteAlbum = "sprite";
constexpr int SpriteSize = 256;
constexpr int PictureSize = 512;
constexpr float PicturePitch = 26;
constexpr int CellSize = 220;
constexpr int CaptionHeight = 22;
constexpr int SheetColumns = 8;
constexpr float BattlePitch = 42;

// One entry of the shot list. Fields are split at white space, so none of the three names can hold
// a space.
struct Shot {
    std::string album, name, model;
    ShotView view;
};

struct Cell {
    QImage picture;
    QString caption;
};

class Studio {
public:
    // Reads nine fields for each shot into the same variable and keeps a copy once all of them
    // were read.
    Studio() {
        std::ifstream list(STUDIO_INPUT_DIR "/shots.txt");
        for (Shot shot; list >> shot.album >> shot.name >> shot.model >> shot.view.yaw >> shot.view.pitch >>
                        shot.view.roll >> shot.view.centre.x >> shot.view.centre.y >> shot.view.reach;)
            _shots.push_back(shot);
        // A word where a number belongs stops the loop before the end of the file, and a list that
        // did not open never reaches its end. Both are told apart here from a list read to the
        // end.
        if (!list.eof()) throw std::runtime_error("The shot list cannot be read");
    }

    // A name may contain folders, as Save() makes the ones that are needed.
    void WriteSprites(const QDir& folder) const {
        for (const Shot& shot : _shots)
            if (shot.album == SpriteAlbum) Save(Take(shot, SpriteSize), folder.filePath(PngName(shot.name)));
    }

    // Static, so that it runs without the shot list and the two packs that a Studio loads.
    static void WritePictures(const QDir& folder, const std::string& packFile) {
        const ModelPack pack = ModelPack::Load(packFile);
        if (pack.All().empty()) throw std::runtime_error("There is nothing to picture in " + packFile);
        for (const auto& [name, model] : pack.All()) {
            // The reach is left at 0, so each model fills its picture and sizes cannot be compared
            // between them.
            Rasteriser rasteriser({.pitch = PicturePitch});
            rasteriser.Add(model, model.Pose(Model::IdleClip, 0));
            Save(rasteriser.Draw(PictureSize), folder.filePath(PngName(name)));
        }
    }

    // An empty name stands for all albums. The sprites get no sheet even when asked for by name.
    void WriteSheets(const QDir& folder, std::string_view only) const {
        // The map puts the sheets in order of their names, while the cells of a sheet keep the
        // order of the shot list.
        std::map<std::string, std::vector<Cell>> sheets;
        for (const Shot& shot : _shots) {
            if (shot.album == SpriteAlbum || (!only.empty() && shot.album != only)) continue;
            sheets[shot.album].push_back({Take(shot, CellSize), QString::fromStdString(shot.name)});
        }
        for (const auto& [name, cells] : sheets) Save(Sheet(cells), folder.filePath(PngName("Sheet_" + name)));
    }

    // Draws four moments of each clip. An entry such as RightHand=Sword_16 puts the model Sword_16
    // into the socket RightHand.
    void WriteClips(const QString& file, std::string_view name, std::span<const std::string> carried) const {
        const Model& model = Find(name);
        const float height = model.high.y;
        std::vector<Cell> cells;
        for (const ModelClip& clip : model.clips) {
            for (const float time : {0.0f, 1.0f / 3, 0.5f, 0.8f}) {
                // The view is fixed by the model's height instead of fitted, so all the moments
                // share one scale and movement between them can be seen. A reach of the full
                // height shows twice that height, which leaves room for jumps and for what is
                // carried.
                Rasteriser rasteriser({35, BattlePitch, 0, {0, height * 0.35f}, height});
                const ModelPose pose = model.Pose(clip.name, time);
                rasteriser.Add(model, pose);
                for (const std::string& entry : carried) {
                    // The part before the sign names the socket, the part after it the model.
                    const std::size_t split = entry.find('=');
                    const Model& thing = Find(entry.substr(split + 1));
                    // The socket is looked up in the pose just drawn, so what is carried follows
                    // the hand through the clip. The thing itself plays its own idle clip at the
                    // same time.
                    rasteriser.Add(thing, thing.Pose(Model::IdleClip, time),
                                   model.Socket(entry.substr(0, split), pose).value());
                }
                // The time is cut to two decimals, so a third is shown as 0.33.
                cells.push_back(
                    {rasteriser.Draw(CellSize), QString("%1 %2").arg(clip.name.c_str()).arg(time, 0, 'f', 2)});
            }
        }
        Save(Sheet(cells), file);
    }

private:
    static QString PngName(const std::string& name) { return QString::fromStdString(name + ".png"); }

    // Makes the folder of the file first. A failure throws, and main ends the run with it.
    static void Save(const QImage& image, const QString& file) {
        if (!QFileInfo(file).dir().mkpath(".") || !image.save(file))
            throw std::runtime_error("Cannot write " + file.toStdString());
    }

    static QImage Sheet(const std::vector<Cell>& cells) {
        const int count = int(cells.size()), rowHeight = CellSize + CaptionHeight;
        // Six columns are used for a small sheet that they fill evenly: 12 cells make two full
        // rows instead of 8 and 4. From 16 cells on it is always eight.
        const int columns = count < 2 * SheetColumns && count % 6 == 0 ? 6 : SheetColumns;
        // Rows are rounded up, so 17 cells in 8 columns get a third row.
        QImage sheet(columns * CellSize, (count + columns - 1) / columns * rowHeight, QImage::Format_RGB32);
        sheet.fill(QColor(0x46, 0x52, 0x6E));
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        for (int i = 0; i < count; ++i) {
            const QPoint corner(i % columns * CellSize, i / columns * rowHeight);
            // The pictures are clear around the subject, so the colour of the sheet shows through.
            painter.drawImage(corner, cells[i].picture);
            painter.drawText(QRect(corner + QPoint(0, CellSize), QSize(CellSize, CaptionHeight)), Qt::AlignHCenter,
                             cells[i].caption);
        }
        return sheet;
    }

    // Looks in the shipped models first, so a prop with the same name as one of them is not
    // reached. An unknown name throws instead of leaving a gap.
    const Model& Find(std::string_view name) const {
        for (const ModelPack* pack : {&_models, &_props})
            if (const Model* model = pack->Find(name)) return *model;
        throw std::runtime_error("No model is named " + std::string(name));
    }

    // Takes the start of the idle clip, so a shot shows the same pose each time.
    QImage Take(const Shot& shot, int size) const {
        const Model& model = Find(shot.model);
        Rasteriser rasteriser(shot.view);
        rasteriser.Add(model, model.Pose(Model::IdleClip, 0));
        return rasteriser.Draw(size);
    }

    ModelPack _models = ModelPack::Shipped();
    ModelPack _props = ModelPack::Load(STUDIO_INPUT_DIR "/props.pack");
    std::vector<Shot> _shots;
};

}  // namespace

int main(int argc, char** argv) try {
    // Leaves out the program's own name, so words[0] is the command and words[1] the folder or
    // file.
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() < 2) throw std::runtime_error("Usage: studio sprites DIR | sheets DIR | clips FILE MODEL");
    const QString target = QString::fromStdString(words[1]);
    // Sprites and pictures have no captions, so they are done before any application is set up.
    if (words[0] == "sprites") {
        Studio().WriteSprites(target);
        return 0;
    }
    if (words[0] == "pictures" && words.size() > 2) {
        Studio::WritePictures(target, words[2]);
        return 0;
    }

    // Captions need the fonts of an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while the application is built, so the variable must be set before
    // this. With offscreen no display is needed.
    const QGuiApplication application(argc, argv);
    // The application is alive while the sheets are painted. For clips, the words from the fourth
    // on are what is carried; with none, the span is empty.
    if (words[0] == "sheets")
        Studio().WriteSheets(target, words.size() > 2 ? words[2] : "");
    else if (words[0] == "clips" && words.size() > 2)
        Studio().WriteClips(target, words[2], std::span(words).subspan(3));
    else
        throw std::runtime_error("Unknown command " + words[0]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
