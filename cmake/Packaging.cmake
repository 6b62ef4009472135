# `make package`: a Debian package of the installed layout (cmake/Install.cmake),
# its library dependencies found by dpkg-shlibdeps from what the binaries link.
set(DROVASH_MAINTAINER "Drovash developers <developers@drovash.invalid>"
    CACHE STRING "The maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drovash)
set(CPACK_PACKAGE_VENDOR "Drovash developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DROVASH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time rather than linked, so shlibdeps cannot see them: the
# font the table's Chinese texts are drawn in, and SDL_mixer, which the table
# loads when it opens its sound device.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei, libsdl2-2.0-0")
# Qt's Wayland plugin: with it the table runs natively in Wayland sessions
# (Plasma, GNOME) as it does on X11; without it Qt falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The first line is the summary; the rest is the long description, in English
# and in Chinese.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "table client for the card game Kelvra, with a practice table
Drovash is the table client of Kelvra, a three-player climbing card game with
bidding, a landlord and wild cards, played online. A game hall starts it at an
online table; the Drovash practice table in the application menu seats the
player at a table on this computer with two computer players.
.
Kelvra 纸牌游戏的牌桌客户端，附练习桌。Kelvra 是三人出牌游戏，有叫分、地主和
癞子。游戏大厅让它进入网上的牌桌；应用菜单里的 Drovash 练习桌让玩家在本机与
两位电脑玩家同桌。")
include(CPack)
