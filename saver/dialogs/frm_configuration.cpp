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
#include "saver/settings/shared_state.h"
#include "saver/startup/os_wrappers.h"
#include "saver/startup/settings.h"

namespace corvala {

FrmConfiguration::FrmConfiguration(std::function<void()> unload)
    : NoCancelDialog(nullptr, dialog_window_flags),
      unload_(std::move(unload)),
      Image1(new QLabel(this)),
      Command3(new QPushButton(tr("&Tarnix Products"), this)),
      Command2(new QPushButton(tr("&About"), this)),
      Command7(new QPushButton(tr("&Options"), this)),
      Command6(new QPushButton(tr("&Preview"), this)),
      Command4(new QPushButton(tr("&Exit"), this)) {
    setObjectName("frm_configuration");
    setFont(dialog_font());
    Image1->setObjectName("Image1");
    Command3->setObjectName("Command3");
    Command2->setObjectName("Command2");
    Command7->setObjectName("Command7");
    Command6->setObjectName("Command6");
    Command4->setObjectName("Command4");

    const platform::TwipsScale scale = form_scale();
    platform::set_client_size(*this, 7500, 5625, scale);
    platform::place_controls(
        {
            {Image1, {0, 0, 7500, 5625}},
            {Command3,
             {2610, 240, 2250, 300},
             " Click here to learn about other Tarnix Software products "},
            {Command2,
             {5070, 240, 2250, 300},
             " Click here to learn more about this screen saver "},
            {Command7,
             {1110, 4620, 1680, 300},
             " Click here to change the settings for this screen saver "},
            {Command6, {2910, 4620, 1680, 300}, " Click here to preview the screen saver! "},
            {Command4, {4710, 4620, 1680, 300}, " Click here to exit "},
        },
        scale);
    platform::set_tab_order({Command3, Command2, Command7, Command6, Command4});
    without_default({Command3, Command2, Command7, Command6, Command4});

    Image1->setPixmap(QPixmap(QString::fromLatin1(pictures::title_path)));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->lower();
    QPalette black_background = palette();
    black_background.setColor(QPalette::Window, Qt::black);
    setPalette(black_background);
    setAutoFillBackground(true);
    setWindowIcon(icon_from(pictures::saver_icon));

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { close(); });

    Form_Load();
}

void FrmConfiguration::show_window() {
    Command3->setFocus();
    show();
}

void FrmConfiguration::Form_Load() {
    center_form(*this);
    setWindowTitle(QString::fromUtf8(configuration_title.data(),
                                     static_cast<qsizetype>(configuration_title.size())));
    load_settings();
}

void FrmConfiguration::Command3_Click() {
    shell_result = platform::shell_start_program(shared().settings.install_path +
                                                 std::string(build::catalogue_program));
    if (!platform::shell_succeeded(shell_result)) {
        platform::message_box(this, {"Error!",
                                     "Error Launching Tarnix_Products.exe!\r\r"
                                     "Please make sure you have this program installed properly!",
                                     platform::MessageIcon::None, platform::MessageButtons::Ok});
    }
}

void FrmConfiguration::Command6_Click() { run_show_for_configuration_preview(); }

void FrmConfiguration::Command7_Click() {
    FrmOptions options(this);
    options.exec();
}

void FrmConfiguration::Command2_Click() {
    FrmAbout about(this);
    about.exec();
}

void FrmConfiguration::closeEvent(QCloseEvent* event) {
    event->accept();
    unload_();
}

}  // namespace corvala
