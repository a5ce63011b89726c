// When the X server goes away under a running show, configuration window or
// catalogue, each program ends with status 1 (and its one-line message),
// never with a crash. Each runs on an X server of its own that the test kills.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

class PrivateXServer {
  public:
    PrivateXServer() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // The number goes out on descriptor 4, as the test runner's own
            // server is started.
            ::dup2(fds[1], 4);
            ::execlp("Xvfb", "Xvfb", "-displayfd", "4", "-screen", "0", "1024x768x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~PrivateXServer() { kill(); }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }
    // Every client loses its connection, as when a session ends.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

struct Program {
    const char* name;
    std::string path;
    std::vector<std::string> arguments;
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

class XServerLoss : public testing::TestWithParam<Program> {};

TEST_P(XServerLoss, EndsTheProgramWithStatusOneAndNoCrash) {
    test::TempHome home;
    home.install_at(home.root() + "/install/");
    PrivateXServer server;
    ASSERT_FALSE(server.display().empty());
    const std::string test_display = std::getenv("DISPLAY");
    ::setenv("DISPLAY", server.display().c_str(), 1);
    test::RunningProgram program(GetParam().path, GetParam().arguments);
    ::setenv("DISPLAY", test_display.c_str(), 1);

    const std::string search = "DISPLAY=" + server.display() +
                               " xdotool search --onlyvisible --pid " +
                               std::to_string(program.pid()) + " 2>/dev/null";
    ASSERT_TRUE(test::poll_until([&] { return !test::command_output(search).empty(); }, 10000));
    server.kill();
    ASSERT_TRUE(program.wait_for_exit(10000));
    EXPECT_EQ(program.exit_status(), 1) << "128 and more: ended by a signal";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, XServerLoss,
                         testing::Values(Program{"Show", test::saver_program(), {"/S"}},
                                         Program{"Configuration", test::saver_program(), {"/C"}},
                                         Program{"Catalogue", TARNIX_PRODUCTS_PROGRAM, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala
