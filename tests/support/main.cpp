// Managers live as long as the process, so every test gets a process of its own. CTest starts one
// for each test; when a program is run by hand with several tests selected, it forks for each.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The selection is known only once the framework has applied its filter, that is, inside a run.
class OneProcessPerTest : public testing::EmptyTestEventListener {
 public:
  explicit OneProcessPerTest(std::string program) : mProgram(std::move(program)) {}

  void OnTestProgramStart(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() < 2) return;
    std::vector<std::string> failed;
    for (const std::string& name : Selected(tests)) {
      if (!Passes(name)) failed.push_back(name);
    }
    for (const std::string& name : failed) std::cout << "FAILED " << name << '\n';
    std::cout << tests.test_to_run_count() - failed.size() << " passed, " << failed.size()
              << " failed" << std::endl;
    std::_Exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }

 private:
  static std::vector<std::string> Selected(const testing::UnitTest& tests) {
    std::vector<std::string> names;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *tests.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
      }
    }
    return names;
  }

  bool Passes(const std::string& name) const {
    const std::string filter = "--gtest_filter=" + name;
    const pid_t child = fork();
    if (child == 0) {
      execl(mProgram.c_str(), mProgram.c_str(), filter.c_str(), "--gtest_brief=1", nullptr);
      std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
  }

  std::string mProgram;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  auto listener = std::make_unique<OneProcessPerTest>(argv[0]);
  testing::UnitTest::GetInstance()->listeners().Append(listener.release());
  return RUN_ALL_TESTS();
}
