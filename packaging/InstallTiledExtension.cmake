# Installs the Tiled extension into the game's data folder, naming the map tool where this install
# puts it (the prefix of `cmake --install --prefix`, or the package's). Its first line is the one
# tools/tiled/TiledExtension.cpp writes, so that `tinybramble-map tiled-extension install` knows an
# unchanged copy of it.
set(tool "${CMAKE_INSTALL_PREFIX}/${BRAMBLE_BINDIR}/tinybramble-map")
file(READ "${BRAMBLE_EXTENSION}" body)
string(REPLACE "\"@MAP_TOOL@\"" "\"${tool}\"" body "${body}")
string(SHA256 sum "${body}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${BRAMBLE_DATADIR}/tinybramble/tiled/tinybramble.js")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "// Installed by tinybramble-map tiled-extension; the SHA-256 of the lines below as installed: ${sum}\n${body}")
