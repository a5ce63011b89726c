// The caption editor's table and handlers. The list box holds the whole
// file, however long, so a save keeps every caption the user did not remove;
// "Add" refuses a caption once it holds 100, with a message.
#include "saver/dialogs/frm_captions.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/core/clock.h"
#include "platform/desktop/list_box.h"
#include "platform/desktop/message_box.h"
#include "saver/settings/list_files.h"
#include "saver/settings/product_names.h"

namespace corvala {

FrmCaptions::FrmCaptions(UserLists& lists, const SaverEnvironment& environment, QWidget* owner)
    : NoCancelDialog(owner, dialog_window_flags),
      lists_(lists),
      environment_(environment),
      caption_list_(new platform::ListBox(this)),
      caption_box_(new QLineEdit(this)),
      add_button_(new QPushButton(tr("&Add"), this)),
      remove_button_(new QPushButton(tr("&Remove Selected Caption"), this)),
      cancel_button_(new QPushButton(tr("&Cancel"), this)),
      save_button_(new QPushButton(tr("Save And &Exit"), this)) {
    // The order matters: object names are set first because the other steps and any lookup by name
    // rely on them, and Form_Load fills the list only after the controls exist and are connected;
    // focus then starts on the caption list.
    name_controls();
    lay_out_controls();
    connect_controls();
    Form_Load();
    caption_list_->setFocus();
}

void FrmCaptions::name_controls() {
    setObjectName("frm_captions");
    setFont(dialog_font());
    caption_list_->setObjectName("List1");
    caption_box_->setObjectName("Text1");
    add_button_->setObjectName("Command2");
    remove_button_->setObjectName("Command4");
    cancel_button_->setObjectName("Command3");
    save_button_->setObjectName("Command1");
}

void FrmCaptions::lay_out_controls() {
    setWindowTitle(tr("Edit Screen Saver Captions"));
    setWindowIcon(icon_from(pictures::captions_icon));
    const platform::TwipsScale scale = form_scale(environment_);
    // The client size is given in the same units as the control rectangles below and turned into
    // pixels by the scale from form_scale(environment_); changing one without the other shifts
    // controls out of the window.
    platform::set_client_size(*this, 6705, 3930, scale);
    platform::place_controls(
        {
            {caption_list_,
             {60, 90, 6585, 2790},
             " This is the list of captions that will be randomly displayed during the screen "
             "saver "},
            {caption_box_, {60, 2970, 5745, 315}, " Enter a new caption here "},
            {add_button_, {5880, 2970, 735, 315}, " Adds the entered text into the caption list "},
            {remove_button_, {60, 3420, 2265, 400}, " Remove currently selected caption "},
            {cancel_button_, {3750, 3420, 1335, 400}, " Exit without saving any changes "},
            {save_button_, {5280, 3420, 1335, 400}, " Save any changes and exit "},
        },
        scale);
    platform::set_tab_order(
        {caption_list_, caption_box_, add_button_, remove_button_, cancel_button_, save_button_});
    without_default({add_button_, remove_button_, cancel_button_, save_button_});
    // With single selection, selectedItems() holds at most one item, so the remove handler only
    // has to take its front.
    caption_list_->setSelectionMode(QAbstractItemView::SingleSelection);
}

void FrmCaptions::connect_controls() {
    connect(add_button_, &QPushButton::clicked, this, [this] { on_add_button_click(); });
    // Pressing Return in the caption box takes the same path as the Add button, including the
    // empty-text and limit checks.
    connect(caption_box_, &QLineEdit::returnPressed, this, [this] { on_add_button_click(); });
    connect(remove_button_, &QPushButton::clicked, this, [this] { on_remove_button_click(); });
    // Cancel only rejects; the list file is written by nothing but the save handler, so every add
    // and remove since loading is dropped.
    connect(cancel_button_, &QPushButton::clicked, this, [this] { reject(); });
    connect(save_button_, &QPushButton::clicked, this, [this] { on_save_button_click(); });
}

// The list is cleared before loading, so a second call replaces the entries instead of appending a
// second copy of the file.
void FrmCaptions::Form_Load() {
    caption_list_->clear();
    for (const std::string& caption : load_captions(lists_, environment_))
        caption_list_->addItem(QString::fromStdString(caption));
}

// Empty text is ignored without a message. The box keeps its text after an add, so pressing Add
// twice adds the same caption twice; duplicates are not checked.
void FrmCaptions::on_add_button_click() {
    if (!caption_box_->text().isEmpty()) {
        // The test is against the list box count, not the file, so captions already loaded count
        // toward caption_limit; at the limit the message shows and nothing is added.
        if (caption_list_->count() >= caption_limit) {
            platform::message_box(this,
                                  {std::string(product_name),
                                   "The caption list is full: it holds at most 100 captions.\n"
                                   "Please remove a caption before adding another.",
                                   platform::MessageIcon::Warning, platform::MessageButtons::Ok});
        } else {
            caption_list_->addItem(caption_box_->text());
        }
    }
    platform::pump_events();
}

void FrmCaptions::on_remove_button_click() {
    const QList<QListWidgetItem*> selected = caption_list_->selectedItems();
    if (!selected.isEmpty()) {
        // takeItem removes the row and hands the item back to the caller, so it has to be deleted
        // here or it would leak.
        delete caption_list_->takeItem(caption_list_->row(selected.front()));
        // The list box would select the next caption, and a second press
        // would remove it too.
        caption_list_->setCurrentItem(nullptr);
    }
    platform::pump_events();
}

void FrmCaptions::on_save_button_click() {
    // Each entry is read as its display text, so the file receives exactly the strings shown;
    // save_captions writes them through lists_ and environment_.
    save_list_and_exit(*this, *caption_list_, Qt::DisplayRole, [this](const auto& entries) {
        return save_captions(lists_, environment_, entries);
    });
}

}  // namespace corvala
