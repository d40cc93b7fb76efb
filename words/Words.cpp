/*
 * Turns outcome values, kinds and paths into translated text for the windows. Nothing here does
 * file work or keeps state: each function picks a sentence from a code, fills its placeholders and
 * returns a new string. Quoted puts paths in quotation marks, while WriteReason and SystemReason
 * supply the bare reason that goes inside a larger sentence. An empty result from the nickname,
 * map-reading and progress-loading functions means there is nothing to tell, so a caller tests for
 * that before showing anything.
 */
#include "words/Words.h"

#include <QCoreApplication>

#include "words/SystemReason.h"

namespace words {

namespace {

// The translation context of these words.
class Words {
    // Gives the class a static tr() whose translation context is the string "Words", so no object
    // is ever made. Translations are filed under that context and the exact source text: renaming
    // the context or rewording a literal detaches its existing translation. The lookup happens at
    // each call, so a text fetched after a language change comes out in the new language, while
    // strings already returned stay as they were.
    Q_DECLARE_TR_FUNCTIONS(Words)
};

// fromStdString reads the bytes as UTF-8. The quotation marks are part of the result, so the
// sentences below leave them out around their path placeholders.
QString Quoted(const std::string& path) { return "\"" + QString::fromStdString(path) + "\""; }

// Why a file could not be written, without the file's name.
QString WriteReason(const platform::FileOutcome& written) {
    // Each reason is a fragment without a full stop, because the callers embed it and end the
    // sentence themselves. With code Locked and systemError 0, ProgressNotSaved gives: Your
    // progress could not be kept: "p": another program holds its lock.
    switch (written.code) {
        case platform::FileStatus::NotTrusted:
            // The path at fault may differ from the file being written, for instance when it comes
            // first in values; the file itself is named only when values is empty, which also
            // keeps front() from being called on an empty container.
            return Words::tr("%1 is not yours alone: another user may change it, so the game writes nothing there")
                .arg(Quoted(written.values.empty() ? written.file : written.values.front()));
        case platform::FileStatus::NotAFile: return Words::tr("a named pipe, a device or a socket stands there");
        case platform::FileStatus::Directory: return Words::tr("a folder stands there");
        case platform::FileStatus::Locked:
            // Zero means the system reported no error, so the lock is simply held by someone else.
            // With a nonzero error the case falls through and the system's own reason is given.
            if (written.systemError == 0) return Words::tr("another program holds its lock");
            [[fallthrough]];
        default: return SystemReason(written.systemError, FileAccess::Writing);
    }
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when NicknameCheck gains one.
QString NicknameRefusal(const platform::Outcome<game::NicknameCheck>& check) {
    switch (check.code) {
        case game::NicknameCheck::Accepted: return {};
        case game::NicknameCheck::Empty: return Words::tr("Please choose a nickname.");
        case game::NicknameCheck::TooLong:
            // The limit is a number of bytes, and the sentence puts it to the player as letters,
            // with Chinese characters counting as two.
            return Words::tr("A nickname can be at most %1 letters long (Chinese characters count twice).")
                .arg(game::kNicknameMaxBytes);
    }
    // Reached only by a value outside the enumerators above; it reads as accepted.
    return {};
}

QString SheetFailure(const platform::FileOutcome& sheet) {
    const QString file = Quoted(sheet.file);
    switch (sheet.code) {
        case platform::FileStatus::Missing: return Words::tr("The picture %1 is missing.").arg(file);
        case platform::FileStatus::NotAPicture: return Words::tr("The picture %1 is not a BMP picture the game can read.").arg(file);
        case platform::FileStatus::NotAFile:
            return Words::tr("The picture %1 is not a file (a named pipe, a device or a socket stands there).").arg(file);
        // Codes without a sentence of their own, Directory among them, are explained through the
        // system error of the read.
        default:
            return Words::tr("The picture %1 cannot be read (%2).").arg(file, SystemReason(sheet.systemError, FileAccess::Reading));
    }
}

QString PlayerFolderProblem(const platform::FileOutcome& folder) {
    // An empty path means there is no folder to name, so this text names the two environment
    // variables instead of quoting a path.
    if (folder.file.empty())
        return Words::tr("There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts "
                         "with a blank map, and saving it will fail.");
    // Both values go into one arg() call, which replaces the placeholders in a single pass. With
    // chained calls, a path that itself contains "%2" would have that part replaced by the reason.
    return Words::tr("The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and "
                     "saving it will fail.")
        .arg(Quoted(folder.file), SystemReason(folder.systemError, FileAccess::Writing));
}

QString MapReadProblem(const platform::FileOutcome& read) {
    // Tested first because its promise differs: the game never saves over such a thing, whereas
    // for the codes below it asks before replacing the file.
    if (read.code == platform::FileStatus::NotAFile)
        return Words::tr("The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The "
                         "game starts with a blank map and never saves over it.")
            .arg(Quoted(read.file));
    // The other codes, Missing included, give no text: a map that is not there yet is no problem
    // to report.
    if (read.code != platform::FileStatus::Unreadable && read.code != platform::FileStatus::Directory) return {};
    return Words::tr("The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save "
                     "replaces that file.")
        .arg(Quoted(read.file), SystemReason(read.systemError, FileAccess::Reading));
}

QString OverwriteUnreadMapQuestion(const std::string& mapPath) {
    return Words::tr("The map file %1 could not be read at start-up, so the map you see did not come from it. "
                     "Replace it with this map?")
        .arg(Quoted(mapPath));
}
QString OverwriteAnswer() { return Words::tr("Replace"); }
QString CancelAnswer() { return Words::tr("Cancel"); }

QString MapReloaded(const std::string& mapPath) {
    return Words::tr("The map file %1 was changed by another program; the game has read it again.").arg(Quoted(mapPath));
}
// The question names both choices in nearly the words of ReloadAnswer and KeepEditsAnswer, so
// reword the three together.
QString ReloadOverEditsQuestion(const std::string& mapPath) {
    return Words::tr("The map file %1 was changed by another program. Read it again and lose the changes you have "
                     "not saved, or keep your changes?")
        .arg(Quoted(mapPath));
}
QString ReloadAnswer() { return Words::tr("Read it again"); }
QString KeepEditsAnswer() { return Words::tr("Keep my changes"); }
QString ReplaceOutsideChangeQuestion(const std::string& mapPath) {
    return Words::tr("The map file %1 was changed by another program since the game read it. Replace it with this "
                     "map?")
        .arg(Quoted(mapPath));
}

QString SaveReport(const platform::FileOutcome& saved) {
    if (saved.ok()) return Words::tr("Map saved.");
    // The file and the system's reason beneath: a player can only mend what is named.
    const QString file = Quoted(saved.file);
    // A lambda called on the spot lets each case return its own sentence into one const string.
    // NotAFile and Directory are caught here to read as full sentences with the file as subject;
    // the rest become "file: reason."
    const QString why = [&] {
        switch (saved.code) {
            case platform::FileStatus::NotAFile:
                return Words::tr("%1 is not a regular file (a named pipe, a device or a socket stands there).").arg(file);
            case platform::FileStatus::Directory: return Words::tr("%1 is a folder.").arg(file);
            default: return Words::tr("%1: %2.").arg(file, WriteReason(saved));
        }
    }();
    return MapNotSaved() + "\n" + why;
}
// Doubles as the first line of a failed SaveReport, so both ways of not saving start with the same
// words.
QString MapNotSaved() { return Words::tr("The map could not be saved."); }

QString LeaveWithEditsQuestion() { return Words::tr("The map has changes that are not saved. Save them before you leave?"); }
QString SaveAnswer() { return Words::tr("Save"); }
QString DiscardAnswer() { return Words::tr("Don't save"); }

QString ProgressLoadProblem(const game::ProgressLoad& load, const std::string& path) {
    using Kind = game::ProgressLoad::Kind;
    // Handled before the reason is worked out, since a newer game's progress is neither damaged
    // nor moved and its text needs only the path.
    if (load.kind == Kind::LeftAsIs)
        return Words::tr("Your progress %1 was kept by a newer version of the game. It is left as it is; this game "
                         "starts afresh and does not keep your progress.")
            .arg(Quoted(path));
    // Every remaining kind has nothing to tell. Past this line the kind is either SetAside or
    // CannotSetAside.
    if (load.kind != Kind::SetAside && load.kind != Kind::CannotSetAside) return {};
    const QString why = [&] {
        // The read outcome decides first: if the file could not be read at all, its contents say
        // nothing. Other codes break out to the second switch, which judges what was read; a
        // readable file with problem CutShort ends as "it is cut short".
        switch (load.read.code) {
            case platform::FileStatus::NotAFile: return Words::tr("a named pipe, a device or a socket stands there");
            case platform::FileStatus::Directory: return Words::tr("a folder stands there");
            case platform::FileStatus::Unreadable: return SystemReason(load.read.systemError, FileAccess::Reading);
            default: break;
        }
        switch (load.problem) {
            case game::ProgressProblem::CutShort: return Words::tr("it is cut short");
            case game::ProgressProblem::OtherVersion: return Words::tr("it is of an older version");
            case game::ProgressProblem::TooLarge: return Words::tr("it is far too large");
            default: return Words::tr("it is not progress this game wrote");
        }
    }();
    // Nothing was moved in this case, so the text does not use keptAside and tells the player that
    // progress is not kept this time.
    if (load.kind == Kind::CannotSetAside)
        return Words::tr("Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: "
                         "this game starts afresh and does not keep your progress, so that nothing is written over it.")
            .arg(Quoted(path), why);
    // The third value is a complete sentence, translated and filled on its own before it goes into
    // %3. The same literal serves the kept painting and the stamps, so the three share one
    // translation.
    return Words::tr("Your progress %1 cannot be read (%2). %3 You start afresh.")
        .arg(Quoted(path), why, Words::tr("It is kept as %1.").arg(Quoted(load.keptAside)));
}

QString ProgressHeldElsewhere(const std::string& path) {
    return Words::tr("Another copy of the game keeps your progress %1 now. This one plays without keeping it.")
        .arg(Quoted(path));
}

QString StartAfreshQuestion() {
    return Words::tr("Start this nickname's game afresh? Where you were, your coins and the objects as you left them "
                     "will be lost.");
}
QString StartAfreshAnswer() { return Words::tr("Start afresh"); }

QString ProgressNotSaved(const platform::FileOutcome& saved) {
    return Words::tr("Your progress could not be kept: %1: %2.").arg(Quoted(saved.file), WriteReason(saved));
}

QString ProgressNotKeptHere(const platform::FileOutcome& refused) {
    return Words::tr("Your progress cannot be kept in %1: %2. This game plays without keeping it.")
        .arg(Quoted(refused.file), WriteReason(refused));
}

QString KeptPaintingQuestion(std::size_t cells, const std::string& recoveryPath, bool mapChangedSince) {
    // The number passed to tr() replaces %n and selects the plural form of the loaded translation.
    // Without a translation the source text stands, so 3 cells read "3 cell(s)".
    const QString count = Words::tr("%n cell(s)", nullptr, int(cells));
    QString text = Words::tr("The game ended last time with painting on the map that was not saved (%1, kept in %2). "
                             "Bring it back? It will be shown unsaved, as it was.")
                       .arg(count, Quoted(recoveryPath));
    // Added as a separate paragraph after the question, so the basic question stays one
    // translatable text whether or not the map changed.
    if (mapChangedSince)
        text += "\n\n" + Words::tr("The map file has changed since (another program wrote it): bringing the painting "
                                   "back paints these cells over the changed map.");
    return text;
}
QString BringBackAnswer() { return Words::tr("Bring it back"); }
QString ThrowAwayAnswer() { return Words::tr("Throw it away"); }
QString ThrowAwayPaintingQuestion() {
    return Words::tr("Throw the unsaved painting away for good? It cannot be brought back afterwards.");
}
QString KeepItAnswer() { return Words::tr("Keep it"); }

QString KeptPaintingBroken(const std::string& recoveryPath, const platform::KeptLoad& load) {
    // Any kind other than CannotSetAside is worded as set aside and quotes keptAside, so call this
    // only for a painting that failed to load.
    if (load.kind == platform::KeptLoad::Kind::CannotSetAside)
        return Words::tr("The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it "
                         "could not be moved aside. It is left as it is: nothing was brought back, and this game keeps "
                         "no unsaved painting beside the map.")
            .arg(Quoted(recoveryPath));
    return Words::tr("The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing "
                     "was brought back.")
        .arg(Quoted(recoveryPath), Words::tr("It is kept as %1.").arg(Quoted(load.keptAside)));
}

QString PaintingHeldElsewhere(const std::string& recoveryPath) {
    return Words::tr("Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of "
                     "its own: save the map to keep your painting.")
        .arg(Quoted(recoveryPath));
}

QString PaintingNotKept(const platform::FileOutcome& written) {
    return Words::tr("Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.")
        .arg(Quoted(written.file), WriteReason(written));
}

QString StampsBroken(const std::string& stampsPath, const platform::KeptLoad& load) {
    // The new name is mentioned only when the file was really moved; for another kind the sentence
    // is left out and the rest of the message still holds.
    const QString aside = load.kind == platform::KeptLoad::Kind::SetAside ? Words::tr("It is kept as %1.").arg(Quoted(load.keptAside))
                                                                          : QString();
    return Words::tr("The editor's stamps in %1 cannot be read. %2 The stamps start empty.").arg(Quoted(stampsPath), aside);
}

QString StampsNotKept(const platform::FileOutcome& outcome) {
    return Words::tr("The editor's stamps cannot be kept for later games: %1: %2.").arg(Quoted(outcome.file), WriteReason(outcome));
}

QString SettingsNotKept(const platform::FileOutcome& outcome) {
    return Words::tr("Your settings cannot be kept for later games: %1: %2. They hold until the game ends.")
        .arg(Quoted(outcome.file), WriteReason(outcome));
}

// WriteReason serves here too, although the failed step is a removal: a system error is therefore
// worded as for FileAccess::Writing.
QString KeptPaintingNotRemoved(const platform::FileOutcome& removed) {
    return Words::tr("The kept painting %1 cannot be removed: %2. The next start offers it again.")
        .arg(Quoted(removed.file), WriteReason(removed));
}

}  // namespace words
