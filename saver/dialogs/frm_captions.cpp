// The caption editor's table and handlers. The list box never holds more
// captions than the table can take: "Add" refuses the 101st with a message,
// so a save never has more to write than the file may hold.
#include "saver/dialogs/frm_captions.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/core/clock.h"
#include "platform/desktop/message_box.h"
#include "saver/settings/list_files.h"
#include "saver/settings/shared_state.h"
#include "saver/startup/write_failure.h"

namespace corvala {

FrmCaptions::FrmCaptions(QWidget* owner)
    : NoCancelDialog(owner, dialog_window_flags),
      List1(new QListWidget(this)),
      Text1(new QLineEdit(this)),
      Command2(new QPushButton(tr("&Add"), this)),
      Command4(new QPushButton(tr("&Remove Selected Caption"), this)),
      Command3(new QPushButton(tr("&Cancel"), this)),
      Command1(new QPushButton(tr("Save And &Exit"), this)) {
    setObjectName("frm_captions");
    setFont(dialog_font());
    List1->setObjectName("List1");
    Text1->setObjectName("Text1");
    Command2->setObjectName("Command2");
    Command4->setObjectName("Command4");
    Command3->setObjectName("Command3");
    Command1->setObjectName("Command1");

    setWindowTitle(tr("Edit Screen Saver Captions"));
    setWindowIcon(icon_from(pictures::captions_icon));
    const platform::TwipsScale scale = form_scale();
    platform::set_client_size(*this, 6705, 3930, scale);
    platform::place_controls(
        {
            {List1,
             {60, 90, 6585, 2790},
             " This is the list of captions that will be randomly displayed during the screen "
             "saver "},
            {Text1, {60, 2970, 5745, 315}, " Enter a new caption here "},
            {Command2, {5880, 2970, 735, 315}, " Adds the entered text into the caption list "},
            {Command4, {60, 3420, 2265, 400}, " Remove currently selected caption "},
            {Command3, {3750, 3420, 1335, 400}, " Exit without saving any changes "},
            {Command1, {5280, 3420, 1335, 400}, " Save any changes and exit "},
        },
        scale);
    platform::set_tab_order({List1, Text1, Command2, Command4, Command3, Command1});
    without_default({Command2, Command4, Command3, Command1});
    List1->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
    List1->setFocus();
}

void FrmCaptions::Form_Load() {
    List1->clear();
    load_captions();
    for (const std::string& caption : shared().captions)
        List1->addItem(QString::fromStdString(caption));
}

void FrmCaptions::Command2_Click() {
    if (!Text1->text().isEmpty()) {
        if (List1->count() >= caption_limit) {
            platform::message_box(this,
                                  {std::string(product_name),
                                   "The caption list is full: it holds at most 100 captions.\n"
                                   "Please remove a caption before adding another.",
                                   platform::MessageIcon::Warning, platform::MessageButtons::Ok});
        } else {
            List1->addItem(Text1->text());
        }
    }
    platform::pump_events();
}

void FrmCaptions::Command4_Click() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (!selected.isEmpty()) {
        delete List1->takeItem(List1->row(selected.front()));
        // The list box would select the next caption, and a second press
        // would remove it too.
        List1->setCurrentItem(nullptr);
    }
    platform::pump_events();
}

void FrmCaptions::Command1_Click() {
    std::vector<std::string>& captions = shared().captions;
    const std::vector<std::string> loaded = captions;
    captions.clear();
    for (int k = 0; k < List1->count(); ++k)
        captions.push_back(List1->item(k)->text().toStdString());
    if (const auto result = save_captions(); !result.ok()) {
        // The editor stays open with the edits, so the user can retry or cancel.
        captions = loaded;
        show_write_failure(this, result);
        return;
    }
    accept();
}

}  // namespace corvala
