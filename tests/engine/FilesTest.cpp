/*
 * Checks the file name rules, then DiskFiles against a real temporary folder and MemoryFiles'
 * staged failure. A save has to be all or nothing: it either replaces the whole document or leaves
 * the old one, with no temporary left beside it, which the tests prove by counting folder entries.
 * Several tests change state of the whole process (umask, file-size limit, signal handler, working
 * folder) and put it back before going on.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DiskFilesTest : public ::testing::Test {
 protected:
  // Counts direct children only, hidden ones included, so a leftover temporary with a leading dot
  // shows up as an extra entry.
  [[nodiscard]] std::size_t entriesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(root_), fs::directory_iterator()));
  }

  TempFolder folder_;
  // Bound to folder_'s path, so it has to stay declared after folder_: members are initialised in
  // declaration order.
  const fs::path& root_ = folder_.path();
};

TEST(FileNameTest, OnlyPlainNamesAreAccepted) {
  EXPECT_TRUE(isPlainFileName("data.json"));
  EXPECT_TRUE(isPlainFileName(".hidden"));
  // Two dots in a row are refused even inside a name, as in "x..y", which is stricter than the
  // rule for resource names.
  for (const char* name : {"", ".", "..", "../data.json", "a/b", "/etc/passwd", "a\\b", "x..y"})
    EXPECT_FALSE(isPlainFileName(name)) << name;
  EXPECT_TRUE(isDocumentName("data.json"));
  EXPECT_TRUE(isDocumentName("pictures/1f.png"));
  // A document name may hold one slash with a plain name on either side, so "a/b/c" fails on its
  // depth alone.
  for (const char* name : {"", "a/b/c", "/a", "a/", "/", "../a", "a/..", "./a", "a\\b/c"})
    EXPECT_FALSE(isDocumentName(name)) << name;
}

TEST_F(DiskFilesTest, WriteCreatesTheFolderAndReadsBack) {
  DiskFiles files(root_ / "nested");
  // Reading before the folder exists gives nullopt, the same as for a missing file.
  EXPECT_EQ(files.readDocument("data.json"), std::nullopt);
  ASSERT_TRUE(files.writeDocument("data.json", "one"));
  ASSERT_TRUE(files.writeDocument("data.json", "two"));
  EXPECT_EQ(files.readDocument("data.json"), "two");
  // One entry after two saves: the second replaced the first and left nothing beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "nested"), fs::directory_iterator()), 1);
}

TEST_F(DiskFilesTest, ASubfolderIsMadeByItsFirstWrite) {
  DiskFiles files(root_);
  ASSERT_TRUE(files.writeDocument("pictures/a.png", "one"));
  ASSERT_TRUE(files.writeDocument("pictures/a.png", "two"));
  EXPECT_EQ(files.readDocument("pictures/a.png"), "two");
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "pictures"), fs::directory_iterator()), 1);
  EXPECT_FALSE(files.writeDocument("pictures/deeper/a.png", "x"));
  // The refusal comes before any folder is made, so a bad name leaves no trace on disk.
  EXPECT_FALSE(fs::exists(root_ / "pictures/deeper"));
}

TEST_F(DiskFilesTest, ASaveGetsTheUsualPermissionsOfANewFile) {
  DiskFiles files(root_);
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(files.writeDocument("data.txt", "x"));
  ::umask(mask);
  // 0666 less the mask 022 is 0644. A save that kept the 0600 which mkstemp gives its files would
  // fail here.
  EXPECT_EQ(fs::status(root_ / "data.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(DiskFilesTest, RefusesNamesOutsideTheFolder) {
  // The documents folder sits one level below root_, so a write that climbed out would land where
  // the next check can see it.
  DiskFiles files(root_ / "docs");
  EXPECT_FALSE(files.writeDocument("../escaped.json", "x"));
  EXPECT_FALSE(fs::exists(root_ / "escaped.json"));
  EXPECT_EQ(files.readDocument("../escaped.json"), std::nullopt);
}

TEST_F(DiskFilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  DiskFiles files(root_);
  ASSERT_TRUE(files.writeDocument("data.json", "old"));

  // A file-size limit makes the write of the new bytes fail halfway, as a full disk would.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  // Only the soft limit is lowered; an unprivileged process could not raise the hard one again.
  // Going past 1024 bytes raises SIGXFSZ, which kills the process unless ignored; ignored, the
  // write just fails.
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked after the limit is lifted, because the limit holds for
  // everything this process writes, test reports included.
  bool written = files.writeDocument("data.json", std::string(4096, 'n'));
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(files.readDocument("data.json"), "old");
  EXPECT_EQ(entriesInFolder(), 1u);
}

TEST_F(DiskFilesTest, FailedRenameRemovesTheTemporary) {
  DiskFiles files(root_);
  // A non-empty directory under the target name lets the new bytes be written but makes the final
  // rename fail.
  fs::create_directories(root_ / "data.json" / "occupied");
  EXPECT_FALSE(files.writeDocument("data.json", "new"));
  EXPECT_TRUE(fs::is_directory(root_ / "data.json"));
  EXPECT_EQ(entriesInFolder(), 1u);
}

TEST_F(DiskFilesTest, ReadTellsAMissingFileFromOneThatCannotBeRead) {
  DiskFiles files(root_);
  fs::create_directory(root_ / "folder.txt");
  ASSERT_EQ(::mkfifo((root_ / "fifo.txt").c_str(), 0600), 0);  // opening it must not block
  // Reading this to its end would never finish, so the reader has to look at what kind of file it
  // is or stop at a limit.
  fs::create_symlink("/dev/zero", root_ / "endless.txt");
  folder_.write("huge.txt", "");
  // Sets the length to one byte over the limit without writing the bytes.
  fs::resize_file(root_ / "huge.txt", maxDocumentBytes + 1);
  folder_.write("data.txt", "coins=5~");

  using Outcome = DocumentRead::Outcome;
  const std::pair<const char*, Outcome> cases[] = {
      {"missing.txt", Outcome::missing}, {"folder.txt", Outcome::unreadable},
      {"fifo.txt", Outcome::unreadable}, {"endless.txt", Outcome::unreadable},
      {"huge.txt", Outcome::unreadable}, {"../data.txt", Outcome::unreadable},
      {"data.txt", Outcome::read},
  };
  for (const auto& [name, outcome] : cases) {
    const DocumentRead found = files.read(name);
    EXPECT_EQ(found.outcome, outcome) << name;
    // A problem text comes with unreadable alone; a missing file is an ordinary outcome and
    // explains nothing.
    EXPECT_EQ(found.problem.empty(), outcome != Outcome::unreadable) << name;
  }
  EXPECT_EQ(files.read("data.txt").bytes, "coins=5~");
}

TEST_F(DiskFilesTest, WithoutAFolderNothingIsReadOrWritten) {
  const fs::path workingFolder = fs::current_path();
  // An empty folder joined with "data.txt" would name a file in the working folder, so the test
  // moves to where such a file exists; a wrong read or write would then succeed.
  fs::current_path(root_);
  folder_.write("data.txt", "coins=5~");
  DiskFiles files{fs::path()};
  EXPECT_EQ(files.read("data.txt").outcome, DocumentRead::Outcome::unreadable);
  EXPECT_FALSE(files.writeDocument("data.txt", "coins=0~"));
  fs::current_path(workingFolder);
  EXPECT_EQ(entriesInFolder(), 1u);
  EXPECT_EQ(DiskFiles(root_).readDocument("data.txt"), "coins=5~");
}

TEST_F(DiskFilesTest, RemovesOnlyTheTemporariesOfUnfinishedSaves) {
  // A temporary is a dot, the document name, a dot and six letters or digits. ".data.txt.12345"
  // has five and ".data.txt.ab-123" has a dash, so both stay, as does the directory with a fitting
  // name: eight entries less two leaves six.
  for (const char* name : {".data.txt.AbC123", ".leaderboards.json.x1Y2z3", "data.txt",
                           ".data.txt.12345", "data.txt.damaged", ".hidden", ".data.txt.ab-123"})
    folder_.write(name, "x");
  fs::create_directory(root_ / ".folder.txt.ABCDEF");
  EXPECT_EQ(DiskFiles(root_).removeUnfinishedSaves(), 2);
  EXPECT_FALSE(fs::exists(root_ / ".data.txt.AbC123"));
  EXPECT_FALSE(fs::exists(root_ / ".leaderboards.json.x1Y2z3"));
  EXPECT_EQ(entriesInFolder(), 6u);
}

TEST(MemoryFilesTest, FailNextWriteKeepsTheOldContentsOnce) {
  MemoryFiles files;
  ASSERT_TRUE(files.writeDocument("data.json", "old"));
  // The staged failure is used up by one write, so the same save succeeds the second time.
  files.failNextWrite();
  EXPECT_FALSE(files.writeDocument("data.json", "new"));
  EXPECT_EQ(files.readDocument("data.json"), "old");
  EXPECT_TRUE(files.writeDocument("data.json", "new"));
  EXPECT_EQ(files.readDocument("data.json"), "new");
  EXPECT_FALSE(files.writeDocument("../data.json", "x"));
}

}  // namespace
}  // namespace engine
