# A Debian package of the installed tree: cmake --build --preset default --target package.
# The team has no mailing list yet, so its address is one that plainly reaches no one. Whoever
# builds a package to hand out names themselves, as Debian's tools do, through DEBFULLNAME and
# DEBEMAIL, or sets the field outright.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(default_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
    set(default_maintainer "The Quibbit developers <quibbit@developers.invalid>")
endif()
set(QUIBBIT_PACKAGE_MAINTAINER ${default_maintainer}
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quibbit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quibbit developers")
set(CPACK_PACKAGE_CONTACT ${QUIBBIT_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# Short lines, as Debian control files want them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A small desktop arcade game. A snake crosses the board eating apples; you"
    "turn it a quarter turn to its own left or right with two buttons or the"
    "arrow keys. Walls and the snake's own trail cost one of three lives; every"
    "25 apples the board starts afresh, faster, with more growth and more points"
    "per apple.")
# No homepage: the project has no web site of its own yet.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
# Menus look under /usr/share, not /usr/local/share.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUIBBIT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its X11 platform plugin, and the game SDL2 for its sounds, at run time, out of
# dpkg-shlibdeps' sight.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsdl2-2.0-0")
# Native Wayland; and Qt's own translations, for the texts Qt shows in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# package_source: the sources only, without builds or history. A dot is matched as [.]: a
# backslash would reach CPackConfig.cmake as an escape CMake does not know.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build/" "/out/" "/[.]cache/")

include(CPack)
