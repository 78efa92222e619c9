# Runs at install time, when the prefix is known (cmake --install --prefix, or cpack's /usr):
# writes the menu launcher and the desktop entry that starts it, each naming an installed file
# by its absolute path. Expects LAUNCHER_TEMPLATE, DESKTOP_TEMPLATE, GAMESDIR, LIBEXECDIR,
# DESKTOP_DIR and APP_ID.
set(game "${CMAKE_INSTALL_PREFIX}/${GAMESDIR}/duzuverezur")
set(launcher "${CMAKE_INSTALL_PREFIX}/${LIBEXECDIR}/duzuverezur/start-from-menu")
set(desktop "${CMAKE_INSTALL_PREFIX}/${DESKTOP_DIR}/${APP_ID}.desktop")

# The game's path as one word for sh: in single quotes, each ' written as '\''.
string(REPLACE "'" "'\\''" GAME_SH "${game}")
set(GAME_SH "'${GAME_SH}'")

# The launcher's path as one argument of a desktop entry's Exec key: in double quotes, with ",
# `, $ and \ escaped by a backslash, then every backslash doubled as the value's own escape,
# and % doubled so that it is no field code.
string(REPLACE "\\" "\\\\" quoted "${launcher}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(LAUNCHER_EXEC "\"${quoted}\"")

foreach(pair "LAUNCHER_TEMPLATE;${launcher}" "DESKTOP_TEMPLATE;${desktop}")
  list(GET pair 0 template)
  list(GET pair 1 installed)
  message(STATUS "Installing: $ENV{DESTDIR}${installed}")
  configure_file("${${template}}" "$ENV{DESTDIR}${installed}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
endforeach()
file(CHMOD "$ENV{DESTDIR}${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
