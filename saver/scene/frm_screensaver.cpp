// The scene window's handlers, in the order of their steps. The frame loop's
// contract: every frame tests the running flag, follows screen changes,
// moves (which may run a whole scene change with its pauses), erases and
// draws the flakes in one pass, updates the clock and the caption,
// presents, and then waits in the event loop until the frame's
// minimum length has passed; all input, timers, the prompt and close
// requests are served inside that wait (or a transition's pauses). The wait
// and the pauses end early as soon as something needs an answer (input over
// the threshold, a quit, a close request or signal), and a transition then
// finishes at once. A negative frame length means no wait. Pixels the X
// server reads are changed only once it has read every earlier sending; that
// wait is served and cut short the same way, and the frame then draws no
// flakes. After the wait it counts the frame, tests the activity, repaints
// when asked and ends when a quit is asked with no prompt open, or when
// saver_running went false.
#include "saver/scene/frm_screensaver.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "common/number_text.h"
#include "platform/core/clock.h"
#include "platform/core/close_signals.h"
#include "platform/core/random_source.h"
#include "platform/desktop/cursor.h"
#include "platform/desktop/screen_metrics.h"
#include "saver/scene/password_prompt_entry.h"
#include "saver/scene/save_wallpaper.h"
#include "saver/scene/scene_view.h"
#include "saver/scene/show_keys.h"
#include "saver/scene/show_text_boxes.h"
#include "saver/settings/list_files.h"
#include "saver/settings/product_names.h"
#include "saver/settings/system_password.h"
#include "saver/show/clock_text.h"
#include "saver/show/frame_decisions.h"
#include "saver/startup/load_settings.h"
#include "saver/startup/os_wrappers.h"

namespace corvala {
namespace {

// Caption and clock boxes, sizes in twips.
constexpr double time_box_width_twips = 1035;
constexpr double time_box_height_twips = 225;

// Products of settings that only an outside edit can push past 32 bits
// stop at the largest 32-bit value.
std::int32_t saturated_product(std::int32_t a, std::int32_t b) {
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        p, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

int twips_to_pixels(double twips, double twips_per_pixel) {
    return static_cast<int>(round_half_even(twips / twips_per_pixel));
}

}  // namespace

FrmScreensaver::FrmScreensaver(HeldSettings& held, UserLists& lists,
                               const SaverEnvironment& environment, ShowRunState& run,
                               LastingShow& lasting)
    : held_(held),
      lists_(lists),
      environment_(environment),
      run_(run),
      lasting_(lasting),
      audio_(held.settings, lists, run),
      prompt_(held, run),
      screens_({[this] { run_.activity_count += 1; }, [this] { do_keypress(); }}) {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (!run_.config_preview) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(scene_title.data(), static_cast<int>(scene_title.size())));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    ascreen_ = new SceneView(show_state().screen(), this);
    ascreen_->on_mouse_move = [this] { run_.activity_count += 1; };
    ascreen_->on_key_press = [this] { do_keypress(); };
    scroller_ = make_caption_box(this);
    time_box_ = make_time_box(this);
    // Sized before any native window exists, so a late answer from the window
    // system about an earlier size cannot shrink it again.
    cover_screen();
    // Black from the start: the window then never paints a background of its
    // own under it, which would take a second full-screen image.
    const QSize root = screens_.layout().root;
    ascreen_->share_image(root.width(), root.height());
    Form_Load();
}

FrmScreensaver::~FrmScreensaver() { platform::stop_routing_close_signals(); }

void FrmScreensaver::start() {
    show();
    activateWindow();
    // Without a window manager no activation may come; the guard in
    // Form_Activate makes a second call harmless.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void FrmScreensaver::Form_Load() {
    run_.saver_running = true;
    run_.loop_active = true;
    run_.activity_threshold = 22;
    load_settings(held_, environment_);
    const Settings& s = held_.settings;
    load_captions(lists_, environment_);
    init_audio(lists_, environment_, run_);
    audio_.start_at_random(lasting_.random);
    saver_activated_ = 0;
    hide_cursor();
    show_state().scroller().scroller_pause = saturated_product(s.scroller_delay, 50);
    show_state().rotation().scene_period = saturated_product(s.cycle_speed_value, 80);
    clock_on_ = clock_shown(s.show_time);
    set_mouseposition(0, 0);
    platform::route_close_signals([this] {
        if (!unloaded_) close();
    });
}

void FrmScreensaver::set_mouseposition(double x, double y) {
    const QPoint client(static_cast<int>(round_half_even(x)), static_cast<int>(round_half_even(y)));
    const QPoint screen = mapToGlobal(client);
    platform::move_cursor_to(screen.x(), screen.y());
}

bool FrmScreensaver::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(event);
}

void FrmScreensaver::Form_Activate() {
    if (saver_activated_ != 0 || unloaded_) return;
    saver_activated_ = 1;
    SceneShow& show = show_state();
    time_box_->hide();
    scroller_->hide();
    cover_screen();
    repaint();
    platform::pump_events();

    platform::RandomSource& random = lasting_.random;
    run_.quit_requested = false;
    show.rotation().start_show(random);
    run_.activity_count = 0;
    run_.password_prompt = false;
    platform::pump_events();
    platform::pump_events();

    size_scene();
    ascreen_->setFocus();
    raise();
    screens_.cover_other_screens();
    ascreen_->present();
    platform::pump_events();

    show.init_sprites(held_.settings.object_frequency, random);
    run_.redraw_pending = 1;
    audio_.start_timer();
    enter_saver_mode();
    main_loop();
}

void FrmScreensaver::cover_screen() {
    const platform::ScreenLayout& layout = screens_.layout();
    const double ratio = devicePixelRatioF();
    const QRect whole = platform::to_logical(QRect(QPoint(0, 0), layout.root), ratio);
    if (geometry() != whole) setGeometry(whole);
    ascreen_->setGeometry(0, 0, whole.width(), whole.height());
    const QRect primary = platform::to_logical(layout.primary_area(), ratio);
    time_box_->resize(twips_to_pixels(time_box_width_twips, platform::twips_per_pixel_x()),
                      twips_to_pixels(time_box_height_twips, platform::twips_per_pixel_y()));
    time_box_->move(primary.right() + 1 - time_box_->width(), primary.top());
}

void FrmScreensaver::size_scene() {
    const platform::ScreenLayout& layout = screens_.layout();
    run_.scene_width = layout.root.width();
    run_.scene_height = layout.root.height();
    ascreen_->share_image(run_.scene_width, run_.scene_height, &show_state().clean_scene());
    show_state().paint_first_scene(layout);
}

// Between frames, so no drawing or transition is under way. The new layout is
// painted on the image the screen reads, so only once it has read every put.
void FrmScreensaver::follow_screen_changes() {
    layout_owed_ = screens_.read_new_layout() || layout_owed_;
    if (!layout_owed_ || !ascreen_->wait_until_received([this] { return answer_due(run_); })) {
        return;
    }
    layout_owed_ = false;
    cover_screen();
    // The clock is shown again at its new place with the next frame.
    clock_second_ = 0;
    size_scene();
    run_.redraw_pending = 1;
}

void FrmScreensaver::main_loop() {
    const PasswordHooks hooks{[] { return system_password_on(); },
                              [this] { return prompt_.open(); }};
    frame_delay_ = held_.settings.frame_rate;
    while (run_.saver_running) {
        follow_screen_changes();
        frame_start_ = get_ticks();
        const double drawing_ms = draw_frame();
        const std::int32_t wait = std::max<std::int32_t>(frame_delay_, 0);
        platform::wait_until(platform::ticks_after(frame_start_, wait),
                             [this] { return answer_due(run_); });
        stats_.add_frame(drawing_ms + ascreen_->take_paint_ms());

        count_frame(lasting_.frame_counter, run_);
        test_activity(run_, hooks);
        repaint_when_asked();
        if (loop_should_end(run_)) break;
    }
    run_.loop_active = false;
    close();
}

double FrmScreensaver::draw_frame() {
    SceneShow& show = show_state();
    const auto ending = [this] { return answer_due(run_); };
    double cpu_at_change = 0;
    // Asked as a scene change begins: the new scene goes into the clean
    // scene only once the screen has read what was put from it.
    const auto clean_scene_free = [this, &ending, &cpu_at_change] {
        if (stats_.enabled()) cpu_at_change = FrameStats::process_cpu_seconds();
        return ascreen_->wait_until_received(ending);
    };
    const auto drawing_start = std::chrono::steady_clock::now();
    show.remember_old_places();
    const std::int16_t effect_before = show.rotation().transition_effect;
    show.move_sprites(
        lasting_.random, [this](std::int32_t ms) { transition_pause(ms); }, ending,
        clean_scene_free);
    if (show.rotation().transition_effect != effect_before) {
        stats_.add_transition(FrameStats::process_cpu_seconds() - cpu_at_change);
    }
    // The flakes are moved on the image the screen reads: only once it has
    // read every put, or not in this frame when the show must answer.
    if (ascreen_->wait_until_received(ending)) {
        show.blit_new_sprites(run_.redraw_pending);
        show.blit_flicker_free();
    }
    handle_time();
    handle_scroller();
    ascreen_->present();
    const double drawing_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawing_start)
            .count();
    ascreen_->take_paint_ms();
    return drawing_ms;
}

void FrmScreensaver::repaint_when_asked() {
    if (run_.redraw_pending != 1) return;
    run_.redraw_pending = 0;
    if (ascreen_->wait_until_received([this] { return answer_due(run_); })) {
        show_state().full_repaint();
        ascreen_->present();
    }
}

void FrmScreensaver::transition_pause(std::int32_t ms) {
    if (!transition_pacing_.pause_ends_batch(ms, get_ticks())) return;
    ascreen_->present();
    platform::wait_until(transition_pacing_.deadline(), [this] { return answer_due(run_); });
}

void FrmScreensaver::handle_time() {
    if (!clock_on_) return;
    // The text changes only with the second; reading the local time in every
    // frame would cost more than the whole frame's drawing.
    const std::time_t second = std::time(nullptr);
    if (second != clock_second_) {
        clock_second_ = second;
        const QTime now = QTime::currentTime();
        static const ClockLocale locale = system_clock_locale();
        time_box_->setText(
            QString::fromStdString(clock_text(now.hour(), now.minute(), now.second(), locale)));
        show_clock();
    }
}

// The box stays hidden and is painted here into a picture of its own over
// the scene: painted by the toolkit, each second's text cost a round trip to
// the server and an answer that woke the program's threads.
void FrmScreensaver::show_clock() {
    const double ratio = devicePixelRatioF();
    const QRect place = platform::to_device(time_box_->geometry(), ratio);
    QImage picture(place.size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    time_box_->render(&picture);
    if (!clock_picture_.show(ascreen_->winId(), place, picture) && time_box_->isHidden()) {
        time_box_->show();
    }
}

void FrmScreensaver::handle_scroller() {
    const Settings& s = held_.settings;
    // Without captions the box never shows: nothing to measure in a frame.
    if (s.scroller_active == 0 || lists_.captions.empty()) return;
    const double tpp_x = platform::twips_per_pixel_x();
    const double tpp_y = platform::twips_per_pixel_y();
    // The caption rises on the primary monitor as over a window of its size.
    const QRect area = platform::to_logical(screens_.layout().primary_area(), devicePixelRatioF());
    CaptionScroller& scroller = show_state().scroller();
    scroller.handle_scroller(s.scroller_active != 0, lists_.captions,
                             static_cast<float>(area.width() * tpp_x),
                             static_cast<float>(area.height() * tpp_y), static_cast<float>(tpp_y),
                             run_.activity_count, run_.activity_threshold);
    const CaptionBox& box = scroller.box;
    if (!box.visible) return;
    const QRect place(area.left() + twips_to_pixels(box.left, tpp_x),
                      area.top() + twips_to_pixels(box.top, tpp_y),
                      twips_to_pixels(box.width, tpp_x), twips_to_pixels(box.height, tpp_y));
    if (scroller_->geometry() != place) scroller_->setGeometry(place);
    const QString text = QString::fromStdString(box.text);
    if (scroller_->text() != text) {
        scroller_->setText(text);
        // A caption wider than the box shows its beginning.
        scroller_->setCursorPosition(0);
    }
    if (scroller_->isHidden()) {
        scroller_->show();
        scroller_->raise();
    }
}

void FrmScreensaver::keyPressEvent(QKeyEvent* event) {
    if (key_types_character(*event)) do_keypress();
    QWidget::keyPressEvent(event);
}

void FrmScreensaver::do_keypress() { run_.activity_count = run_.activity_threshold + 1; }

void FrmScreensaver::closeEvent(QCloseEvent* event) {
    // The prompt and its message go first: their handlers must not hold the
    // frame loop, and the prompt hides the cursor as it closes.
    prompt_.close();
    if (Form_Unload()) {
        event->ignore();
    } else {
        event->accept();
    }
}

bool FrmScreensaver::Form_Unload() {
    audio_.audio_off();
    show_cursor();
    leave_saver_mode();
    screens_.uncover_other_screens();
    run_.saver_running = false;
    if (run_.loop_active) return true;
    clock_picture_.hide();
    // The wallpaper's pumps could deliver a second close request.
    if (held_.settings.save_as_wallpaper != 0 && !saving_wallpaper_) {
        saving_wallpaper_ = true;
        save_wallpaper(environment_, run_, *scroller_, *time_box_, show_state());
        saving_wallpaper_ = false;
    }
    unloaded_ = true;
    stats_.write();
    return false;
}

}  // namespace corvala
