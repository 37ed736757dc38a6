# What the Debian package has otherwise than `cmake --install`, after move_to_games.cmake.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)

# The names and versions of the compilers that built each object file say nothing to a player.
execute_process(COMMAND ${CPACK_KELVADRA_OBJCOPY} --remove-section=.comment ${usr}/games/kelvadra
                COMMAND_ERROR_IS_FATAL ANY)

# The fonts' licence asks only that it go with every copy of them, and the package's copyright file
# holds the whole of NOTICE.md, where Debian keeps such texts. An installation without the package
# keeps the copy beside the fonts.
file(REMOVE ${usr}/share/kelvadra/assets/Assets/Game/GameRes/Fonts/NOTICE.md)
