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
#include "saver/settings/product_names.h"

namespace corvala {
namespace {

QString text_of(std::string_view text) {
    // Takes the length from the view, so the text needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A frame filled with one colour, drawn as a line. Its thickness comes from the height it is given
// when the controls are placed.
QFrame* line(QWidget* parent, const QColor& colour) {
    auto* frame = new QFrame(parent);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

}  // namespace

FrmAbout::FrmAbout(const SaverEnvironment& environment, QWidget* owner)
    : QDialog(owner, dialog_window_flags),
      title_label_(new QLabel(this)),
      version_label_(new QLabel(this)),
      website_button_(new GraphicalButton(
          icon_from(pictures::website_icon),
          tr("&Click here to visit the Tarnix Software website on the internet."), this)),
      ok_button_(new QPushButton(tr("&OK"), this)),
      system_info_button_(new QPushButton(tr("&System Info..."), this)) {
    // make_contact_and_disclaimer must run before lay_out_controls. The frame, picture, lines and
    // disclaimer pointers stay null until it has run.
    name_controls();
    make_contact_and_disclaimer();
    style_controls();
    lay_out_controls(form_scale(environment));
    connect_controls();
    // Titles and version text are filled in only after the controls are laid out and connected.
    Form_Load();
    // The website button gets the focus, not OK.
    website_button_->setFocus();
}

void FrmAbout::name_controls() {
    setObjectName("frm_About");
    setFont(dialog_font());
    title_label_->setObjectName("lblTitle");
    version_label_->setObjectName("lblVersion");
    website_button_->setObjectName("Command1");
    ok_button_->setObjectName("cmdOK");
    system_info_button_->setObjectName("cmdSysInfo");
}

void FrmAbout::make_contact_and_disclaimer() {
    contact_frame_ = new QFrame(this);
    contact_frame_->setObjectName("Frame1");
    contact_frame_->setFrameShape(QFrame::Box);
    contact_frame_->setFrameShadow(QFrame::Sunken);
    preview_picture_ = new QLabel(contact_frame_);
    preview_picture_->setObjectName("Image1");
    preview_picture_->setFrameShape(QFrame::Box);
    preview_picture_->setLineWidth(1);
    // The picture path is read as Latin-1 text.
    preview_picture_->setPixmap(QPixmap(QString::fromLatin1(pictures::preview_path)));
    contact_label_ = new QLabel(text_of(about_texts::contact_details), contact_frame_);
    contact_label_->setObjectName("lblContact");
    contact_label_->setWordWrap(true);
    // A grey line with a white line just under it, placed one below the other in the layout.
    grey_line_ = line(this, QColor(128, 128, 128));
    white_line_ = line(this, Qt::white);
    disclaimer_label_ = new QLabel(text_of(about_texts::disclaimer), this);
    disclaimer_label_->setObjectName("lblDisclaimer");
    disclaimer_label_->setWordWrap(true);
    // The style sheet fixes the disclaimer's text at black, whatever the palette says.
    disclaimer_label_->setStyleSheet("color: black;");
}

void FrmAbout::style_controls() {
    // Title 13.5 pt bold, version 18 pt bold; the rest keep the dialog font set in name_controls.
    title_label_->setFont(dialog_font(true, 13.5));
    title_label_->setStyleSheet("color: black;");
    title_label_->setAlignment(Qt::AlignCenter);
    version_label_->setFont(dialog_font(true, 18));
    version_label_->setAlignment(Qt::AlignCenter);
    website_button_->setToolTip(
        "Visit The Tarnix Software Website For The Latest Screen Savers And Multimedia Tools!");
}

void FrmAbout::lay_out_controls(const platform::TwipsScale& scale) {
    const int pixel_y = static_cast<int>(scale.y);
    // Rectangles are left, top, width, height in twips. The picture and the contact text are
    // placed inside the frame, their parent.
    platform::set_client_size(*this, 6390, 4740, scale);
    platform::place_controls(
        {
            {title_label_, {120, 120, 3600, 420}},
            {version_label_, {120, 600, 3600, 480}},
            {website_button_, {3840, 120, 2430, 1260}},
            {contact_frame_, {120, 1470, 6150, 1890}},
            {preview_picture_, {120, 90, 2250 + 2 * pixel_y, 1680 + 2 * pixel_y}},
            {contact_label_, {2580, 90, 3450, 1710}},
            {grey_line_, {120, 3420, 6150, pixel_y}},
            {white_line_, {120, 3420 + 15, 6150, 2 * pixel_y}},
            {disclaimer_label_, {120, 3570, 4500, 1080}},
            {ok_button_, {4800, 3600, 1470, 390}},
            {system_info_button_, {4800, 4140, 1470, 390}},
        },
        scale);
    // Tab moves only among the three buttons.
    platform::set_tab_order({website_button_, ok_button_, system_info_button_});
    // OK is the default button, so Enter presses it unless another auto-default push button has
    // the focus.
    ok_button_->setDefault(true);
}

void FrmAbout::connect_controls() {
    connect(website_button_, &QAbstractButton::clicked, this,
            [this] { on_website_button_click(); });
    connect(ok_button_, &QPushButton::clicked, this, [this] { accept(); });
    // The dialog is passed as the system information tool's owner.
    connect(system_info_button_, &QPushButton::clicked, this, [this] { start_sys_info(this); });
}

void FrmAbout::Form_Load() {
    setWindowTitle(tr("About ") + text_of(product_name));
    version_label_->setText(tr("Version ") + text_of(build::version));
    title_label_->setText(text_of(product_name));
}

void FrmAbout::on_website_button_click() {
    // The result is kept in the member. The message appears only when shell_succeeded rejects it.
    shell_result_ = platform::shell_open_url(std::string(build::web_address));
    if (!platform::shell_succeeded(shell_result_)) {
        // In this message text, "\r\r" is what separates the two sentences.
        platform::message_box(
            this, {"Error!",
                   "Error Launching Your Default Browser!\r\r"
                   "Please make sure you have a DEFAULT browser selected and try again.",
                   platform::MessageIcon::None, platform::MessageButtons::Ok});
    }
}

}  // namespace corvala
