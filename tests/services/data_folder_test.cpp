/*
 * Checks how the data folder is chosen and created. An explicit folder comes first, then the XDG
 * folder, then the home folder, and the outcome is either a path or an error text. The environment
 * is passed in as a DataFolderEnv, so the tests do not touch the real variables. The registered
 * folder name has to be set before a case that falls back to XDG or home.
 */
#include "platform/services/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/app_facts.h"
#include "services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using rv::DataFolderEnv;
using rv::resolveDataFolder;

// The folder is named after what the program registered.
void registerFolderName() {
    rv::AppFacts facts;
    facts.folderName = "some-game";
    rv::registerAppFacts(facts);
}

struct FolderCase {
    const char* name;
    const char* explicitFolder;  // relative to the temp folder; nullptr for none
    const char* xdg;             // relative to the temp folder; "" for empty; nullptr unset
    const char* home;
    const char* expected;  // relative to the temp folder
};

class DataFolderTable : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTable, ChoosesAndCreatesTheFolder) {
    rvtest::TempDir tmp;
    registerFolderName();
    const FolderCase& c = GetParam();
    // Keeps the three states apart: nullptr stays unset, "" stays an empty value, and other text
    // becomes a path inside the temp folder.
    auto under = [&](const char* rel) -> std::optional<std::string> {
        if (!rel) return std::nullopt;
        if (!*rel) return std::string();
        return (tmp / rel).string();
    };
    DataFolderEnv env{under(c.xdg), under(c.home)};
    std::string explicitFolder = c.explicitFolder ? (tmp / c.explicitFolder).string() : "";

    auto result = resolveDataFolder(explicitFolder, env);

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.path, (tmp / c.expected).string());
    // The temp folder starts out empty, so a directory here means the resolver made it, including
    // both levels of given/deep.
    EXPECT_TRUE(fs::is_directory(result.path));
}

// An explicit folder is used as it is, without some-game added, and loses a trailing slash: given/
// gives given. An empty XDG value counts as unset, so the home path is taken.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderTable,
    ::testing::Values(FolderCase{"explicit_wins", "given/deep", "xdg", "home", "given/deep"},
                      FolderCase{"explicit_trailing_slash", "given/", "xdg", "home", "given"},
                      FolderCase{"xdg_before_home", nullptr, "xdg", "home", "xdg/some-game"},
                      FolderCase{"home_when_xdg_unset", nullptr, nullptr, "home", "home/.local/share/some-game"},
                      FolderCase{"home_when_xdg_empty", nullptr, "", "home", "home/.local/share/some-game"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DataFolder, RelativeXdgIsIgnored) {
    rvtest::TempDir tmp;
    registerFolderName();
    // A relative XDG value is passed over without an error, and the choice falls to home.
    auto result = resolveDataFolder("", DataFolderEnv{"relative/data", (tmp / "home").string()});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.path, (tmp / "home/.local/share/some-game").string());
}

TEST(DataFolder, NoEnvironmentAndNoFolderIsAnError) {
    auto result = resolveDataFolder("", DataFolderEnv{std::nullopt, std::nullopt});
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("--data-dir"), std::string::npos) << result.error;
}

TEST(DataFolder, FolderThatCannotBeMadeIsAnError) {
    rvtest::TempDir tmp;
    // The temporary stream closes at the end of the statement, leaving a regular file where the
    // path below needs a directory.
    std::ofstream(tmp / "plain-file") << "x";
    auto result = resolveDataFolder((tmp / "plain-file" / "data").string(), DataFolderEnv{});
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("plain-file"), std::string::npos) << result.error;
    EXPECT_TRUE(result.path.empty());
}

}  // namespace
