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

constexpr const char* kCaption = "Tarnix Software Product Information - Visit Us On The Web!";
constexpr int kClientWidth = 6765;
constexpr int kClientHeight = 5475;

constexpr const char* kLabel1 = "Program Name:";
constexpr const char* kLabel2 = "Program Description:";
constexpr const char* kLabel3 = "Please make sure you are connected to the internet!";
constexpr const char* kLabel5 = "Internet Website For This Program:";
constexpr const char* kLabel6 = "Download Link For This Program:";
constexpr const char* kCommand1 = "&Exit";
constexpr const char* kCommand2 = "&Launch Your Browser To Our Home Page On The Internet!";
constexpr const char* kCommand3 = "&Launch Your Browser To The Home Page Of The Selected Program";
constexpr const char* kCommand4 =
    "&Launch Your Browser To The Download Link Of The Selected  Program";
constexpr const char* kGo = "&Go!";
constexpr std::string_view kCommand5Tip =
    " Click here to launch your browser to the home page of the selected program ";
constexpr std::string_view kCommand6Tip =
    " Click here to launch your browser to the download link for the selected program ";

const platform::MessageRequest kFileError{"File I/O Error", "Error reading product data file."};
const platform::MessageRequest kBrowserError{
    "Error!",
    "Error Launching Your Default Browser!\r\r"
    "Please make sure you have a DEFAULT browser selected and try again."};

QFont form_font(bool bold) { return platform::ms_sans_serif(8.25, bold); }

QLabel* make_label(const char* caption, bool bold, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(form_font(bold));
    return label;
}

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

frm_tarnixproducts::frm_tarnixproducts(const std::string& program_folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(window_icon());
    setFont(form_font(false));
    create_controls();
    lay_out_controls();
    connect_handlers();
    Command2->setFocus();
    Form_Load(program_folder);
}

// Controls are made in tab order; each carries its name so tests can find it.
void frm_tarnixproducts::create_controls() {
    Command2 = named(new WrappingButton(QString::fromUtf8(kCommand2), this), "Command2");
    Command3 = named(new WrappingButton(QString::fromUtf8(kCommand3), this), "Command3");
    Command4 = named(new WrappingButton(QString::fromUtf8(kCommand4), this), "Command4");
    Command1 = named(new QPushButton(QString::fromUtf8(kCommand1), this), "Command1");
    Command5 = named(new QPushButton(QString::fromUtf8(kGo), this), "Command5");
    Command6 = named(new QPushButton(QString::fromUtf8(kGo), this), "Command6");
    List1 = named(new QListWidget(this), "List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of the one font; measuring each name instead took
    // seconds when the names were long.
    List1->setUniformItemSizes(true);
    Text1 = named(new QPlainTextEdit(this), "Text1");
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Label1 = named(make_label(kLabel1, true, this), "Label1");
    Label2 = named(make_label(kLabel2, true, this), "Label2");
    Label5 = named(make_label(kLabel5, true, this), "Label5");
    Label6 = named(make_label(kLabel6, true, this), "Label6");
    Text2 = named(new QLineEdit(this), "Text2");
    Text2->setReadOnly(true);
    Text3 = named(new QLineEdit(this), "Text3");
    Text3->setReadOnly(true);
    Label3 = named(make_label(kLabel3, false, this), "Label3");
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void frm_tarnixproducts::lay_out_controls() {
    const platform::TwipsScale scale = platform::screen_twips_scale();
    platform::set_client_size(*this, kClientWidth, kClientHeight, scale);
    platform::place_controls({{Label1, {60, 90, 1755, 225}},
                              {Label3, {1710, 90, 3795, 225}},
                              {List1, {90, 300, 3645, 2790}},
                              {Command2, {3810, 300, 2900, 735}},
                              {Command3, {3810, 1050, 2900, 735}},
                              {Command4, {3810, 1800, 2900, 735}},
                              {Command1, {3810, 2550, 2895, 555}},
                              {Label2, {60, 3180, 2175, 195}},
                              {Text1, {60, 3390, 6645, 765}},
                              {Label5, {60, 4260, 3405, 225}},
                              {Text2, {60, 4470, 6165, 315}},
                              {Command5, {6300, 4470, 405, 315}, kCommand5Tip},
                              {Label6, {60, 4890, 4035, 225}},
                              {Text3, {60, 5100, 6195, 315}},
                              {Command6, {6300, 5100, 405, 315}, kCommand6Tip}},
                             scale);
    platform::set_tab_order(
        {Command2, Command3, Command4, Command1, Command5, Command6, List1, Text1, Text2, Text3});
}

void frm_tarnixproducts::connect_handlers() {
    connect(List1, &QListWidget::itemSelectionChanged, this, &frm_tarnixproducts::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frm_tarnixproducts::List1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &frm_tarnixproducts::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_tarnixproducts::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_tarnixproducts::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_tarnixproducts::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frm_tarnixproducts::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &frm_tarnixproducts::Command4_Click);
}

void frm_tarnixproducts::Form_Load(const std::string& program_folder) {
    app_path = program_folder;
    if (app_path.empty() || app_path.back() != '/') app_path += '/';
    read_products();
    if (List1->count() > 0) List1->setCurrentRow(0);
}

void frm_tarnixproducts::read_products() {
    ProductFiles files = read_product_files(app_path);
    pid = files.pid;
    product_count = 0;
    List1->clear();
    if (files.failed) {
        platform::message_box(this, kFileError);
        return;
    }
    products = std::move(files.products);
    product_count = static_cast<int>(products.size());
    for (int n = 0; n < product_count; ++n)
        List1->addItem(QString::fromStdString(products[n].name));
}

void frm_tarnixproducts::update_display(const std::string& name) {
    int found = -1;
    for (int i = 0; i < product_count; ++i) {
        const bool same = products[i].name == name;
        platform::pump_events();
        if (same) {
            found = i;
            break;
        }
    }
    if (found < 0) return;
    const Product& product = products[found];
    const DescriptionText description = description_text(product.description);
    Text1->setWordWrapMode(description.wrap);
    Text1->setPlainText(description.text);
    Text2->setText(QString::fromStdString(with_link_code(product.home_page, pid)));
    Text2->setCursorPosition(0);
    Text3->setText(QString::fromStdString(product.download));
    Text3->setCursorPosition(0);
    home_link = with_link_code(product.home_page, pid);
    download_link = product.download;
    platform::pump_events();
}

// Only web addresses are handed on; anything else fails as the shell would.
void frm_tarnixproducts::open_address(const std::string& address) {
    if (is_web_address(address) && platform::shell_succeeded(platform::shell_open_url(address)))
        return;
    platform::message_box(this, kBrowserError);
}

void frm_tarnixproducts::List1_Click() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (!selected.isEmpty()) update_display(selected.first()->text().toStdString());
}

void frm_tarnixproducts::List1_DblClick() { Command3_Click(); }

void frm_tarnixproducts::Command1_Click() { close(); }

void frm_tarnixproducts::Command2_Click() { open_address(with_link_code(maker_home_page(), pid)); }

void frm_tarnixproducts::Command3_Click() { open_address(home_link); }

void frm_tarnixproducts::Command4_Click() { open_address(download_link); }

}  // namespace tarnix
