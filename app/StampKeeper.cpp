/*
 * Carries the editor's stamps between the open document and their text file. start() takes the
 * file, reads it and fills the document; from then on each stampsChanged signal hands the whole
 * set to the file. keeping_ gates the writes: it is false until start() finds the file writable,
 * and false again after finish().
 */
#include "app/StampKeeper.h"

#include <QDir>
#include <QFileInfo>

#include "app/Telling.h"
#include "game/MapDocument.h"
#include "platform/Settings.h"
#include "ui/Messages.h"
#include "words/Words.h"

namespace app {

StampKeeper::StampKeeper(game::MapDocument& document, std::string path, QObject* parent)
    : QObject(parent), document_(document), path_(std::move(path)), file_(path_, [](const game::Stamps& stamps) {
          return game::StampsText(stamps);
      }) {
    connect(&document_, &game::MapDocument::stampsChanged, this, &StampKeeper::keep);
}

StampKeeper::~StampKeeper() { finish(); }

std::string StampKeeper::defaultPath() {
    return QFile::encodeName(QFileInfo(platform::SettingsFilePath()).absolutePath() + "/stamps.txt").toStdString();
}

void StampKeeper::start() {
    // The settings' folder, as the settings make it: a new player has none yet.
    QDir().mkpath(QFileInfo(QFile::decodeName(path_.c_str())).absolutePath());
    if (const platform::FileOutcome taken = file_.start(); !taken.ok()) {
        ui::ShowError(words::StampsNotKept(taken));
        return;
    }
    game::Stamps read;
    const platform::KeptLoad load = platform::LoadKept(path_, game::kStampsTextLimit, [&](std::string_view bytes) {
        const std::optional<game::Stamps> stamps = game::ParseStampsText(bytes);
        if (!stamps) return platform::Verdict::SetAside;
        read = *stamps;
        return platform::Verdict::Take;
    });
    keeping_ = load.writable();
    if (!keeping_) file_.stop();
    if (load.kind == platform::KeptLoad::Kind::SetAside || load.kind == platform::KeptLoad::Kind::CannotSetAside)
        ui::ShowError(words::StampsBroken(path_, load));
    if (load.kind != platform::KeptLoad::Kind::Taken) return;
    // The file is told what it already holds before the document gets the stamps, since
    // stampsChanged may call keep() from within setStamps.
    file_.holds(read);
    document_.setStamps(read);
}

void StampKeeper::keep() {
    if (!keeping_) return;
    // Writes finish later, on another thread, so what is told here is the failure of an earlier
    // one.
    TellFailureInABox(file_, words::StampsNotKept);
    file_.keep(document_.stamps());
}

void StampKeeper::finish() {
    if (!keeping_) return;
    FinishTellingTheTerminal(file_, words::StampsNotKept);
    // The destructor calls finish() too; clearing the flag makes that second call do nothing.
    keeping_ = false;
}

}  // namespace app
