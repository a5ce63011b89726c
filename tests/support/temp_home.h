// A temporary home for one test: HOME and the XDG folders point into a fresh
// folder, so settings, list files and wallpaper never touch the real user's.
#pragma once

#include <string>
#include <vector>

namespace corvala::test {

class TempHome {
  public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& root() const { return root_; }
    std::string data_dir() const;    // what the program uses as its Windows folder
    std::string config_dir() const;  // where the current user's hive lives

    // Stores "install_path" as the installer would.
    void install_at(const std::string& folder) const;

  private:
    std::string root_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace corvala::test
