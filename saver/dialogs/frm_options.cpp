// The options dialog's table, its load and its save. A slider changes
// nothing until the dialog closes.
#include "saver/dialogs/frm_options.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "common/number_text.h"
#include "platform/core/clock.h"
#include "saver/dialogs/frm_audio.h"
#include "saver/dialogs/frm_captions.h"
#include "saver/dialogs/frm_newpassword.h"
#include "saver/dialogs/graphical_button.h"
#include "saver/dialogs/option_slider.h"
#include "saver/settings/shared_state.h"
#include "saver/startup/settings.h"
#include "saver/startup/write_failure.h"

namespace corvala {
namespace {

constexpr int kFrameLeft = 90;
constexpr int kFrameWidth = 2835;
constexpr int kFrameHeight = 645;
constexpr int kSliderLeft = 840;
constexpr int kSliderWidth = 1230;
constexpr int kSliderHeight = 255;
constexpr int kLabelHeight = 195;
constexpr int kLabelGap = 45;
constexpr int kLeftLabelLeft = 45;
constexpr int kRightLabelWidth = 705;

// A check box shows a stored text as checked only when it reads as 1, the
// way the show reads it.
bool is_on(std::string_view text) { return round_half_even(leading_number(text)) == 1; }

std::int32_t shown_value(std::int32_t& setting, std::int32_t replacement) {
    if (setting == 0) setting = replacement;
    return setting;
}

}  // namespace

FrmOptions::FrmOptions(QWidget* owner) : NoCancelDialog(owner, dialog_window_flags) {
    setObjectName("frm_options");
    setFont(dialog_font());
    setWindowTitle(tr("Screen Saver Options"));
    setWindowIcon(icon_from(pictures::saver_icon));
    platform::set_client_size(*this, 4800, 4155, form_scale());

    HScroll1 = add_slider("Frame1", "HScroll1", tr("How Long To Display Each Scene"), 60, 270, 20,
                          tr("Shorter"), tr("Longer"));
    HScroll4 = add_slider("Frame2", "HScroll4", tr("Frequency Of Snow"), 720, 270, 20, tr("Less"),
                          tr("More"));
    HScroll3 = add_slider("Frame3", "HScroll3", tr("Frequency Of Captions"), 1380, 240, 20,
                          tr("More"), tr("Less"));
    HScroll2 = add_slider("Frame4", "HScroll2", tr("Frequency Of Audio Files"), 2040, 270, 60,
                          tr("More"), tr("Less"));
    HScroll5 = add_slider("Frame5", "HScroll5", tr("Animation Frame Rate"), 2700, 270, 40,
                          tr("Faster"), tr("Slower"));

    Check2 = add_check("Check2", tr("Display &Time"));
    Check3 = add_check("Check3", tr("&Display Captions"));
    Check1 = add_check("Check1", tr("Play &Audio"));
    Check4 = add_check("Check4", tr("Save As &Wallpaper"));

    Command8 = add_button("Command8", pictures::audio_icon, tr("&Edit Audio Files"));
    Command7 = add_button("Command7", pictures::captions_icon, tr("Edit &Captions"));
    Command2 = add_button("Command2", pictures::password_icon, tr("&Password"));
    Command1 = add_button("Command1", pictures::ok_icon, tr("&Ok"));

    platform::place_controls(
        {
            {Check2,
             {90, 3510, 1215, 255},
             " Place a check here to display the time of day during the screen saver "},
            {Check3,
             {1440, 3510, 1485, 255},
             " Place a check here to display any captions that are available during the screen "
             "saver "},
            {Check1,
             {90, 3780, 1095, 255},
             " Place a check here to turn on any audio available during the screen saver "},
            {Check4,
             {1230, 3780, 1695, 255},
             " Place a check here to save a screen copy of the screen saver as wall paper when the "
             "screen saver exits "},
            {Command8,
             {3060, 150, 1635, 800},
             " Click here to edit the list of audio files that will play during the screen saver "},
            {Command7,
             {3060, 1110, 1635, 800},
             " Click here to edit the list of captions that will be displayed during the screen "
             "saver "},
            {Command2,
             {3060, 2040, 1635, 800},
             " Click here to change the password for this screen saver "},
            {Command1, {3060, 3240, 1635, 800}, " Click here to exit this menu "},
        },
        form_scale());
    platform::set_tab_order({HScroll1, HScroll4, HScroll3, HScroll2, HScroll5, Check2, Check3,
                             Check1, Check4, Command8, Command7, Command2, Command1});

    connect(Command8, &QAbstractButton::clicked, this, [this] { show_audio_editor(this); });
    connect(Command7, &QAbstractButton::clicked, this, [this] {
        FrmCaptions editor(this);
        editor.exec();
    });
    connect(Command2, &QAbstractButton::clicked, this, [this] {
        FrmNewPassword dialog(this);
        dialog.exec();
    });
    connect(Command1, &QAbstractButton::clicked, this, [this] { accept(); });

    Form_Load();
    HScroll1->setFocus();
}

QScrollBar* FrmOptions::add_slider(const char* frame_name, const char* slider_name,
                                   const QString& caption, int top, int slider_top, int maximum,
                                   const QString& left_text, const QString& right_text) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(frame_name);
    auto* slider = new OptionSlider(frame);
    slider->setObjectName(slider_name);
    slider->setRange(1, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    auto* left = new QLabel(left_text, frame);
    left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* right = new QLabel(right_text, frame);
    right->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const int label_top = slider_top + (kSliderHeight - kLabelHeight) / 2;
    platform::place_controls(
        {
            {frame, {kFrameLeft, top, kFrameWidth, kFrameHeight}},
            {slider, {kSliderLeft, slider_top, kSliderWidth, kSliderHeight}},
            {left,
             {kLeftLabelLeft, label_top, kSliderLeft - kLabelGap - kLeftLabelLeft, kLabelHeight}},
            {right,
             {kSliderLeft + kSliderWidth + kLabelGap, label_top, kRightLabelWidth, kLabelHeight}},
        },
        form_scale());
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
    display_settings();
}

void FrmOptions::display_settings() {
    Settings& s = shared().settings;
    HScroll1->setValue(shown_value(s.cycle_speed_value, 1));
    HScroll2->setValue(shown_value(s.audio_seconds, 1));
    HScroll3->setValue(shown_value(s.scroller_delay, 1));
    HScroll4->setValue(shown_value(s.object_frequency, 1));
    HScroll5->setValue(static_cast<int>(round_half_even(shown_value(s.frame_rate, 20) / 5.0)));
    Check1->setChecked(is_on(s.audio_on));
    Check2->setChecked(is_on(s.show_time));
    Check3->setChecked(s.scroller_active == 1);
    Check4->setChecked(s.save_as_wallpaper == 1);
}

void FrmOptions::update_settings() {
    Settings& s = shared().settings;
    s.show_time = Check2->isChecked() ? "1" : "0";
    s.audio_on = Check1->isChecked() ? "1" : "0";
    s.scroller_active = Check3->isChecked() ? 1 : 0;
    s.save_as_wallpaper = Check4->isChecked() ? 1 : 0;
    s.cycle_speed_value = HScroll1->value();
    s.audio_seconds = HScroll2->value();
    s.scroller_delay = HScroll3->value();
    s.object_frequency = HScroll4->value();
    s.frame_rate = HScroll5->value() * 5;
    // Every way out saves, so a failure is told once and the dialog still closes.
    if (const auto result = save_settings(); !result.ok()) show_write_failure(this, result);
}

void FrmOptions::done(int result) {
    if (!saved_) {
        saved_ = true;
        update_settings();
    }
    NoCancelDialog::done(result);
}

}  // namespace corvala
