// The catalogue window. Its texts come first, then the controls with their
// twips table, then the handlers. update_display pumps events while it
// searches, so a click can run inside a search: the window is never deleted
// while it is open, and nothing here keeps an iterator across a pump.
#include "catalogue/window/frm_tarnixproducts.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "catalogue/products/description_text.h"
#include "catalogue/products/web_address.h"
#include "catalogue/window/wrapping_button.h"
#include "pictures/picture_names.h"
#include "platform/core/clock.h"
#include "platform/desktop/form_font.h"
#include "platform/desktop/form_layout.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/shell.h"
#include "tarnix_build_settings.h"

namespace tarnix {
namespace {

namespace platform = corvala::platform;

// Client size in twips, turned into pixels with the screen's twips scale.
constexpr const char* window_caption = "Tarnix Software Product Information - Visit Us On The Web!";
constexpr int client_width = 6765;
constexpr int client_height = 5475;

constexpr const char* name_label_text = "Program Name:";
constexpr const char* description_label_text = "Program Description:";
constexpr const char* internet_note_text = "Please make sure you are connected to the internet!";
constexpr const char* home_page_label_text = "Internet Website For This Program:";
constexpr const char* download_label_text = "Download Link For This Program:";
constexpr const char* exit_button_text = "&Exit";
constexpr const char* maker_home_button_text =
    "&Launch Your Browser To Our Home Page On The Internet!";
constexpr const char* home_page_button_text =
    "&Launch Your Browser To The Home Page Of The Selected Program";
constexpr const char* download_button_text =
    "&Launch Your Browser To The Download Link Of The Selected  Program";
constexpr const char* go_button_text = "&Go!";
constexpr std::string_view home_page_go_tip =
    " Click here to launch your browser to the home page of the selected program ";
constexpr std::string_view download_go_tip =
    " Click here to launch your browser to the download link for the selected program ";

const platform::MessageRequest file_error{"File I/O Error", "Error reading product data file."};
const platform::MessageRequest browser_error{
    "Error!",
    "Error Launching Your Default Browser!\r\r"
    "Please make sure you have a DEFAULT browser selected and try again."};

QFont form_font(bool bold) { return platform::ms_sans_serif(8.25, bold); }

// Plain text format, so a caption is shown as written and never taken as markup; the labels wrap
// within their boxes.
QLabel* make_label(const char* caption, bool bold, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(form_font(bold));
    return label;
}

// Returns the widget so naming fits inside the assignment that creates it.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QIcon window_icon() {
    QIcon icon;
    icon.addFile(QString::fromUtf8(corvala::pictures::catalogue_icon.large), QSize(32, 32));
    icon.addFile(QString::fromUtf8(corvala::pictures::catalogue_icon.small), QSize(16, 16));
    return icon;
}

std::string maker_home_page() { return std::string(build::home_page); }

}  // namespace

// The order matters: the handlers are connected before Form_Load, so the first row it selects
// fires itemSelectionChanged and fills the boxes through update_display; the focus is set before
// the load.
FrmTarnixproducts::FrmTarnixproducts(const std::string& program_folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(window_caption));
    setWindowIcon(window_icon());
    setFont(form_font(false));
    create_controls();
    lay_out_controls();
    connect_handlers();
    maker_home_button_->setFocus();
    Form_Load(program_folder);
}

// Controls are made in tab order; each carries its name so tests can find it.
void FrmTarnixproducts::create_controls() {
    maker_home_button_ =
        named(new WrappingButton(QString::fromUtf8(maker_home_button_text), this), "Command2");
    home_page_button_ =
        named(new WrappingButton(QString::fromUtf8(home_page_button_text), this), "Command3");
    download_button_ =
        named(new WrappingButton(QString::fromUtf8(download_button_text), this), "Command4");
    exit_button_ = named(new QPushButton(QString::fromUtf8(exit_button_text), this), "Command1");
    home_page_go_button_ =
        named(new QPushButton(QString::fromUtf8(go_button_text), this), "Command5");
    download_go_button_ =
        named(new QPushButton(QString::fromUtf8(go_button_text), this), "Command6");
    // Enter presses the button with the focus, as in a native dialog.
    for (QPushButton* button : {maker_home_button_, home_page_button_, download_button_,
                                exit_button_, home_page_go_button_, download_go_button_})
        button->setAutoDefault(true);
    // Single selection, so on_product_list_click sees at most one item.
    product_list_ = named(new QListWidget(this), "List1");
    product_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of the one font; measuring each name instead took
    // seconds when the names were long.
    product_list_->setUniformItemSizes(true);
    description_box_ = named(new QPlainTextEdit(this), "Text1");
    description_box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    description_box_->setTabChangesFocus(true);
    name_label_ = named(make_label(name_label_text, true, this), "Label1");
    description_label_ = named(make_label(description_label_text, true, this), "Label2");
    home_page_label_ = named(make_label(home_page_label_text, true, this), "Label5");
    download_label_ = named(make_label(download_label_text, true, this), "Label6");
    home_page_box_ = named(new QLineEdit(this), "Text2");
    home_page_box_->setReadOnly(true);
    download_box_ = named(new QLineEdit(this), "Text3");
    download_box_->setReadOnly(true);
    internet_note_ = named(make_label(internet_note_text, false, this), "Label3");
    internet_note_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void FrmTarnixproducts::lay_out_controls() {
    // Every rectangle below is in twips and converted with the same scale as the client size; the
    // two Go buttons also get the tip texts as a third entry.
    const platform::TwipsScale scale = platform::screen_twips_scale();
    platform::set_client_size(*this, client_width, client_height, scale);
    platform::place_controls({{name_label_, {60, 90, 1755, 225}},
                              {internet_note_, {1710, 90, 3795, 225}},
                              {product_list_, {90, 300, 3645, 2790}},
                              {maker_home_button_, {3810, 300, 2900, 735}},
                              {home_page_button_, {3810, 1050, 2900, 735}},
                              {download_button_, {3810, 1800, 2900, 735}},
                              {exit_button_, {3810, 2550, 2895, 555}},
                              {description_label_, {60, 3180, 2175, 195}},
                              {description_box_, {60, 3390, 6645, 765}},
                              {home_page_label_, {60, 4260, 3405, 225}},
                              {home_page_box_, {60, 4470, 6165, 315}},
                              {home_page_go_button_, {6300, 4470, 405, 315}, home_page_go_tip},
                              {download_label_, {60, 4890, 4035, 225}},
                              {download_box_, {60, 5100, 6195, 315}},
                              {download_go_button_, {6300, 5100, 405, 315}, download_go_tip}},
                             scale);
    // The same order the controls were created in.
    platform::set_tab_order({maker_home_button_, home_page_button_, download_button_, exit_button_,
                             home_page_go_button_, download_go_button_, product_list_,
                             description_box_, home_page_box_, download_box_});
}

void FrmTarnixproducts::connect_handlers() {
    // Selection change rather than a click, so keyboard moves and setCurrentRow also update the
    // boxes.
    connect(product_list_, &QListWidget::itemSelectionChanged, this,
            &FrmTarnixproducts::on_product_list_click);
    connect(product_list_, &QListWidget::itemDoubleClicked, this,
            &FrmTarnixproducts::on_product_list_double_click);
    connect(exit_button_, &QPushButton::clicked, this, &FrmTarnixproducts::on_exit_button_click);
    connect(maker_home_button_, &QPushButton::clicked, this,
            &FrmTarnixproducts::on_maker_home_button_click);
    connect(home_page_button_, &QPushButton::clicked, this,
            &FrmTarnixproducts::on_home_page_button_click);
    connect(download_button_, &QPushButton::clicked, this,
            &FrmTarnixproducts::on_download_button_click);
    // The Go buttons share the handlers of the large buttons and open the same stored links.
    connect(home_page_go_button_, &QPushButton::clicked, this,
            &FrmTarnixproducts::on_home_page_button_click);
    connect(download_go_button_, &QPushButton::clicked, this,
            &FrmTarnixproducts::on_download_button_click);
}

void FrmTarnixproducts::Form_Load(const std::string& program_folder) {
    app_path_ = program_folder;
    // read_product_files appends the file names directly, so "/opt/x" becomes "/opt/x/" and reads
    // "/opt/x/pid.txt"; an empty folder becomes "/".
    if (app_path_.empty() || app_path_.back() != '/') app_path_ += '/';
    read_products();
    // Only when something was read; the selection runs update_display for the first product
    // through the connection.
    if (product_list_->count() > 0) product_list_->setCurrentRow(0);
}

void FrmTarnixproducts::read_products() {
    ProductFiles files = read_product_files(app_path_);
    // The link code is kept even when the product file failed, and the count and list are reset
    // before the check, so after a failure the list is empty and update_display's search stops at
    // zero whatever products_ still holds.
    pid_ = files.pid;
    product_count_ = 0;
    product_list_->clear();
    if (files.failed) {
        platform::message_box(this, file_error);
        return;
    }
    products_ = std::move(files.products);
    product_count_ = static_cast<int>(products_.size());
    // Rows follow file order, but a selection is found by name, so with duplicate names the first
    // record of that name is always shown.
    for (int n = 0; n < product_count_; ++n)
        product_list_->addItem(QString::fromStdString(products_[n].name));
}

// A linear search by name that pumps events after each comparison, so another click can run a
// nested update_display; only the index is kept across the pump; an unknown name leaves the boxes
// showing the previous product.
void FrmTarnixproducts::update_display(const std::string& name) {
    int found = -1;
    for (int i = 0; i < product_count_; ++i) {
        const bool same = products_[i].name == name;
        platform::pump_events();
        if (same) {
            found = i;
            break;
        }
    }
    if (found < 0) return;
    const Product& product = products_[found];
    // description_text cuts the text to description_shown_limit characters and picks the wrap
    // mode; the mode is set before the text so the text is laid out with it.
    const DescriptionText description = description_text(product.description);
    description_box_->setWordWrapMode(description.wrap);
    description_box_->setPlainText(description.text);
    // The box shows the home page with "?PL=" and the link code, the same string stored in
    // home_link_; the cursor goes to 0 so a long address shows its beginning.
    home_page_box_->setText(QString::fromStdString(with_link_code(product.home_page, pid_)));
    home_page_box_->setCursorPosition(0);
    download_box_->setText(QString::fromStdString(product.download));
    download_box_->setCursorPosition(0);
    // The buttons open these stored strings, not what the boxes display.
    home_link_ = with_link_code(product.home_page, pid_);
    download_link_ = product.download;
    platform::pump_events();
}

// Only web addresses are handed on; anything else fails as the shell would.
void FrmTarnixproducts::open_address(const std::string& address) {
    // The check comes first, so the shell is never asked to open anything but an http or https
    // address with a host; a rejected address and a shell failure give the same browser_error.
    if (is_web_address(address) && platform::shell_succeeded(platform::shell_open_url(address)))
        return;
    platform::message_box(this, browser_error);
}

void FrmTarnixproducts::on_product_list_click() {
    const QList<QListWidgetItem*> selected = product_list_->selectedItems();
    // The selection is empty when the list was cleared, and then nothing changes.
    if (!selected.isEmpty()) update_display(selected.first()->text().toStdString());
}

// Opens home_link_ as the last update_display left it; before any product was shown it is empty,
// has no host and ends in browser_error.
void FrmTarnixproducts::on_product_list_double_click() { on_home_page_button_click(); }

// Closing the only window ends the program's event loop.
void FrmTarnixproducts::on_exit_button_click() { close(); }

void FrmTarnixproducts::on_maker_home_button_click() {
    // The maker's address comes from the build settings; when "pid.txt" failed the link code is
    // empty and the address ends in a bare "?PL=".
    open_address(with_link_code(maker_home_page(), pid_));
}

void FrmTarnixproducts::on_home_page_button_click() { open_address(home_link_); }

void FrmTarnixproducts::on_download_button_click() { open_address(download_link_); }

}  // namespace tarnix
