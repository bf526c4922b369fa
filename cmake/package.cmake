# CPack settings: `cpack -G DEB` in a build directory makes kavelo_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME kavelo)
set(CPACK_PACKAGE_VENDOR "Kavelo 开发组")
set(CPACK_PACKAGE_CONTACT "Kavelo 开发组 <dev@kavelo.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "seven-segment display codes for C51 programs")
set(CPACK_PACKAGE_DESCRIPTION
    "Kavelo computes the byte that an 8051 microcontroller port must output so that a
seven-segment LED display shows a given pattern, for common-cathode and
common-anode displays, under any wiring of the display's pins to the port's
bits. It writes ready-to-paste C51 arrays for the characters 0-9 and A-F.
.
The display designer kavelo-display lays out a whole multiplexed display:
the board's wiring, what it shows, a preview and a slow-motion scan, a
wiring finder, and the C51 or assembler code of kavelo-gen for it.
.
This package holds the Qt window programs kavelo and kavelo-display and the
command-line generator kavelo-gen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kavelo 开发组 <dev@kavelo.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps finds the libraries the programs link (Qt, libstdc++, libc). The Qt
# platform plugin and the two Chinese fonts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-arphic-ukai")
if(TARGET kavelo OR TARGET kavelo-display)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-qpa-plugins")
endif()

include(CPack)
