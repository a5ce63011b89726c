// FrmScreensaver, the full-screen window of a show: its surfaces and boxes,
// its load, first activation and unload, the input handlers that feed the
// activity count, and the frame loop that runs the whole show inside the
// first activation.
#pragma once

#include <QWidget>
#include <cstdint>
#include <ctime>

#include "platform/core/random_source.h"
#include "platform/desktop/overlay_picture.h"
#include "saver/scene/audio_rotation.h"
#include "saver/scene/password_prompt_entry.h"
#include "saver/scene/show_screens.h"
#include "saver/settings/list_files.h"
#include "saver/settings/saver_environment.h"
#include "saver/settings/settings.h"
#include "saver/show/frame_stats.h"
#include "saver/show/scene_show.h"
#include "saver/show/show_run_state.h"
#include "saver/show/transition_pacing.h"

class QLineEdit;

namespace corvala {

class SceneView;

// What each show hands on to the next one in the same process.
struct LastingShow {
    SceneShow show;
    std::int32_t frame_counter = 0;
    platform::ClockSeededRandom random;
};

class FrmScreensaver : public QWidget {
    Q_OBJECT
  public:
    // Creates the window and runs its load; the show goes on from where an
    // earlier window left `lasting`.
    FrmScreensaver(HeldSettings& held, UserLists& lists, const SaverEnvironment& environment,
                   ShowRunState& run, LastingShow& lasting);
    ~FrmScreensaver() override;

    // Shows the window full screen; its first activation runs the show.
    void start();
    bool is_unloaded() const { return unloaded_; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    SceneShow& show_state() { return lasting_.show; }
    void Form_Load();
    void Form_Activate();
    // Gives true when the unload is refused.
    bool Form_Unload();
    void do_keypress();
    void set_mouseposition(double x, double y);

    // The window over the whole root, the clock on the primary monitor.
    void cover_screen();
    // The scene on the screen's layout as it is now.
    void size_scene();
    void follow_screen_changes();

    void main_loop();
    // Moves and draws one frame; gives the drawing's wall time in ms.
    double draw_frame();
    void repaint_when_asked();
    void handle_time();
    void show_clock();
    void handle_scroller();
    void transition_pause(std::int32_t ms);

    HeldSettings& held_;
    UserLists& lists_;
    const SaverEnvironment& environment_;
    ShowRunState& run_;
    LastingShow& lasting_;
    SceneView* ascreen_ = nullptr;
    QLineEdit* scroller_ = nullptr;
    QLineEdit* time_box_ = nullptr;
    platform::OverlayPicture clock_picture_;
    std::int32_t saver_activated_ = 0;
    std::int32_t frame_delay_ = 0;
    std::int32_t frame_start_ = 0;
    bool unloaded_ = false;
    bool saving_wallpaper_ = false;
    // A new layout of the screens waits for the screen to read the image.
    bool layout_owed_ = false;
    // Read once from the settings, which do not change during a show.
    bool clock_on_ = false;
    std::time_t clock_second_ = 0;
    FrameStats stats_;
    TransitionPacing transition_pacing_;
    SceneAudio audio_;
    PasswordPrompt prompt_;
    ShowScreens screens_;
};

}  // namespace corvala
