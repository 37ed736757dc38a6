# Debian keeps the programs of games in /usr/games. From there, as from /usr/bin, the program finds
# its assets in ../share/kelvadra, so only the package moves it and `cmake --install` keeps bin/.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/kelvadra ${usr}/games/kelvadra)
file(REMOVE_RECURSE ${usr}/bin)
