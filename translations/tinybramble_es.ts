<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Actions</name>
    <message>
        <source>Walk left</source>
        <translation>Caminar a la izquierda</translation>
    </message>
    <message>
        <source>Walk up</source>
        <translation>Caminar hacia arriba</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Caminar a la derecha</translation>
    </message>
    <message>
        <source>Walk down</source>
        <translation>Caminar hacia abajo</translation>
    </message>
    <message>
        <source>Put a coin (hold, then a direction)</source>
        <translation>Poner una moneda (mantener y elegir dirección)</translation>
    </message>
    <message>
        <source>Put a coin (one press)</source>
        <translation>Poner una moneda (una pulsación)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Actual size (x1)</source>
        <translation>Tamaño real (x1)</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Undo (editor)</source>
        <translation>Deshacer (editor)</translation>
    </message>
    <message>
        <source>Redo (editor)</source>
        <translation>Rehacer (editor)</translation>
    </message>
    <message>
        <source>Save the map (editor)</source>
        <translation>Guardar el mapa (editor)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Brush tool (editor)</source>
        <translation>Herramienta pincel (editor)</translation>
    </message>
    <message>
        <source>Fill tool (editor)</source>
        <translation>Herramienta de relleno (editor)</translation>
    </message>
    <message>
        <source>Rectangle tool (editor)</source>
        <translation>Herramienta rectángulo (editor)</translation>
    </message>
    <message>
        <source>Show or hide blocked cells (editor)</source>
        <translation>Mostrar u ocultar casillas bloqueadas (editor)</translation>
    </message>
    <message>
        <source>Go to a cell (editor)</source>
        <translation>Ir a una casilla (editor)</translation>
    </message>
    <message>
        <source>Paint where the player stands (editor)</source>
        <translation>Pintar donde está el jugador (editor)</translation>
    </message>
    <message>
        <source>Pick the tile where the player stands (editor)</source>
        <translation>Tomar el tile donde está el jugador (editor)</translation>
    </message>
    <message>
        <source>Palette: the tile to the left (editor)</source>
        <translation>Paleta: el tile de la izquierda (editor)</translation>
    </message>
    <message>
        <source>Palette: the tile above (editor)</source>
        <translation>Paleta: el tile de arriba (editor)</translation>
    </message>
    <message>
        <source>Palette: the tile to the right (editor)</source>
        <translation>Paleta: el tile de la derecha (editor)</translation>
    </message>
    <message>
        <source>Palette: the tile below (editor)</source>
        <translation>Paleta: el tile de abajo (editor)</translation>
    </message>
    <message>
        <source>Terrain brush (editor)</source>
        <translation>Pincel de terreno (editor)</translation>
    </message>
    <message>
        <source>Select tool (editor)</source>
        <translation>Herramienta selección (editor)</translation>
    </message>
    <message>
        <source>Select same tile (editor)</source>
        <translation>Seleccionar la misma baldosa (editor)</translation>
    </message>
    <message>
        <source>Select all (editor)</source>
        <translation>Seleccionar todo (editor)</translation>
    </message>
    <message>
        <source>Select nothing (editor)</source>
        <translation>No seleccionar nada (editor)</translation>
    </message>
    <message>
        <source>Copy (editor)</source>
        <translation>Copiar (editor)</translation>
    </message>
    <message>
        <source>Cut (editor)</source>
        <translation>Cortar (editor)</translation>
    </message>
    <message>
        <source>Paste (editor)</source>
        <translation>Pegar (editor)</translation>
    </message>
    <message>
        <source>Delete the selected cells (editor)</source>
        <translation>Borrar las casillas seleccionadas (editor)</translation>
    </message>
    <message>
        <source>Keep stamp %1 (editor)</source>
        <translation>Guardar el sello %1 (editor)</translation>
    </message>
    <message>
        <source>Take stamp %1 (editor)</source>
        <translation>Tomar el sello %1 (editor)</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>no permission to read it</source>
        <translation>sin permiso de lectura</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>sin permiso de escritura</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>its folder is not there</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>an error while reading</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>an error while writing</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>los enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file would be larger than the limit allows</source>
        <translation>el archivo superaría el tamaño permitido</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Please choose a nickname.</source>
        <translation>Elige un apodo.</translation>
    </message>
    <message>
        <source>A nickname can be at most %1 letters long (Chinese characters count twice).</source>
        <translation>El apodo puede tener como máximo %1 letras (los caracteres chinos cuentan doble).</translation>
    </message>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>Falta la imagen %1.</translation>
    </message>
    <message>
        <source>The picture %1 is not a BMP picture the game can read.</source>
        <translation>La imagen %1 no es una imagen BMP que el juego pueda leer.</translation>
    </message>
    <message>
        <source>The picture %1 is not a file (a named pipe, a device or a socket stands there).</source>
        <translation>La imagen %1 no es un archivo (en su lugar hay una tubería con nombre, un dispositivo o un socket).</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read (%2).</source>
        <translation>No se puede leer la imagen %1 (%2).</translation>
    </message>
    <message>
        <source>There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts with a blank map, and saving it will fail.</source>
        <translation>No hay carpeta para tu mundo: no están definidas ni XDG_DATA_HOME ni HOME. El juego empieza con un mapa en blanco y no se podrá guardar.</translation>
    </message>
    <message>
        <source>The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and saving it will fail.</source>
        <translation>No se puede usar la carpeta de tu mundo, %1 (%2). El juego empieza con un mapa en blanco y no se podrá guardar.</translation>
    </message>
    <message>
        <source>The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The game starts with a blank map and never saves over it.</source>
        <translation>El archivo de mapa %1 no es un archivo normal (en su lugar hay una tubería con nombre, un dispositivo o un socket). El juego empieza con un mapa en blanco y nunca lo sobrescribe.</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save replaces that file.</source>
        <translation>No se puede leer el archivo de mapa %1 (%2). El juego empieza con un mapa en blanco y preguntará antes de sobrescribir ese archivo al guardar.</translation>
    </message>
    <message>
        <source>The map file %1 could not be read at start-up, so the map you see did not come from it. Replace it with this map?</source>
        <translation>No se pudo leer el archivo de mapa %1 al iniciar, así que el mapa que ves no procede de él. ¿Sustituirlo por este mapa?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program; the game has read it again.</source>
        <translation>Otro programa ha modificado el archivo de mapa %1; el juego lo ha vuelto a leer.</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program. Read it again and lose the changes you have not saved, or keep your changes?</source>
        <translation>Otro programa ha modificado el archivo de mapa %1. ¿Volver a leerlo y perder los cambios que no has guardado, o conservar tus cambios?</translation>
    </message>
    <message>
        <source>Read it again</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Conservar mis cambios</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program since the game read it. Replace it with this map?</source>
        <translation>Otro programa ha modificado el archivo de mapa %1 desde que el juego lo leyó. ¿Sustituirlo por este mapa?</translation>
    </message>
    <message>
        <source>Map saved.</source>
        <translation>Mapa guardado.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a named pipe, a device or a socket stands there).</source>
        <translation>%1 no es un archivo normal (en su lugar hay una tubería con nombre, un dispositivo o un socket).</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The map could not be saved.</source>
        <translation>No se pudo guardar el mapa.</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them before you leave?</source>
        <translation>El mapa tiene cambios sin guardar. ¿Guardarlos antes de salir?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Your progress %1 was kept by a newer version of the game. It is left as it is; this game starts afresh and does not keep your progress.</source>
        <translation>Tu progreso %1 lo guardó una versión más reciente del juego. Se deja intacto; esta partida empieza de cero y no guarda tu progreso.</translation>
    </message>
    <message>
        <source>a named pipe, a device or a socket stands there</source>
        <translation>en su lugar hay una tubería con nombre, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>a folder stands there</source>
        <translation>en su lugar hay una carpeta</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está incompleto</translation>
    </message>
    <message>
        <source>it is of an older version</source>
        <translation>es de una versión anterior</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>it is not progress this game wrote</source>
        <translation>no es un progreso guardado por este juego</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>El archivo se conserva como %1.</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2). %3 You start afresh.</source>
        <translation>No se puede leer tu progreso %1 (%2). %3 Empiezas de cero.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps your progress %1 now. This one plays without keeping it.</source>
        <translation>Otra copia del juego está guardando ahora tu progreso %1. Esta copia juega sin guardarlo.</translation>
    </message>
    <message>
        <source>Start this nickname&apos;s game afresh? Where you were, your coins and the objects as you left them will be lost.</source>
        <translation>¿Empezar de cero la partida de este apodo? Se perderán tu posición, tus monedas y los objetos tal como los dejaste.</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Empezar de cero</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1: %2.</source>
        <translation>No se pudo guardar tu progreso: %1: %2.</translation>
    </message>
    <message>
        <source>The game ended last time with painting on the map that was not saved (%1, kept in %2). Bring it back? It will be shown unsaved, as it was.</source>
        <translation>La última vez, el juego terminó con cambios sin guardar en el mapa (%1, conservados en %2). ¿Recuperarlos? Se mostrarán sin guardar, como estaban.</translation>
    </message>
    <message>
        <source>The map file has changed since (another program wrote it): bringing the painting back paints these cells over the changed map.</source>
        <translation>Desde entonces el archivo de mapa ha cambiado (otro programa lo escribió): al recuperar los cambios, estas casillas se pintan sobre el mapa modificado.</translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Throw the unsaved painting away for good? It cannot be brought back afterwards.</source>
        <translation>¿Descartar para siempre los cambios sin guardar? Después no se podrán recuperar.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing was brought back.</source>
        <translation>No se pueden leer los cambios sin guardar conservados en %1: el archivo está incompleto. %2 No se ha recuperado nada.</translation>
    </message>
    <message>
        <source>Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.</source>
        <translation>Los cambios sin guardar no se pueden conservar por si el juego se cierra: %1: %2. Guarda el mapa para no perderlos.</translation>
    </message>
    <message>
        <source>The kept painting %1 cannot be removed: %2. The next start offers it again.</source>
        <translation>No se pueden eliminar los cambios conservados en %1: %2. Se volverán a ofrecer en el próximo inicio.</translation>
    </message>
    <message>
        <source>%1 is not yours alone: another user may change it, so the game writes nothing there</source>
        <translation>%1 no es solo tuyo: otro usuario puede cambiarlo, así que el juego no escribe nada ahí</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: this game starts afresh and does not keep your progress, so that nothing is written over it.</source>
        <translation>No se puede leer tu progreso %1 (%2), y no se pudo apartar. Se deja intacto: esta partida empieza de cero y no guarda tu progreso, para no escribir encima.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1: %2. This game plays without keeping it.</source>
        <translation>Tu progreso no se puede guardar en %1: %2. Esta copia juega sin guardarlo.</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it could not be moved aside. It is left as it is: nothing was brought back, and this game keeps no unsaved painting beside the map.</source>
        <translation>No se pueden leer los cambios sin guardar conservados en %1: el archivo está incompleto y no se pudo apartar. Se deja intacto: no se ha recuperado nada, y esta partida no conserva cambios sin guardar junto al mapa.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of its own: save the map to keep your painting.</source>
        <translation>Otra copia del juego está conservando los cambios sin guardar de este mapa en %1. Esta no conserva los suyos: guarda el mapa para no perder tus cambios.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>una casilla</numerusform>
            <numerusform>%n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>The editor&apos;s stamps in %1 cannot be read. %2 The stamps start empty.</source>
        <translation>Los sellos del editor en %1 no se pueden leer. %2 Los sellos empiezan vacíos.</translation>
    </message>
    <message>
        <source>The editor&apos;s stamps cannot be kept for later games: %1: %2.</source>
        <translation>Los sellos del editor no se pueden guardar para partidas posteriores: %1: %2.</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>otro programa tiene su bloqueo</translation>
    </message>
    <message>
        <source>Your settings cannot be kept for later games: %1: %2. They hold until the game ends.</source>
        <translation>Tus ajustes no se pueden guardar para partidas posteriores: %1: %2. Se mantienen hasta que termine el juego.</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.
Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in
the user&apos;s data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor&apos;s
access code.</source>
        <translation>Tiny Bramble RPG: un juego de rol para un jugador en un mapa de 400 x 400 casillas con editor de mapas.
Iniciado desde una carpeta con images/ y map/, juega ese mapa; si no, el mapa se guarda en la
carpeta de datos del usuario (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE fija el código
de acceso del editor.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: %1.</source>
        <translation>Usa el idioma &lt;language&gt;: %1.</translation>
    </message>
    <message>
        <source>Show the game&apos;s window at &lt;n&gt; times its size: 1, 1.5, 2, 3 or 4.</source>
        <translation>Muestra la ventana del juego a &lt;n&gt; veces su tamaño: 1, 1.5, 2, 3 o 4.</translation>
    </message>
    <message>
        <source>Leave game controllers (pads) alone: only the keyboard and mouse play.</source>
        <translation>Deja los mandos en paz: solo se juega con el teclado y el ratón.</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tiny Bramble RPG</source>
        <translation>Tiny Bramble RPG</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Acerca del juego</translation>
    </message>
    <message>
        <source>Kelmor Netcraft 2006 Final Project  Single player</source>
        <translation>Kelmor Netcraft 2006 Final Project  Un jugador</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>A simple role-playing game</source>
        <translation>Un sencillo juego de rol</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ui::EditorPanel</name>
    <message>
        <source>Tile palette</source>
        <translation>Paleta de tiles</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Tile under the pointer</source>
        <translation>Tile bajo el puntero</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Editor de mapas</translation>
    </message>
    <message>
        <source>Paint on top</source>
        <translation>Por encima</translation>
    </message>
    <message>
        <source>Save map</source>
        <translation>Guardar mapa</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>Herramienta pincel</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill tool</source>
        <translation>Herramienta de relleno</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Herramienta rectángulo</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Mark blocked cells</source>
        <translation>Marcar casillas bloqueadas</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Ir a…</translation>
    </message>
    <message>
        <source>Go to a cell</source>
        <translation>Ir a una casilla</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Show the world overview</source>
        <translation>Mostrar la vista general del mundo</translation>
    </message>
    <message>
        <source>World overview</source>
        <translation>Vista general del mundo</translation>
    </message>
    <message>
        <source>Click a place to go there</source>
        <translation>Haz clic en un lugar para ir allí</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Transitable</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>grass</source>
        <translation>hierba</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>arena</translation>
    </message>
    <message>
        <source>dirt</source>
        <translation>tierra</translation>
    </message>
    <message>
        <source>cobblestones</source>
        <translation>adoquines</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>bosque</translation>
    </message>
    <message>
        <source>water</source>
        <translation>agua</translation>
    </message>
    <message>
        <source>deep water</source>
        <translation>agua profunda</translation>
    </message>
    <message>
        <source>No terrain</source>
        <translation>Sin terreno</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Terrain brush</source>
        <translation>Pincel de terreno</translation>
    </message>
    <message>
        <source>%1 × %2, %3 cells</source>
        <translation>%1 × %2, %3 casillas</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Selection: %1</source>
        <translation>Selección: %1</translation>
    </message>
    <message>
        <source>The clipboard holds no region of the map (cells as the map file writes them): nothing was pasted.</source>
        <translation>El portapapeles no contiene una región del mapa (casillas como las escribe el archivo del mapa): no se pegó nada.</translation>
    </message>
</context>
<context>
    <name>ui::GoToCellDialog</name>
    <message>
        <source>Go to cell</source>
        <translation>Ir a una casilla</translation>
    </message>
    <message>
        <source>&amp;Column (0 to %1):</source>
        <translation>&amp;Columna (0 a %1):</translation>
    </message>
    <message>
        <source>&amp;Row (0 to %1):</source>
        <translation>&amp;Fila (0 a %1):</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personaje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Empezar de cero</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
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
        <translation>Hora servidor</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>Conectados</translation>
    </message>
    <message>
        <source>Double-click to leave the game</source>
        <translation>Doble clic para salir del juego</translation>
    </message>
    <message>
        <source>Exit: leave the game</source>
        <translation>Salida: salir del juego</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>Mensaje de chat</translation>
    </message>
    <message>
        <source>Game view</source>
        <translation>Vista del juego</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Ajustes (Ctrl+,)</translation>
    </message>
    <message>
        <source>Type a chat message here...</source>
        <translation>Escribe aquí un mensaje de chat...</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Editor de mapas</translation>
    </message>
    <message>
        <source>Tilt view</source>
        <translation>Inclinar vista</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 dice: %2</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Designed by Quillon, Vestry University</source>
        <translation>Diseñado por Quillon, Universidad Vestry</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s) picked up</source>
        <translation>
            <numerusform>%n moneda recogida</numerusform>
            <numerusform>%n monedas recogidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>The game&apos;s own: it cannot be changed.</source>
        <translation>Propio del juego: no se puede cambiar.</translation>
    </message>
    <message>
        <source>A / Cross</source>
        <translation>A / Cruz</translation>
    </message>
    <message>
        <source>B / Circle</source>
        <translation>B / Círculo</translation>
    </message>
    <message>
        <source>X / Square</source>
        <translation>X / Cuadrado</translation>
    </message>
    <message>
        <source>Y / Triangle</source>
        <translation>Y / Triángulo</translation>
    </message>
    <message>
        <source>Back / Select</source>
        <translation>Back / Select</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Botón Guía</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Pulsar stick izquierdo</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Pulsar stick derecho</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Botón superior izquierdo</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Botón superior derecho</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Window scale</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Segunda tecla</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Botón del mando</translation>
    </message>
    <message>
        <source>Keys and pad buttons</source>
        <translation>Teclas y botones del mando</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>Zona muerta del stick</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulsa una tecla…</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>Pulsa un botón…</translation>
    </message>
    <message>
        <source>No game controller is connected.</source>
        <translation>No hay ningún mando conectado.</translation>
    </message>
    <message>
        <source>Game controllers connected: %1. Pressed now: %2</source>
        <translation>Mandos conectados: %1. Botones pulsados: %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Connect a game controller to choose its button.</source>
        <translation>Conecta un mando para elegir su botón.</translation>
    </message>
    <message>
        <source>%1 is already bound to “%2”. Swap the two?</source>
        <translation>%1 ya se usa para «%2». ¿Intercambiarlos?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Keep both as they are</source>
        <translation>Dejarlos como están</translation>
    </message>
    <message>
        <source>%1 is the only key of “%2”: give it another key first.</source>
        <translation>%1 es la única tecla de «%2»: asígnale antes otra tecla.</translation>
    </message>
    <message>
        <source>The game keeps %1 for itself: choose another.</source>
        <translation>El juego se reserva %1: elige otra.</translation>
    </message>
</context>
</TS>
