// Dynamics over the form: each pass of a tune plays at a level of its own,
// reached by a crescendo or a diminuendo through the bar before it, and
// swells a little toward its later part before easing back. Phrasing shapes
// a tune over a few bars; this shapes it over tens of seconds, the way a
// verse sung softly is followed by one sung out.
#pragma once

#include <vector>

#include "notation.h"
#include "smf_writer.h"

namespace corvala::tune_gen {

// The marks a player reads, from soft to loud.
enum class Dynamic { Piano, MezzoPiano, MezzoForte, Forte };

// How many dB a mark stands below forte.
double dynamic_db(Dynamic dynamic);

struct PassSpan {
    int start;
    int end;
    Dynamic dynamic;
};

class Expression {
  public:
    // Passes in order and without gaps; `ramp_ticks` is the length of the
    // change from one pass's level to the next.
    Expression(std::vector<PassSpan> passes, int ramp_ticks);

    // The level at `tick` in dB, 0 at the height of a forte pass.
    double db_at(int tick) const;
    int start() const { return passes_.front().start; }
    int end() const { return passes_.back().end; }

  private:
    double held_db(size_t pass, int tick) const;

    std::vector<PassSpan> passes_;
    int ramp_ticks_;
};

// The expression controller's value for a level in dB: the synthesizer turns
// it into gain on a 40 log10 curve, as it does the channel volume.
int expression_value(double db);

// Expression events for `channel` wherever its value changes, from the start
// of the first pass to the end of the last.
void add_expression(MidiTrack& track, int channel, const Expression& expression);

}  // namespace corvala::tune_gen
