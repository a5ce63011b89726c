// The catalogue's one window: the product list, the selected product's
// description and addresses, and buttons that open the maker's home page or
// the product's pages in the default browser. The program runs while it is
// open.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "catalogue/products/product_file.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tarnix {

class FrmTarnixproducts : public QWidget {
    Q_OBJECT

  public:
    // Builds the window and loads it from the data files in the folder.
    explicit FrmTarnixproducts(const std::string& program_folder, QWidget* parent = nullptr);

  private:
    void create_controls();
    void lay_out_controls();
    void connect_handlers();

    void Form_Load(const std::string& program_folder);
    void read_products();
    void update_display(const std::string& name);
    void open_address(const std::string& address);

    void on_product_list_click();
    void on_product_list_double_click();
    void on_exit_button_click();
    void on_maker_home_button_click();
    void on_home_page_button_click();
    void on_download_button_click();

    std::vector<Product> products_;
    int product_count_ = 0;
    std::string pid_;
    std::string app_path_;
    std::string home_link_;
    std::string download_link_;

    QLabel* name_label_ = nullptr;
    QLabel* description_label_ = nullptr;
    QLabel* internet_note_ = nullptr;
    QLabel* home_page_label_ = nullptr;
    QLabel* download_label_ = nullptr;
    QListWidget* product_list_ = nullptr;
    QPlainTextEdit* description_box_ = nullptr;
    QLineEdit* home_page_box_ = nullptr;
    QLineEdit* download_box_ = nullptr;
    QPushButton* exit_button_ = nullptr;
    QPushButton* maker_home_button_ = nullptr;
    QPushButton* home_page_button_ = nullptr;
    QPushButton* download_button_ = nullptr;
    QPushButton* home_page_go_button_ = nullptr;
    QPushButton* download_go_button_ = nullptr;
};

}  // namespace tarnix
