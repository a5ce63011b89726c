// The tunes in the order the first run lists them.
#include "tunes.h"

namespace corvala::tune_gen {

std::vector<Tune> all_tunes() {
    return {
        jingle_bells(),  deck_the_halls(),      we_wish_you_a_merry_christmas(), o_christmas_tree(),
        silent_night(),  good_king_wenceslas(), god_rest_ye_merry_gentlemen(),   joy_to_the_world(),
        skaters_waltz(), auld_lang_syne()};
}

}  // namespace corvala::tune_gen
