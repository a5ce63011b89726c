// The pixels of the visible surface and the areas of them that the screen has
// not received yet. Every copy onto the visible surface goes into its image
// here, rectangle by rectangle; the screen then receives the changed areas
// joined where one rectangle costs the window system less than two, so it
// copies few pixels in few requests while the screen ends up with exactly the
// image.
#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/core/surface.h"
#include "saver/show/change_joiner.h"

namespace corvala {

class ScreenPresenter {
  public:
    // A black image of that size; the same size keeps the image's memory.
    void resize(int width, int height);
    // A black image in memory that outlives the presenter (Surface::use_memory).
    void use_memory(std::uint8_t* pixels, int width, int height, int bytes_per_line);

    // Performs the queued copies first, so that whatever is done with the
    // image comes after them.
    platform::Surface& image();

    // SRCCOPY of src's rectangle at (sx, sy) onto the image at (x, y).
    void copy_from(const platform::Surface& src, int x, int y, int w, int h, int sx, int sy);
    // Copies src's area, as src is now, onto the same place of the image.
    // Such copies from one source wait in a queue and are performed together,
    // row by row, when the image is reached, another copy comes, another
    // source is queued or changes are taken that the screen must read from
    // the image: a transition's narrow pieces then reach each row of the
    // screen-sized image once, not once a piece.
    void queue_copy_from(const platform::Surface& src, const QRect& area);
    // The queued areas the screen has not received yet, when they come from
    // source: the caller sends them to the screen from source itself, so the
    // copies can wait until the image is next reached, and a transition's
    // pieces are then copied once, together, instead of batch by batch.
    std::vector<QRect> take_unsent_queued_from(const platform::Surface& source);
    // The image was changed there by other means.
    void mark_changed(const QRect& area);
    void mark_changed(const std::vector<QRect>& areas);
    bool has_changes() const { return !pending_.empty() || !unsent_.empty(); }
    // Whether take_changes must first copy queued areas into the image.
    bool taking_changes_writes() const {
        return !queued_areas_.empty() && (!pending_.empty() || !unsent_.empty());
    }

    // The changed areas since the last call, merged; each lies inside the
    // image, none overlaps another, and together they cover every change.
    std::vector<QRect> take_changes();

  private:
    void perform_queued_copies();
    void drop_queue();
    void add_inside(std::vector<QRect>& areas, const QRect& area) const;
    static void add_inside(std::vector<QRect>& areas, const QRect& area, int width, int height);

    platform::Surface image_;
    // Shares the source's pixels: should the source change before the queue
    // is performed, it takes its own copy, and the queue still reads them as
    // they were.
    platform::Surface queued_source_;
    std::vector<QRect> queued_areas_;
    // The queued areas, clipped to the image, that the screen has not
    // received in any way.
    std::vector<QRect> unsent_;
    std::vector<QRect> pending_;
    ChangeJoiner joiner_;
};

}  // namespace corvala
