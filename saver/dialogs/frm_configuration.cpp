// The configuration window's table, load and button handlers.
#include "saver/dialogs/frm_configuration.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

#include "corvala_build_settings.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/shell.h"
#include "saver/dialogs/frm_about.h"
#include "saver/dialogs/frm_options.h"
#include "saver/scene/scene_entry.h"
#include "saver/settings/product_names.h"
#include "saver/startup/load_settings.h"
#include "saver/startup/os_wrappers.h"

namespace corvala {

// A null owner makes this a top-level window. The unload callback is moved in and stored, and
// Form_Load at the end of the constructor loads the settings before the window is first shown.
FrmConfiguration::FrmConfiguration(HeldSettings& held, UserLists& lists,
                                   SaverEnvironment& environment, SceneShows& shows,
                                   std::function<void()> unload)
    : NoCancelDialog(nullptr, dialog_window_flags),
      held_(held),
      lists_(lists),
      environment_(environment),
      shows_(shows),
      unload_(std::move(unload)),
      title_picture_(new QLabel(this)),
      products_button_(new QPushButton(tr("&Tarnix Products"), this)),
      about_button_(new QPushButton(tr("&About"), this)),
      options_button_(new QPushButton(tr("&Options"), this)),
      preview_button_(new QPushButton(tr("&Preview"), this)),
      exit_button_(new QPushButton(tr("&Exit"), this)) {
    name_controls();
    lay_out_controls();
    style_controls();
    connect_controls();
    Form_Load();
}

void FrmConfiguration::name_controls() {
    setObjectName("frm_configuration");
    setFont(dialog_font());
    title_picture_->setObjectName("Image1");
    products_button_->setObjectName("Command3");
    about_button_->setObjectName("Command2");
    options_button_->setObjectName("Command7");
    preview_button_->setObjectName("Command6");
    exit_button_->setObjectName("Command4");
}

void FrmConfiguration::lay_out_controls() {
    const platform::TwipsScale scale = form_scale(environment_);
    // The client area is 7500 by 5625, the same size as the title picture's rectangle, so the
    // picture covers the whole window behind the buttons.
    platform::set_client_size(*this, 7500, 5625, scale);
    platform::place_controls(
        {
            {title_picture_, {0, 0, 7500, 5625}},
            {products_button_,
             {2610, 240, 2250, 300},
             " Click here to learn about other Tarnix Software products "},
            {about_button_,
             {5070, 240, 2250, 300},
             " Click here to learn more about this screen saver "},
            {options_button_,
             {1110, 4620, 1680, 300},
             " Click here to change the settings for this screen saver "},
            {preview_button_, {2910, 4620, 1680, 300}, " Click here to preview the screen saver! "},
            {exit_button_, {4710, 4620, 1680, 300}, " Click here to exit "},
        },
        scale);
    platform::set_tab_order(
        {products_button_, about_button_, options_button_, preview_button_, exit_button_});
    without_default(
        {products_button_, about_button_, options_button_, preview_button_, exit_button_});
}

// The title picture fills the window, under the buttons, on black.
void FrmConfiguration::style_controls() {
    title_picture_->setPixmap(QPixmap(QString::fromLatin1(pictures::title_path)));
    title_picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // lower() puts the picture at the bottom of the sibling stack, so the buttons always paint
    // over it whatever order the widgets were created in.
    title_picture_->lower();
    QPalette black_background = palette();
    black_background.setColor(QPalette::Window, Qt::black);
    setPalette(black_background);
    // Without autoFillBackground the Window colour set in the palette is not painted, and any area
    // the picture leaves uncovered would not be black.
    setAutoFillBackground(true);
    setWindowIcon(icon_from(pictures::saver_icon));
}

void FrmConfiguration::connect_controls() {
    connect(products_button_, &QPushButton::clicked, this, [this] { on_products_button_click(); });
    connect(about_button_, &QPushButton::clicked, this, [this] { on_about_button_click(); });
    connect(options_button_, &QPushButton::clicked, this, [this] { on_options_button_click(); });
    connect(preview_button_, &QPushButton::clicked, this, [this] { on_preview_button_click(); });
    // Exit calls close() rather than accept(), so it passes through closeEvent and runs unload_
    // just like closing from the title bar.
    connect(exit_button_, &QPushButton::clicked, this, [this] { close(); });
}

// Focus is set before show(), so the window opens with the products button already focused.
void FrmConfiguration::show_window() {
    products_button_->setFocus();
    show();
}

void FrmConfiguration::Form_Load() {
    center_form(*this);
    // The title is decoded as UTF-8 with an explicit length, so configuration_title needs no
    // terminating null.
    setWindowTitle(QString::fromUtf8(configuration_title.data(),
                                     static_cast<qsizetype>(configuration_title.size())));
    // The held settings are loaded here, before the options dialog can read or change them.
    load_settings(held_, environment_);
}

void FrmConfiguration::on_products_button_click() {
    // The program path is install_path and the program name joined with no separator added, so
    // install_path has to end with one for the path to resolve.
    shell_result_ = platform::shell_start_program(held_.settings.install_path +
                                                  std::string(build::catalogue_program));
    // The result is kept in shell_result_; only a result shell_succeeded rejects produces the
    // message, and nothing further is tried.
    if (!platform::shell_succeeded(shell_result_)) {
        platform::message_box(this, {"Error!",
                                     "Error Launching Tarnix_Products.exe!\r\r"
                                     "Please make sure you have this program installed properly!",
                                     platform::MessageIcon::None, platform::MessageButtons::Ok});
    }
}

void FrmConfiguration::on_preview_button_click() { shows_.run_show_for_configuration_preview(); }

void FrmConfiguration::on_options_button_click() {
    // The dialog lives on the stack and exec() blocks until it closes, so it is destroyed on
    // return and its done() has already saved the settings.
    FrmOptions options(held_, lists_, environment_, this);
    options.exec();
}

void FrmConfiguration::on_about_button_click() {
    FrmAbout about(environment_, this);
    about.exec();
}

void FrmConfiguration::closeEvent(QCloseEvent* event) {
    // The close is always accepted; unload_ runs afterwards and, as the header says, ends the
    // process, so nothing after it in the close path can be relied on.
    event->accept();
    unload_();
}

}  // namespace corvala
