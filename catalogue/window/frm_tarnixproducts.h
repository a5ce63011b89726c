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

class frm_tarnixproducts : public QWidget {
    Q_OBJECT

  public:
    // Builds the window and loads it from the data files in the folder.
    explicit frm_tarnixproducts(const std::string& program_folder, QWidget* parent = nullptr);

  private:
    void create_controls();
    void lay_out_controls();
    void connect_handlers();

    void Form_Load(const std::string& program_folder);
    void read_products();
    void update_display(const std::string& name);
    void open_address(const std::string& address);

    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    std::vector<Product> products;
    int product_count = 0;
    std::string pid;
    std::string app_path;
    std::string home_link;
    std::string download_link;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QListWidget* List1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
};

}  // namespace tarnix
