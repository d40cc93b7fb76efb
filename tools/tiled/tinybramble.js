// Tiny Bramble map format for Tiled: opens and saves the game's own map file (mapdata.map).
//
// The map tool reads and writes the file, so Tiled and the game follow one set of rules: the tool
// hands Tiled the map as TMX and takes Tiled's TMX back; whatever it refuses, Tiled shows with the
// tool's reason, and the map file is left as it was.

// The map tool this extension was installed with (written in at install time).
var mapTool = "@MAP_TOOL@";

// The map tool may be gone since (the game's package removed, its build folder cleaned, the game
// moved): then the extension says so, and what to do, once at Tiled's start and at every open and
// save, instead of running nothing.
function mapToolMissing() {
    return "Tiny Bramble RPG's map tool " + mapTool + " is not there any more (the game was removed or moved), " +
           "so Tiled cannot open or save the game's maps. To go on, install the game again (its Debian package, " +
           "or ./play.sh in its source folder) and run `tinybramble-map tiled-extension install`; to stop, " +
           "remove this extension: delete " + __filename + " and start Tiled again.";
}

if (!File.exists(mapTool)) {
    tiled.warn(mapToolMissing(), function () {});  // Tiled's Issues
    console.warn(mapToolMissing());                // its Console and the terminal
}

function runMapTool(args) {
    if (!File.exists(mapTool)) throw new Error(mapToolMissing());
    var process = new Process();
    var status = process.exec(mapTool, args, false);  // a refusal is read below, not thrown
    var run = {status: status, out: process.readStdOut(), err: process.readStdErr()};
    process.close();
    return run;
}

// The tool's own words for a refusal, without its name before them.
function reasonOf(run) {
    var text = run.err.trim().replace(/^tinybramble-map: /, "");
    return text !== "" ? text : "the map tool stopped with status " + run.status;
}

// The user's own folder for the maps handed between Tiled and the map tool, made and checked by
// the tool (nobody else can put a file there or swap one), once a run of Tiled: only the user can
// change it afterwards. The tool checks it again before it reads a map from it.
var handOverFolder = "";

tiled.registerMapFormat("tinybramble", {
    name: "Tiny Bramble map (*.map)",
    extension: "map",

    read: function (fileName) {
        var made = runMapTool(["tiled-open", fileName]);
        if (made.status !== 0) throw new Error(reasonOf(made));
        var tmx = made.out.trim();
        try {
            var map = tiled.mapFormat("tmx").read(tmx);
            if (!map) throw new Error("Tiled could not read the map the tool made of " + fileName);
            return map;
        } finally {
            File.remove(tmx);
        }
    },

    // Returns what went wrong, or nothing when the map was saved. The command line shows only that
    // a save failed, so the reason goes to the console as well.
    write: function (map, fileName) {
        var refuse = function (reason) {
            console.error(fileName + " is not saved: " + reason);
            return reason;
        };
        if (handOverFolder === "" || !File.exists(handOverFolder)) {
            var made = runMapTool(["tiled-folder"]);
            if (made.status !== 0) return refuse(reasonOf(made));
            handOverFolder = made.out.trim();
        }
        var tmx = handOverFolder + "/save-" + Date.now().toString(36) + "-" + Math.random().toString(36).slice(2) + ".tmx";
        try {
            var notWritten = tiled.mapFormat("tmx").write(map, tmx);
            if (notWritten) return refuse(notWritten);
            var saved = runMapTool(["tiled-save", tmx, fileName]);
            if (saved.status !== 0) return refuse(reasonOf(saved));
            return "";
        } catch (error) {
            return refuse(error.message);
        } finally {
            File.remove(tmx);
        }
    },
});
