<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Actions</name>
    <message>
        <source>Walk left</source>
        <translation>Nach links gehen</translation>
    </message>
    <message>
        <source>Walk up</source>
        <translation>Nach oben gehen</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Nach rechts gehen</translation>
    </message>
    <message>
        <source>Walk down</source>
        <translation>Nach unten gehen</translation>
    </message>
    <message>
        <source>Put a coin (hold, then a direction)</source>
        <translation>Münze ablegen (halten, dann Richtung)</translation>
    </message>
    <message>
        <source>Put a coin (one press)</source>
        <translation>Münze ablegen (einmal drücken)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Actual size (x1)</source>
        <translation>Originalgröße (x1)</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Undo (editor)</source>
        <translation>Rückgängig (Editor)</translation>
    </message>
    <message>
        <source>Redo (editor)</source>
        <translation>Wiederholen (Editor)</translation>
    </message>
    <message>
        <source>Save the map (editor)</source>
        <translation>Karte speichern (Editor)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Brush tool (editor)</source>
        <translation>Pinselwerkzeug (Editor)</translation>
    </message>
    <message>
        <source>Fill tool (editor)</source>
        <translation>Füllwerkzeug (Editor)</translation>
    </message>
    <message>
        <source>Rectangle tool (editor)</source>
        <translation>Rechteckwerkzeug (Editor)</translation>
    </message>
    <message>
        <source>Show or hide blocked cells (editor)</source>
        <translation>Blockierte Felder ein-/ausblenden (Editor)</translation>
    </message>
    <message>
        <source>Go to a cell (editor)</source>
        <translation>Zu einem Feld gehen (Editor)</translation>
    </message>
    <message>
        <source>Paint where the player stands (editor)</source>
        <translation>Am Standort der Figur malen (Editor)</translation>
    </message>
    <message>
        <source>Pick the tile where the player stands (editor)</source>
        <translation>Kachel am Standort der Figur aufnehmen (Editor)</translation>
    </message>
    <message>
        <source>Palette: the tile to the left (editor)</source>
        <translation>Palette: Kachel links (Editor)</translation>
    </message>
    <message>
        <source>Palette: the tile above (editor)</source>
        <translation>Palette: Kachel oben (Editor)</translation>
    </message>
    <message>
        <source>Palette: the tile to the right (editor)</source>
        <translation>Palette: Kachel rechts (Editor)</translation>
    </message>
    <message>
        <source>Palette: the tile below (editor)</source>
        <translation>Palette: Kachel unten (Editor)</translation>
    </message>
    <message>
        <source>Terrain brush (editor)</source>
        <translation>Geländepinsel (Editor)</translation>
    </message>
    <message>
        <source>Select tool (editor)</source>
        <translation>Auswahlwerkzeug (Editor)</translation>
    </message>
    <message>
        <source>Select same tile (editor)</source>
        <translation>Gleiche Kachel auswählen (Editor)</translation>
    </message>
    <message>
        <source>Select all (editor)</source>
        <translation>Alles auswählen (Editor)</translation>
    </message>
    <message>
        <source>Select nothing (editor)</source>
        <translation>Nichts auswählen (Editor)</translation>
    </message>
    <message>
        <source>Copy (editor)</source>
        <translation>Kopieren (Editor)</translation>
    </message>
    <message>
        <source>Cut (editor)</source>
        <translation>Ausschneiden (Editor)</translation>
    </message>
    <message>
        <source>Paste (editor)</source>
        <translation>Einfügen (Editor)</translation>
    </message>
    <message>
        <source>Delete the selected cells (editor)</source>
        <translation>Ausgewählte Felder löschen (Editor)</translation>
    </message>
    <message>
        <source>Keep stamp %1 (editor)</source>
        <translation>Stempel %1 merken (Editor)</translation>
    </message>
    <message>
        <source>Take stamp %1 (editor)</source>
        <translation>Stempel %1 nehmen (Editor)</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>no permission to read it</source>
        <translation>keine Leseberechtigung</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>keine Schreibberechtigung</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>its folder is not there</source>
        <translation>der Ordner ist nicht vorhanden</translation>
    </message>
    <message>
        <source>an error while reading</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>an error while writing</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>die symbolischen Links bilden eine Schleife</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than the limit allows</source>
        <translation>die Datei wäre größer als erlaubt</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Please choose a nickname.</source>
        <translation>Bitte wähle einen Namen.</translation>
    </message>
    <message>
        <source>A nickname can be at most %1 letters long (Chinese characters count twice).</source>
        <translation>Ein Name darf höchstens %1 Zeichen lang sein (chinesische Schriftzeichen zählen doppelt).</translation>
    </message>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>Das Bild %1 fehlt.</translation>
    </message>
    <message>
        <source>The picture %1 is not a BMP picture the game can read.</source>
        <translation>Das Bild %1 ist kein BMP-Bild, das das Spiel lesen kann.</translation>
    </message>
    <message>
        <source>The picture %1 is not a file (a named pipe, a device or a socket stands there).</source>
        <translation>Das Bild %1 ist keine Datei (an ihrer Stelle befindet sich eine benannte Pipe, ein Gerät oder ein Socket).</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read (%2).</source>
        <translation>Das Bild %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts with a blank map, and saving it will fail.</source>
        <translation>Es gibt keinen Ordner für deine Welt: Weder XDG_DATA_HOME noch HOME ist gesetzt. Das Spiel beginnt mit einer leeren Karte, und das Speichern wird fehlschlagen.</translation>
    </message>
    <message>
        <source>The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and saving it will fail.</source>
        <translation>Der Ordner für deine Welt, %1, kann nicht verwendet werden (%2). Das Spiel beginnt mit einer leeren Karte, und das Speichern wird fehlschlagen.</translation>
    </message>
    <message>
        <source>The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The game starts with a blank map and never saves over it.</source>
        <translation>Die Kartendatei %1 ist keine reguläre Datei (an ihrer Stelle befindet sich eine benannte Pipe, ein Gerät oder ein Socket). Das Spiel beginnt mit einer leeren Karte und überschreibt sie nie.</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save replaces that file.</source>
        <translation>Die Kartendatei %1 kann nicht gelesen werden (%2). Das Spiel beginnt mit einer leeren Karte und fragt nach, bevor es diese Datei beim Speichern ersetzt.</translation>
    </message>
    <message>
        <source>The map file %1 could not be read at start-up, so the map you see did not come from it. Replace it with this map?</source>
        <translation>Die Kartendatei %1 konnte beim Start nicht gelesen werden; die Karte, die du siehst, stammt also nicht daraus. Durch diese Karte ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program; the game has read it again.</source>
        <translation>Die Kartendatei %1 wurde von einem anderen Programm geändert; das Spiel hat sie neu eingelesen.</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program. Read it again and lose the changes you have not saved, or keep your changes?</source>
        <translation>Die Kartendatei %1 wurde von einem anderen Programm geändert. Neu einlesen und die ungespeicherten Änderungen verlieren, oder deine Änderungen behalten?</translation>
    </message>
    <message>
        <source>Read it again</source>
        <translation>Neu einlesen</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Meine Änderungen behalten</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program since the game read it. Replace it with this map?</source>
        <translation>Die Kartendatei %1 wurde von einem anderen Programm geändert, seit das Spiel sie gelesen hat. Durch diese Karte ersetzen?</translation>
    </message>
    <message>
        <source>Map saved.</source>
        <translation>Karte gespeichert.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a named pipe, a device or a socket stands there).</source>
        <translation>%1 ist keine reguläre Datei (an ihrer Stelle befindet sich eine benannte Pipe, ein Gerät oder ein Socket).</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The map could not be saved.</source>
        <translation>Die Karte konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them before you leave?</source>
        <translation>Die Karte hat ungespeicherte Änderungen. Vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Your progress %1 was kept by a newer version of the game. It is left as it is; this game starts afresh and does not keep your progress.</source>
        <translation>Dein Spielstand %1 wurde von einer neueren Version des Spiels gespeichert. Er bleibt unverändert; dieses Spiel beginnt neu und speichert deinen Spielstand nicht.</translation>
    </message>
    <message>
        <source>a named pipe, a device or a socket stands there</source>
        <translation>an seiner Stelle befindet sich eine benannte Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>a folder stands there</source>
        <translation>an seiner Stelle befindet sich ein Ordner</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>er ist unvollständig</translation>
    </message>
    <message>
        <source>it is of an older version</source>
        <translation>er stammt aus einer älteren Version</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>er ist viel zu groß</translation>
    </message>
    <message>
        <source>it is not progress this game wrote</source>
        <translation>er ist kein Spielstand dieses Spiels</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2). %3 You start afresh.</source>
        <translation>Dein Spielstand %1 kann nicht gelesen werden (%2). %3 Du beginnst neu.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps your progress %1 now. This one plays without keeping it.</source>
        <translation>Ein anderes laufendes Spiel verwaltet gerade deinen Spielstand %1. Dieses hier spielt, ohne ihn zu speichern.</translation>
    </message>
    <message>
        <source>Start this nickname&apos;s game afresh? Where you were, your coins and the objects as you left them will be lost.</source>
        <translation>Das Spiel dieses Namens neu beginnen? Dein Standort, deine Münzen und die Gegenstände, wie du sie hinterlassen hast, gehen verloren.</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1: %2.</source>
        <translation>Dein Spielstand konnte nicht gespeichert werden: %1: %2.</translation>
    </message>
    <message>
        <source>The game ended last time with painting on the map that was not saved (%1, kept in %2). Bring it back? It will be shown unsaved, as it was.</source>
        <translation>Beim letzten Mal endete das Spiel mit ungespeicherten Änderungen an der Karte (%1, aufbewahrt in %2). Wiederherstellen? Sie werden wie zuvor als ungespeichert angezeigt.</translation>
    </message>
    <message>
        <source>The map file has changed since (another program wrote it): bringing the painting back paints these cells over the changed map.</source>
        <translation>Die Kartendatei hat sich seitdem geändert (ein anderes Programm hat sie geschrieben): Beim Wiederherstellen werden diese Felder über die geänderte Karte gemalt.</translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Throw the unsaved painting away for good? It cannot be brought back afterwards.</source>
        <translation>Die ungespeicherten Änderungen endgültig verwerfen? Sie lassen sich danach nicht mehr wiederherstellen.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing was brought back.</source>
        <translation>Die in %1 aufbewahrten ungespeicherten Änderungen können nicht gelesen werden: Die Datei ist unvollständig. %2 Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.</source>
        <translation>Ungespeicherte Änderungen können nicht für den Fall eines Spielabbruchs aufbewahrt werden: %1: %2. Speichere die Karte, um sie zu behalten.</translation>
    </message>
    <message>
        <source>The kept painting %1 cannot be removed: %2. The next start offers it again.</source>
        <translation>Die aufbewahrten Änderungen in %1 können nicht gelöscht werden: %2. Beim nächsten Start werden sie erneut angeboten.</translation>
    </message>
    <message>
        <source>%1 is not yours alone: another user may change it, so the game writes nothing there</source>
        <translation>%1 gehört nicht dir allein: Ein anderer Benutzer kann es ändern, deshalb schreibt das Spiel dort nichts</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: this game starts afresh and does not keep your progress, so that nothing is written over it.</source>
        <translation>Dein Spielstand %1 kann nicht gelesen werden (%2), und er konnte nicht beiseitegelegt werden. Er bleibt unverändert: Dieses Spiel beginnt neu und speichert deinen Spielstand nicht, damit nichts überschrieben wird.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1: %2. This game plays without keeping it.</source>
        <translation>Dein Spielstand kann nicht in %1 gespeichert werden: %2. Dieses Spiel spielt, ohne ihn zu speichern.</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it could not be moved aside. It is left as it is: nothing was brought back, and this game keeps no unsaved painting beside the map.</source>
        <translation>Die in %1 aufbewahrten ungespeicherten Änderungen können nicht gelesen werden: Die Datei ist unvollständig und konnte nicht beiseitegelegt werden. Sie bleibt unverändert: Es wurde nichts wiederhergestellt, und dieses Spiel bewahrt neben der Karte keine ungespeicherten Änderungen auf.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of its own: save the map to keep your painting.</source>
        <translation>Ein anderes laufendes Spiel bewahrt die ungespeicherten Änderungen dieser Karte in %1 auf. Dieses hier bewahrt keine eigenen auf: Speichere die Karte, um deine Änderungen zu behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>ein Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>The editor&apos;s stamps in %1 cannot be read. %2 The stamps start empty.</source>
        <translation>Die Stempel des Editors in %1 können nicht gelesen werden. %2 Die Stempel beginnen leer.</translation>
    </message>
    <message>
        <source>The editor&apos;s stamps cannot be kept for later games: %1: %2.</source>
        <translation>Die Stempel des Editors können nicht für spätere Spiele aufbewahrt werden: %1: %2.</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>ein anderes Programm hält seine Sperre</translation>
    </message>
    <message>
        <source>Your settings cannot be kept for later games: %1: %2. They hold until the game ends.</source>
        <translation>Deine Optionen können nicht für spätere Spiele aufbewahrt werden: %1: %2. Sie gelten, bis das Spiel endet.</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.
Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in
the user&apos;s data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor&apos;s
access code.</source>
        <translation>Tiny Bramble RPG: ein Rollenspiel für eine Person auf einer Karte aus 400 x 400 Feldern, mit Karteneditor.
Aus einem Ordner mit images/ und map/ gestartet, spielt es diese Karte; sonst liegt die Karte im
Datenordner des Benutzers (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE legt den
Zugangscode des Editors fest.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: %1.</source>
        <translation>In der Sprache &lt;language&gt; sprechen: %1.</translation>
    </message>
    <message>
        <source>Show the game&apos;s window at &lt;n&gt; times its size: 1, 1.5, 2, 3 or 4.</source>
        <translation>Das Spielfenster in &lt;n&gt;-facher Größe zeigen: 1, 1.5, 2, 3 oder 4.</translation>
    </message>
    <message>
        <source>Leave game controllers (pads) alone: only the keyboard and mouse play.</source>
        <translation>Controller in Ruhe lassen: nur Tastatur und Maus spielen.</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tiny Bramble RPG</source>
        <translation>Tiny Bramble RPG</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Kelmor Netcraft 2006 Final Project  Single player</source>
        <translation>Kelmor Netcraft 2006 Final Project  Einzelspieler</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>A simple role-playing game</source>
        <translation>Ein einfaches Rollenspiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::EditorPanel</name>
    <message>
        <source>Tile palette</source>
        <translation>Kachelpalette</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Tile under the pointer</source>
        <translation>Kachel unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Karteneditor</translation>
    </message>
    <message>
        <source>Paint on top</source>
        <translation>Obere Ebene</translation>
    </message>
    <message>
        <source>Save map</source>
        <translation>Karte speichern</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>Pinselwerkzeug</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fill tool</source>
        <translation>Füllwerkzeug</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Rechteckwerkzeug</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Mark blocked cells</source>
        <translation>Blockierte Felder markieren</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Zu Feld…</translation>
    </message>
    <message>
        <source>Go to a cell</source>
        <translation>Zu einem Feld gehen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Show the world overview</source>
        <translation>Weltübersicht anzeigen</translation>
    </message>
    <message>
        <source>World overview</source>
        <translation>Weltübersicht</translation>
    </message>
    <message>
        <source>Click a place to go there</source>
        <translation>Klicke auf einen Ort, um dorthin zu gehen</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Begehbar</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>dirt</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>cobblestones</source>
        <translation>Kopfsteinpflaster</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>deep water</source>
        <translation>tiefes Wasser</translation>
    </message>
    <message>
        <source>No terrain</source>
        <translation>Kein Gelände</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>Terrain brush</source>
        <translation>Geländepinsel</translation>
    </message>
    <message>
        <source>%1 × %2, %3 cells</source>
        <translation>%1 × %2, %3 Felder</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Selection: %1</source>
        <translation>Auswahl: %1</translation>
    </message>
    <message>
        <source>The clipboard holds no region of the map (cells as the map file writes them): nothing was pasted.</source>
        <translation>Die Zwischenablage enthält keinen Kartenbereich (Felder, wie die Kartendatei sie schreibt): Es wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>ui::GoToCellDialog</name>
    <message>
        <source>Go to cell</source>
        <translation>Gehe zu Feld</translation>
    </message>
    <message>
        <source>&amp;Column (0 to %1):</source>
        <translation>&amp;Spalte (0 bis %1):</translation>
    </message>
    <message>
        <source>&amp;Row (0 to %1):</source>
        <translation>&amp;Zeile (0 bis %1):</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ui::LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Charakter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Tiny Bramble RPG[*]</source>
        <translation>Tiny Bramble RPG[*]</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Serverzeit</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>Spieler online</translation>
    </message>
    <message>
        <source>Double-click to leave the game</source>
        <translation>Doppelklick beendet das Spiel</translation>
    </message>
    <message>
        <source>Exit: leave the game</source>
        <translation>Ausgang: Spiel beenden</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>Chatnachricht</translation>
    </message>
    <message>
        <source>Game view</source>
        <translation>Spielansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Optionen (Strg+,)</translation>
    </message>
    <message>
        <source>Type a chat message here...</source>
        <translation>Chatnachricht hier eingeben...</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Karteneditor</translation>
    </message>
    <message>
        <source>Tilt view</source>
        <translation>Ansicht kippen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 sagt: %2</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Designed by Quillon, Vestry University</source>
        <translation>Entworfen von Quillon, Vestry-Universität</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n Münze</numerusform>
            <numerusform>%n Münzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s) picked up</source>
        <translation>
            <numerusform>%n Münze gesammelt</numerusform>
            <numerusform>%n Münzen gesammelt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>The game&apos;s own: it cannot be changed.</source>
        <translation>Vom Spiel festgelegt: nicht änderbar.</translation>
    </message>
    <message>
        <source>A / Cross</source>
        <translation>A / Kreuz</translation>
    </message>
    <message>
        <source>B / Circle</source>
        <translation>B / Kreis</translation>
    </message>
    <message>
        <source>X / Square</source>
        <translation>X / Quadrat</translation>
    </message>
    <message>
        <source>Y / Triangle</source>
        <translation>Y / Dreieck</translation>
    </message>
    <message>
        <source>Back / Select</source>
        <translation>Back / Select</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide-Taste</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Linker Stick drücken</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Rechter Stick drücken</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Window scale</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Zweite Taste</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Controller-Taste</translation>
    </message>
    <message>
        <source>Keys and pad buttons</source>
        <translation>Tasten und Controller-Tasten</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>Stick-Totzone</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>No game controller is connected.</source>
        <translation>Kein Controller angeschlossen.</translation>
    </message>
    <message>
        <source>Game controllers connected: %1. Pressed now: %2</source>
        <translation>Angeschlossene Controller: %1. Gerade gedrückt: %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Connect a game controller to choose its button.</source>
        <translation>Schließe einen Controller an, um seine Taste zu wählen.</translation>
    </message>
    <message>
        <source>%1 is already bound to “%2”. Swap the two?</source>
        <translation>%1 ist bereits „%2“ zugewiesen. Beide tauschen?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Keep both as they are</source>
        <translation>Beide so lassen</translation>
    </message>
    <message>
        <source>%1 is the only key of “%2”: give it another key first.</source>
        <translation>%1 ist die einzige Taste für „%2“: Weise der Aktion zuerst eine andere Taste zu.</translation>
    </message>
    <message>
        <source>The game keeps %1 for itself: choose another.</source>
        <translation>%1 ist für das Spiel reserviert: Wähle eine andere.</translation>
    </message>
</context>
</TS>
