// The options dialog's table, its load and its save. A slider changes
// nothing until the dialog closes.
#include "saver/dialogs/frm_options.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "platform/core/clock.h"
#include "saver/dialog_logic/option_bindings.h"
#include "saver/dialogs/frm_audio.h"
#include "saver/dialogs/frm_captions.h"
#include "saver/dialogs/frm_newpassword.h"
#include "saver/dialogs/graphical_button.h"
#include "saver/dialogs/option_slider.h"
#include "saver/settings/settings.h"
#include "saver/startup/write_failure.h"

namespace corvala {
namespace {

// The layout constants below, in form units, place each slider group. The left label spans 45 to
// 795, leaving 45 before the slider at 840. The right label starts at 840 + 1230 + 45 = 2115 and,
// being 705 wide, ends at 2820, inside the 2835-wide frame.
constexpr int frame_left = 90;
constexpr int frame_width = 2835;
constexpr int frame_height = 645;
constexpr int slider_left = 840;
constexpr int slider_width = 1230;
constexpr int slider_height = 255;
constexpr int label_height = 195;
constexpr int label_gap = 45;
constexpr int left_label_left = 45;
constexpr int right_label_width = 705;

// The lookup is by object name, so each binding's control name has to match a name given in
// make_controls; findChild returns null for a name it does not find.
template <typename Control>
Control* control(const QWidget& dialog, std::string_view name) {
    return dialog.findChild<Control*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

FrmOptions::FrmOptions(HeldSettings& held, UserLists& lists, SaverEnvironment& environment,
                       QWidget* owner)
    : NoCancelDialog(owner, dialog_window_flags),
      held_(held),
      lists_(lists),
      environment_(environment) {
    setObjectName("frm_options");
    setFont(dialog_font());
    setWindowTitle(tr("Screen Saver Options"));
    setWindowIcon(icon_from(pictures::saver_icon));
    // The client size is set before the controls are made, because add_slider places each group
    // right away with the same scale.
    platform::set_client_size(*this, 4800, 4155, form_scale(environment_));
    make_controls();
    lay_out_controls();
    connect_controls();
    Form_Load();
    // Form_Load has already filled every control from the held settings, so focus starts on the
    // first slider with its stored value.
    scene_time_slider_->setFocus();
}

void FrmOptions::make_controls() {
    // The frames start at tops 60, 720, 1380, 2040 and 2700, 660 apart, so the 645-high frames
    // leave a gap of 15 between them. The third and fourth arguments are the frame top and the
    // slider top inside its frame.
    scene_time_slider_ = add_slider("Frame1", "HScroll1", tr("How Long To Display Each Scene"), 60,
                                    270, tr("Shorter"), tr("Longer"));
    snow_slider_ =
        add_slider("Frame2", "HScroll4", tr("Frequency Of Snow"), 720, 270, tr("Less"), tr("More"));
    caption_slider_ = add_slider("Frame3", "HScroll3", tr("Frequency Of Captions"), 1380, 240,
                                 tr("More"), tr("Less"));
    audio_slider_ = add_slider("Frame4", "HScroll2", tr("Frequency Of Audio Files"), 2040, 270,
                               tr("More"), tr("Less"));
    frame_rate_slider_ = add_slider("Frame5", "HScroll5", tr("Animation Frame Rate"), 2700, 270,
                                    tr("Faster"), tr("Slower"));

    show_time_check_ = add_check("Check2", tr("Display &Time"));
    captions_check_ = add_check("Check3", tr("&Display Captions"));
    audio_check_ = add_check("Check1", tr("Play &Audio"));
    wallpaper_check_ = add_check("Check4", tr("Save As &Wallpaper"));

    // Each control gets an object name that the binding tables use to find it, so renaming one
    // here breaks display_settings and update_settings for that control.
    edit_audio_button_ = add_button("Command8", pictures::audio_icon, tr("&Edit Audio Files"));
    edit_captions_button_ = add_button("Command7", pictures::captions_icon, tr("Edit &Captions"));
    password_button_ = add_button("Command2", pictures::password_icon, tr("&Password"));
    ok_button_ = add_button("Command1", pictures::ok_icon, tr("&Ok"));
}

void FrmOptions::lay_out_controls() {
    platform::place_controls(
        {
            {show_time_check_,
             {90, 3510, 1215, 255},
             " Place a check here to display the time of day during the screen saver "},
            {captions_check_,
             {1440, 3510, 1485, 255},
             " Place a check here to display any captions that are available during the screen "
             "saver "},
            {audio_check_,
             {90, 3780, 1095, 255},
             " Place a check here to turn on any audio available during the screen saver "},
            {wallpaper_check_,
             {1230, 3780, 1695, 255},
             " Place a check here to save a screen copy of the screen saver as wall paper when the "
             "screen saver exits "},
            {edit_audio_button_,
             {3060, 150, 1635, 800},
             " Click here to edit the list of audio files that will play during the screen saver "},
            {edit_captions_button_,
             {3060, 1110, 1635, 800},
             " Click here to edit the list of captions that will be displayed during the screen "
             "saver "},
            {password_button_,
             {3060, 2040, 1635, 800},
             " Click here to change the password for this screen saver "},
            {ok_button_, {3060, 3240, 1635, 800}, " Click here to exit this menu "},
        },
        form_scale(environment_));
    // Tab order runs down the sliders, across the check boxes, then down the button column.
    platform::set_tab_order({scene_time_slider_, snow_slider_, caption_slider_, audio_slider_,
                             frame_rate_slider_, show_time_check_, captions_check_, audio_check_,
                             wallpaper_check_, edit_audio_button_, edit_captions_button_,
                             password_button_, ok_button_});
}

void FrmOptions::connect_controls() {
    // The audio editor and the two dialogs below open modally over this one and work on the same
    // lists, environment and held settings.
    connect(edit_audio_button_, &QAbstractButton::clicked, this,
            [this] { show_audio_editor(lists_, environment_, this); });
    connect(edit_captions_button_, &QAbstractButton::clicked, this, [this] {
        FrmCaptions editor(lists_, environment_, this);
        editor.exec();
    });
    connect(password_button_, &QAbstractButton::clicked, this, [this] {
        FrmNewPassword dialog(held_, environment_, this);
        dialog.exec();
    });
    // accept() goes through done(), which is where the settings are saved.
    connect(ok_button_, &QAbstractButton::clicked, this, [this] { accept(); });
}

QScrollBar* FrmOptions::add_slider(const char* frame_name, const char* slider_name,
                                   const QString& caption, int top, int slider_top,
                                   const QString& left_text, const QString& right_text) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(frame_name);
    auto* slider = new OptionSlider(frame);
    slider->setObjectName(slider_name);
    // The range runs from 1 to the maximum the binding gives for this slider's name, and the step
    // sizes of 1 mean each arrow, key or page click moves one position.
    slider->setRange(1, slider_binding(slider_name).maximum);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    auto* left = new QLabel(left_text, frame);
    left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* right = new QLabel(right_text, frame);
    right->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Labels are centred on the slider: with slider_top 270, label_top = 270 + (255 - 195) / 2 =
    // 300.
    const int label_top = slider_top + (slider_height - label_height) / 2;
    // The frame's rectangle is in dialog coordinates; the slider and labels are children of the
    // frame, so their rectangles are measured from the frame's corner.
    platform::place_controls(
        {
            {frame, {frame_left, top, frame_width, frame_height}},
            {slider, {slider_left, slider_top, slider_width, slider_height}},
            {left,
             {left_label_left, label_top, slider_left - label_gap - left_label_left, label_height}},
            {right,
             {slider_left + slider_width + label_gap, label_top, right_label_width, label_height}},
        },
        form_scale(environment_));
    return slider;
}

QCheckBox* FrmOptions::add_check(const char* name, const QString& caption) {
    auto* check = new QCheckBox(caption, this);
    check->setObjectName(name);
    // The gap between box and caption of the Windows control, so the captions
    // fit the widths the layout gives them.
    check->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
    return check;
}

GraphicalButton* FrmOptions::add_button(const char* name, const pictures::IconPaths& icon,
                                        const QString& caption) {
    auto* button = new GraphicalButton(icon_from(icon), caption, this);
    button->setObjectName(name);
    return button;
}

void FrmOptions::Form_Load() {
    platform::pump_events();
    platform::pump_events();
    // The controls are loaded from the settings only after the two event pumps.
    display_settings();
}

// The binding tables, not the named members, drive loading: each entry finds its control by name
// and takes its value from the settings.
void FrmOptions::display_settings() {
    Settings& s = held_.settings;
    for (const SliderBinding& binding : option_sliders)
        control<QScrollBar>(*this, binding.control)->setValue(slider_position(s, binding));
    for (const CheckBinding& binding : option_checks)
        control<QCheckBox>(*this, binding.control)->setChecked(is_checked(s, binding));
}

// All check boxes and then all sliders are written into the held settings before save_settings
// writes them out in one call.
void FrmOptions::update_settings() {
    Settings& s = held_.settings;
    for (const CheckBinding& binding : option_checks)
        set_from_check(s, binding, control<QCheckBox>(*this, binding.control)->isChecked());
    for (const SliderBinding& binding : option_sliders)
        set_from_slider(s, binding, control<QScrollBar>(*this, binding.control)->value());
    // Every way out saves, so a failure is told once and the dialog still closes.
    if (const auto result = save_settings(held_); !result.ok()) show_write_failure(this, result);
}

// done() is reached by Ok, by reject and by closing the window, so all of them save; saved_ stops
// a second call from saving again.
void FrmOptions::done(int result) {
    if (!saved_) {
        saved_ = true;
        update_settings();
    }
    // The base done() runs after the save, whether the save succeeded or not, so the dialog always
    // closes.
    NoCancelDialog::done(result);
}

}  // namespace corvala
