// The ten tunes the screen saver installs, each an arrangement of a
// traditional melody; one file per tune holds its score.
#pragma once

#include <vector>

#include "arrangement.h"

namespace corvala::tune_gen {

Tune jingle_bells();
Tune deck_the_halls();
Tune we_wish_you_a_merry_christmas();
Tune o_christmas_tree();
Tune silent_night();
Tune good_king_wenceslas();
Tune god_rest_ye_merry_gentlemen();
Tune joy_to_the_world();
Tune skaters_waltz();
Tune auld_lang_syne();

std::vector<Tune> all_tunes();

}  // namespace corvala::tune_gen
