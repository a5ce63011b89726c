# Values fixed at build time, kept in one place. They reach the code through
# the generated headers below and the installer through these variables.

set(CORVALA_SUPPORT_EMAIL "support@tarnix.example")
set(CORVALA_WEB_ADDRESS "https://www.tarnix.example/")
set(CORVALA_COMPANY_NAME "Tarnix Software")

# Password scrambler: a five-letter key of mixed case and two alphabets of
# sixteen distinct lower-case letters. Changing any of them makes stored
# passwords unreadable.
set(CORVALA_SCRAMBLE_KEY "wiNtR")
set(CORVALA_SCRAMBLE_HIGH "qwertyuiopasdfgh")
set(CORVALA_SCRAMBLE_LOW "zxcvbnmlkjhgfdsa")

# The ten tunes the installer places in the installation folder; the first
# run lists them in this order.
set(CORVALA_DEFAULT_TUNES
  jingle_bells.mid
  deck_the_halls.mid
  we_wish_you_a_merry_christmas.mid
  o_christmas_tree.mid
  silent_night.mid
  good_king_wenceslas.mid
  god_rest_ye_merry_gentlemen.mid
  joy_to_the_world.mid
  skaters_waltz.mid
  auld_lang_syne.mid)

set(TARNIX_HOME_PAGE "https://www.tarnix.example/")
set(TARNIX_PRODUCTS_VERSION "1.0.0.4")

# The installation folder, relative to the install prefix.
set(CORVALA_INSTALL_LIBDIR "lib/corvala-screensaver")

list(TRANSFORM CORVALA_DEFAULT_TUNES PREPEND "\"" OUTPUT_VARIABLE _tunes)
list(TRANSFORM _tunes APPEND "\"")
list(JOIN _tunes ",\n    " CORVALA_DEFAULT_TUNES_INITIALISER)

configure_file(${CMAKE_CURRENT_LIST_DIR}/corvala_build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/corvala_build_settings.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnix_build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/tarnix_build_settings.h @ONLY)
