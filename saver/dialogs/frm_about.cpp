// The about box's table and handlers.
#include "saver/dialogs/frm_about.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "corvala_build_settings.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/shell.h"
#include "saver/dialog_logic/about_texts.h"
#include "saver/dialogs/graphical_button.h"
#include "saver/dialogs/system_info.h"
#include "saver/settings/shared_state.h"

namespace corvala {
namespace {

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFrame* line(QWidget* parent, const QColor& colour) {
    auto* frame = new QFrame(parent);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

}  // namespace

FrmAbout::FrmAbout(QWidget* owner)
    : QDialog(owner, dialog_window_flags),
      lblTitle(new QLabel(this)),
      lblVersion(new QLabel(this)),
      Command1(new GraphicalButton(
          icon_from(pictures::website_icon),
          tr("&Click here to visit the Tarnix Software website on the internet."), this)),
      cmdOK(new QPushButton(tr("&OK"), this)),
      cmdSysInfo(new QPushButton(tr("&System Info..."), this)) {
    setObjectName("frm_About");
    setFont(dialog_font());
    lblTitle->setObjectName("lblTitle");
    lblVersion->setObjectName("lblVersion");
    Command1->setObjectName("Command1");
    cmdOK->setObjectName("cmdOK");
    cmdSysInfo->setObjectName("cmdSysInfo");

    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    auto* Image1 = new QLabel(Frame1);
    Image1->setObjectName("Image1");
    Image1->setFrameShape(QFrame::Box);
    Image1->setLineWidth(1);
    Image1->setPixmap(QPixmap(QString::fromLatin1(pictures::preview_path)));
    auto* contact = new QLabel(text_of(about_texts::contact_details), Frame1);
    contact->setObjectName("lblContact");
    contact->setWordWrap(true);
    auto* grey_line = line(this, QColor(128, 128, 128));
    auto* white_line = line(this, Qt::white);
    auto* lblDisclaimer = new QLabel(text_of(about_texts::disclaimer), this);
    lblDisclaimer->setObjectName("lblDisclaimer");
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setStyleSheet("color: black;");

    lblTitle->setFont(dialog_font(true, 13.5));
    lblTitle->setStyleSheet("color: black;");
    lblTitle->setAlignment(Qt::AlignCenter);
    lblVersion->setFont(dialog_font(true, 18));
    lblVersion->setAlignment(Qt::AlignCenter);
    Command1->setToolTip(
        "Visit The Tarnix Software Website For The Latest Screen Savers And Multimedia Tools!");

    const platform::TwipsScale scale = form_scale();
    const int pixel_y = static_cast<int>(scale.y);
    platform::set_client_size(*this, 6390, 4740, scale);
    platform::place_controls(
        {
            {lblTitle, {120, 120, 3600, 420}},
            {lblVersion, {120, 600, 3600, 480}},
            {Command1, {3840, 120, 2430, 1260}},
            {Frame1, {120, 1470, 6150, 1890}},
            {Image1, {120, 90, 2250 + 2 * pixel_y, 1680 + 2 * pixel_y}},
            {contact, {2580, 90, 3450, 1710}},
            {grey_line, {120, 3420, 6150, pixel_y}},
            {white_line, {120, 3420 + 15, 6150, 2 * pixel_y}},
            {lblDisclaimer, {120, 3570, 4500, 1080}},
            {cmdOK, {4800, 3600, 1470, 390}},
            {cmdSysInfo, {4800, 4140, 1470, 390}},
        },
        scale);
    platform::set_tab_order({Command1, cmdOK, cmdSysInfo});
    cmdOK->setDefault(true);

    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(this); });

    Form_Load();
    Command1->setFocus();
}

void FrmAbout::Form_Load() {
    setWindowTitle(tr("About ") + text_of(product_name));
    lblVersion->setText(tr("Version ") + text_of(build::version));
    lblTitle->setText(text_of(product_name));
}

void FrmAbout::Command1_Click() {
    shell_result = platform::shell_open_url(std::string(build::web_address));
    if (!platform::shell_succeeded(shell_result)) {
        platform::message_box(
            this, {"Error!",
                   "Error Launching Your Default Browser!\r\r"
                   "Please make sure you have a DEFAULT browser selected and try again.",
                   platform::MessageIcon::None, platform::MessageButtons::Ok});
    }
}

}  // namespace corvala
