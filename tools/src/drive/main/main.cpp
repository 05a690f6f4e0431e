/*
 * Plays each script named on the command line with a Driver of its own in one shared window, and
 * ends with status 1 if a script threw. A failing script does not stop those after it. The kind of
 * window must be chosen before the first Get, and Shut comes last, once every driver is gone and
 * the contact sheet has been drawn.
 */
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>
#include <QDir>
#include <QPainter>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/TestWindow.h"
#include "engine/ShippedFiles.h"

namespace {

void WriteContactSheet(const QDir& folder) {
    constexpr int Columns = 12;
    constexpr QSize Cell(216, 410);
    constexpr int CaptionHeight = 22;
    const QString name = "ContactSheet.png";
    QStringList files = folder.entryList({"*.png"}, QDir::Files, QDir::Name);
    // A sheet left by an earlier run lies in the same folder and would otherwise become a picture
    // on the new one.
    files.removeAll(name);
    const int count = static_cast<int>(files.size());
    // The rows are rounded up: 25 pictures need (25 + 11) / 12 = 3 rows, so the sheet is 2592 by
    // 1230 pixels.
    QImage sheet(Columns * Cell.width(), (count + Columns - 1) / Columns * Cell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (int i = 0; i < count; ++i) {
        const QPoint corner(i % Columns * Cell.width(), i / Columns * Cell.height());
        // Leaves 212 by 388 pixels for the picture. One of 540 by 960 is then limited by the width
        // and comes out about 377 high.
        const QSize room = Cell - QSize(4, CaptionHeight);
        painter.drawImage(
            corner + QPoint(0, CaptionHeight),
            QImage(folder.filePath(files[i])).scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        painter.drawText(QRect(corner, QSize(room.width(), CaptionHeight)), Qt::AlignVCenter, files[i].chopped(4));
    }
    sheet.save(folder.filePath(name));
}

std::string ReadScript(const std::string& file) {
    // Reads to the end of the input, so a second - among the scripts would find nothing left.
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto text = ReadFile(file)) return *text;
    throw std::runtime_error("cannot read " + file);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scripts;
    std::string folder = ".";
    std::string language = "ko";
    std::pair size{540, 960};
    bool contactSheet = false;
    bool shipped = false;

    CLI::App options(
        "Plays the real game from text scripts, each on a new device, on a stepped clock or the window's own.");
    options.add_option("scripts", scripts, "Script files; - is the standard input")->required();
    options.add_option("--out", folder, "The folder for pictures");
    options.add_option("--language", language)->check(CLI::IsMember({"ko", "en"}));
    options.add_option("--size", size, "The window's WIDTHxHEIGHT")->delimiter('x');
    options.add_flag("--contact-sheet", contactSheet, "Afterwards put all the folder's pictures on one sheet");
    options.add_flag("--shipped", shipped,
                     "Play in the game's own window on its real clock, as a player's screen shows it: waits last as "
                     "long as they say, and pictures are what the display shows");
    // Given as a function, so that a driver and a script are built only when the help is printed.
    options.footer([] {
        Driver driver;
        return "Commands:\n" + Script(driver).Help();
    });
    CLI11_PARSE(options, argc, argv);

    int status = 0;
    if (shipped) TestWindow::UseShippedWindow();
    TestWindow::Get().Resize({size.first, size.second});
    for (const std::string& file : scripts) {
        try {
            // Both live only inside the try block: a game has ended before the next one starts,
            // and before Shut, even when its script throws.
            Driver driver;
            Script script(driver);
            script.pictureFolder = folder;
            script.Run("language " + language);
            script.Run(ReadScript(file), file);
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            status = 1;
        }
    }
    if (contactSheet) WriteContactSheet(QString::fromStdString(folder));
    TestWindow::Shut();
    return status;
}
