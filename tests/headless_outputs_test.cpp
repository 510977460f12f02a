// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <png.h>
#include <pwd.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli_run.h"
#include "hosts/headless/headless_host.h"
#include "screen/palette.h"

namespace {

// Reads to the end of the file, which for a pipe means until its writer closes it. A file that
// cannot be opened gives an empty string like an empty one, so callers that need the difference
// check for existence themselves.
std::string contentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Runs with the program's standard output sent to `descriptor`.
Outcome runWithStandardOutput(int descriptor, const std::vector<std::string>& arguments) {
  // Text still in the buffer belongs to the old standard output; unflushed, it could end up in the
  // descriptor under test.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  dup2(descriptor, STDOUT_FILENO);
  const Outcome outcome = run(arguments);
  // Puts the real standard output back for the test framework's own messages. The descriptor
  // passed in stays the caller's to close.
  dup2(saved, STDOUT_FILENO);
  close(saved);
  return outcome;
}

// One output that must fail: path is what the option gets, folder is where leftovers are looked
// for, and reason is the system's text for the error.
struct FailedOutput {
  const char* name;
  std::string folder;
  std::string path;
  std::string reason;
  // What the line names, when not the path: "in FOLDER" for a folder that takes no temporary file.
  std::string shown = "";
};

// The run ends with status 1 and the OS's reason, and neither the path nor a temporary file stays in
// the folder; a file that was there before stays as it was.
void expectFailedOutputs(const std::vector<FailedOutput>& cases) {
  for (const FailedOutput& test : cases) {
    for (const char* option : {"--png", "--text"}) {
      std::error_code error;
      // The overload with an error code is needed: for a name that is too long the other one would
      // throw, while this one reports false.
      const bool existed = std::filesystem::exists(test.path, error);
      // Only a regular file is read. /dev/full would supply zeros without end, and a folder has no
      // content to compare.
      const std::string before = std::filesystem::is_regular_file(test.path, error) ? contentOf(test.path) : "";
      const auto namesBefore =
          std::filesystem::is_directory(test.folder) ? namesIn(test.folder) : std::vector<std::string>{};
      const Outcome outcome = run({"--headless", "--keys=B", option, test.path});
      EXPECT_EQ(outcome.status, 1) << test.name << " " << option;
      // The line is compared whole, so a second message or a different reason fails too.
      EXPECT_EQ(outcome.err,
                "quolvane: cannot write " + (test.shown.empty() ? test.path : test.shown) + ": " + test.reason + "\n")
          << test.name << " " << option;
      if (existed) {
        // A file that had gone, or had become something else, would count as empty here and so
        // differ from its old content.
        EXPECT_EQ(std::filesystem::is_regular_file(test.path) ? contentOf(test.path) : "", before) << test.name;
      } else {
        EXPECT_FALSE(std::filesystem::exists(test.path, error)) << test.name << " " << option;
      }
      // Comparing the folder's names before and after finds a temporary file under whatever name
      // it was given.
      EXPECT_EQ(std::filesystem::is_directory(test.folder) ? namesIn(test.folder) : namesBefore, namesBefore)
          << test.name;
    }
  }
}

TEST(HeadlessOutputs, AFailedWriteLeavesNothingAndSaysWhy) {
  const Scratch scratch;
  std::filesystem::create_directory(scratch.path("folder"));
  // Linux file systems commonly allow 255 bytes in a name, so 300 letters and the ending are too
  // many, although the folder itself is fine.
  const std::string longName = scratch.path(std::string(300, 'n') + ".png");
  // The first case expects the folder in the message, as nothing can be created in it; the others
  // name the path itself. Every write to /dev/full fails as on a full disk, which needs no special
  // rights to set up.
  expectFailedOutputs({
      {"missing folder", scratch.folder(), scratch.path("missing/x"), "No such file or directory",
       "in " + scratch.path("missing")},
      {"name too long", scratch.folder(), longName, "File name too long"},
      {"a folder at the path", scratch.folder(), scratch.path("folder"), "Is a directory"},
      {"a full device", "/dev", "/dev/full", "No space left on device"},
  });
}

// A tmpfs mounted in a mount namespace of this process's own, so nothing outside sees it.
class SmallFileSystem {
 public:
  // A mount that fails is only noted, not thrown, so the test can ask mounted() before it relies
  // on the file system.
  SmallFileSystem(const std::string& path, const char* options) : path_(path) {
    std::filesystem::create_directory(path);
    mounted_ = mount("tmpfs", path.c_str(), "tmpfs", 0, options) == 0;
  }
  // The tmpfs must be gone before its folder can be removed. Objects declared after the Scratch
  // they live in are destroyed before it, which gives that order.
  ~SmallFileSystem() {
    if (mounted_) umount(path_.c_str());
  }
  // A copy would unmount the same path a second time.
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::string path_;
  bool mounted_ = false;
};

// A new namespace may still share mount events with the one it came from; making every mount
// private, from the root down, stops that. Both calls need root's rights, and false lets the
// caller skip. The process stays in the new namespace for the tests that follow.
bool ownMountNamespace() {
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

TEST(HeadlessOutputs, AFullOrReadOnlyDiskLeavesNothing) {
  if (!ownMountNamespace()) GTEST_SKIP() << "mounting a small tmpfs needs root";
  const Scratch scratch;
  // 4k is a single page on systems with 4 KiB pages.
  const SmallFileSystem full(scratch.path("full"), "size=4k");
  const SmallFileSystem readOnly(scratch.path("read-only"), "size=64k");
  ASSERT_TRUE(full.mounted() && readOnly.mounted());
  // Even this short text takes a whole page, so the small disk is now full: a new file finds no
  // room for its data, and the old one must survive the attempt to replace it.
  std::ofstream(scratch.path("full/old.png")) << "the picture of an earlier run";
  // Mounted writable first and switched to read-only here, by a remount that changes just the
  // flags.
  ASSERT_EQ(mount(nullptr, scratch.path("read-only").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  // The full disk's failure names the file, the read-only one names the folder, since no file can
  // be created there at all.
  expectFailedOutputs({
      {"disk full", scratch.path("full"), scratch.path("full/new.png"), "No space left on device"},
      {"disk full, a file there before", scratch.path("full"), scratch.path("full/old.png"), "No space left on device"},
      {"read-only", scratch.path("read-only"), scratch.path("read-only/x.png"), "Read-only file system",
       "in " + scratch.path("read-only")},
  });
}

TEST(HeadlessOutputs, BothOutputsAreTriedWhenOneFails) {
  const Scratch scratch;
  // The picture is the output that fails, and the text must be written all the same; status 1
  // still reports the failure.
  const Outcome oneFails =
      run({"--headless", "--keys=B", "--png", scratch.path("no/b.png"), "--text", scratch.path("b.txt")});
  EXPECT_EQ(oneFails.status, 1);
  EXPECT_EQ(oneFails.err, "quolvane: cannot write in " + scratch.path("no") + ": No such file or directory\n");
  EXPECT_NE(contentOf(scratch.path("b.txt")).find("D 2769 1760 3281 =>"), std::string::npos);
  const Outcome bothFail = run({"--headless", "--keys=B", "--png=/dev/full", "--text=/dev/full"});
  EXPECT_EQ(bothFail.status, 1);
  const std::string full = "quolvane: cannot write /dev/full: No space left on device\n";
  // Each failed output has a line of its own, even when both lines read the same.
  EXPECT_EQ(bothFail.err, full + full);
}

TEST(HeadlessOutputs, FilesAreReplacedWholeWhileLinksDevicesAndPipesStay) {
  const Scratch scratch;
  // The text of an ordinary run, against which every other way of writing it is compared.
  ASSERT_EQ(run({"--headless", "--keys=B", "--text", scratch.path("b.txt")}).status, 0);
  const std::string expected = contentOf(scratch.path("b.txt"));

  std::ofstream(scratch.path("old.txt")) << "an earlier run's text, longer than nothing";
  // A mode that a new file would not usually get, so that keeping it can be told apart from making
  // a fresh file.
  std::filesystem::permissions(scratch.path("old.txt"), std::filesystem::perms(0640));
  std::ofstream(scratch.path("target.txt")) << "linked";
  std::filesystem::create_symlink(scratch.path("target.txt"), scratch.path("link.txt"));
  // A link to a file that is not there yet is followed all the same, relative to the link's folder.
  std::filesystem::create_symlink("made.txt", scratch.path("dangling.txt"));
  // The target has no folder, so it must be resolved from the link's place; taken from the working
  // directory, made.png would turn up outside the scratch folder.
  std::filesystem::create_symlink("made.png", scratch.path("dangling.png"));
  ASSERT_EQ(mkfifo(scratch.path("pipe").c_str(), 0600), 0);
  std::string piped;
  // Opening a pipe blocks until its other end is open as well, so the reader needs a thread of its
  // own while the run writes.
  std::thread reader([&] { piped = contentOf(scratch.path("pipe")); });

  for (const char* name : {"old.txt", "link.txt", "dangling.txt", "pipe"}) {
    EXPECT_EQ(run({"--headless", "--keys=B", "--text", scratch.path(name)}).status, 0) << name;
  }
  EXPECT_EQ(run({"--headless", "--keys=B", "--png", scratch.path("dangling.png")}).status, 0);
  EXPECT_EQ(run({"--headless", "--keys=B", "--text=/dev/null"}).status, 0);
  // The reader ends when the run closes the pipe. Until it is joined, piped must not be looked at.
  reader.join();

  EXPECT_EQ(contentOf(scratch.path("old.txt")), expected);
  EXPECT_EQ(std::filesystem::status(scratch.path("old.txt")).permissions(), std::filesystem::perms(0640));
  // Still a link, with the new text in its target: the file behind the link was written, and the
  // link was not replaced by a file.
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path("link.txt")));
  EXPECT_EQ(contentOf(scratch.path("target.txt")), expected);
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path("dangling.txt")));
  EXPECT_EQ(contentOf(scratch.path("made.txt")), expected);
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path("dangling.png")));
  // The first byte of a PNG is not a letter; the three after it spell the name.
  EXPECT_EQ(contentOf(scratch.path("made.png")).substr(1, 3), "PNG");
  EXPECT_EQ(piped, expected);
  EXPECT_TRUE(std::filesystem::is_fifo(scratch.path("pipe")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  // The full list shows that no temporary file is left and that the two dangling links made
  // exactly their targets.
  EXPECT_EQ(namesIn(scratch.folder()),
            (std::vector<std::string>{"b.txt", "dangling.png", "dangling.txt", "link.txt", "made.png", "made.txt",
                                      "old.txt", "pipe", "target.txt"}));
}

// The tests run as root, who may write anything; these runs are the user nobody's, in a child process.
class Nobody {
 public:
  // Without such a user both ids stay 0, which usable() takes as a no; otherwise the runs would be
  // root's under another name.
  Nobody() {
    if (const passwd* user = getpwnam("nobody")) {
      uid_ = user->pw_uid;
      gid_ = user->pw_gid;
    }
  }
  bool usable() const { return geteuid() == 0 && uid_ != 0; }
  uid_t uid() const { return uid_; }
  gid_t gid() const { return gid_; }

  // Giving up root cannot be undone within a process, so a forked child does it and sends the
  // outcome back through a pipe as the status, a blank and the error text. Standard output is not
  // carried over and comes back empty.
  Outcome run(const std::vector<std::string>& arguments) const {
    int results[2];
    if (pipe(results) != 0) return {-1, "", "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
      close(results[0]);
      // The order matters: once the user id is changed, the process may no longer change its
      // groups. Root's extra groups go as well, since they could still open files to it.
      if (setgroups(0, nullptr) != 0 || setgid(gid_) != 0 || setuid(uid_) != 0) _exit(1);
      // The colons pick the free function; without them this method would call itself.
      const Outcome outcome = ::run(arguments);
      const std::string report = std::to_string(outcome.status) + " " + outcome.err;
      // _exit skips the exit handlers and the buffers copied from the parent, which would
      // otherwise be written out twice.
      _exit(write(results[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    // The parent's copy of the writing end has to go, or the loop below would wait for an end of
    // file that cannot come.
    close(results[1]);
    std::string report;
    char chunk[4096];
    // Reads until the child closes its end, and before waiting for it: a child with more to say
    // than the pipe holds would otherwise block while the parent waits.
    for (ssize_t count; (count = read(results[0], chunk, sizeof chunk)) > 0;)
      report.append(chunk, static_cast<std::size_t>(count));
    close(results[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Nothing arrives when the child could not become nobody, or the fork failed; status -1 is
    // none a run can end with.
    if (report.empty()) return {-1, "", "the run as nobody failed"};
    const auto blank = report.find(' ');
    // Split at the first blank, as the error text has blanks of its own: "1 quolvane: cannot
    // write" gives 1 and "quolvane: cannot write".
    return {std::stoi(report.substr(0, blank)), "", report.substr(blank + 1)};
  }

 private:
  uid_t uid_ = 0;
  gid_t gid_ = 0;
};

// The mode is set with chmod, so the umask has no part in it, and after chown, which may clear
// some mode bits.
void makeOwnedFile(const std::string& path, uid_t owner, gid_t group, mode_t mode) {
  std::ofstream(path) << "the file that was there before";
  ASSERT_EQ(chown(path.c_str(), owner, group), 0);
  ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// The word struct is needed because a function has the same name.
struct stat statusOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status;
}

TEST(HeadlessOutputs, AFileTheUserMayNotWriteIsRefusedAndAReplacedOneKeepsItsOwnerAndMode) {
  const Nobody nobody;
  if (!nobody.usable()) GTEST_SKIP() << "two users need a run as root";
  const Scratch scratch;
  // Lets the user nobody pass through the scratch folder to reach the two below it.
  ASSERT_EQ(chmod(scratch.folder().c_str(), 0755), 0);
  // A folder that nobody may write in, and one that anyone may.
  const std::string closed = scratch.path("closed");
  const std::string open = scratch.path("open");
  std::filesystem::create_directory(closed);
  std::filesystem::create_directory(open);
  // Creating a folder applies the umask, so the full rights have to be set afterwards.
  ASSERT_EQ(chmod(open.c_str(), 0777), 0);
  struct Refusal {
    const char* name;
    std::string path;
    std::string line;
  };
  // Anyone may write in this folder, so replacing the file by a rename would succeed in spite of
  // its mode. The run has to respect the file's own rights, which is what these two files check.
  makeOwnedFile(open + "/read-only.txt", nobody.uid(), nobody.gid(), 0444);
  makeOwnedFile(open + "/roots.txt", 0, 0, 0644);
  const Refusal refusals[] = {
      {"nobody's own file of mode 444", open + "/read-only.txt", open + "/read-only.txt: Permission denied"},
      {"root's file of mode 644", open + "/roots.txt", open + "/roots.txt: Permission denied"},
      {"a new file in root's folder", closed + "/new.txt", "in " + closed + ": Permission denied"},
  };
  // Taken after both files are made, so that any further name is a leftover of a refused run.
  const auto namesBefore = namesIn(open);
  for (const Refusal& test : refusals) {
    const std::string before = std::filesystem::exists(test.path) ? contentOf(test.path) : "";
    const Outcome outcome = nobody.run({"--headless", "--keys=B", "--text", test.path});
    EXPECT_EQ(outcome.status, 1) << test.name;
    EXPECT_EQ(outcome.err, "quolvane: cannot write " + test.line + "\n") << test.name;
    EXPECT_EQ(std::filesystem::exists(test.path) ? contentOf(test.path) : "", before) << test.name;
  }
  EXPECT_EQ(namesIn(open), namesBefore);
  EXPECT_TRUE(std::filesystem::is_empty(closed));

  // Nobody's file is replaced by nobody, and by root, and stays nobody's with its mode.
  const std::string nobodys = open + "/nobodys.txt";
  // Mode 604 is an unlikely default, so finding it again means that it was carried over.
  makeOwnedFile(nobodys, nobody.uid(), nobody.gid(), 0604);
  EXPECT_EQ(nobody.run({"--headless", "--keys=B", "--text", nobodys}).status, 0);
  // Here root does the replacing: a fresh file would be root's, so owner and group have to be
  // handed back to nobody.
  EXPECT_EQ(run({"--headless", "--keys=B4", "--text", nobodys}).status, 0);
  EXPECT_NE(contentOf(nobodys).find("D 2769 1760 3281"), std::string::npos);
  const struct stat replaced = statusOf(nobodys);
  EXPECT_EQ(replaced.st_uid, nobody.uid());
  EXPECT_EQ(replaced.st_gid, nobody.gid());
  // The mask drops the file type, which st_mode holds beside the permission bits.
  EXPECT_EQ(replaced.st_mode & 07777, 0604u);
}

TEST(HeadlessOutputs, StandardOutputTakesTextOrAPictureButNoPictureOnATerminal) {
  const Scratch scratch;
  ASSERT_EQ(run({"--headless", "--keys=B", "--text", scratch.path("b.txt")}).status, 0);
  for (const char* option : {"--text", "--png"}) {
    // O_TRUNC empties the file for the second option, so nothing of the text remains under the
    // picture.
    const int file = open(scratch.path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const Outcome outcome = runWithStandardOutput(file, {"--headless", "--keys=B", option, "-"});
    close(file);
    EXPECT_EQ(outcome.status, 0) << option << ": " << outcome.err;
    const std::string out = contentOf(scratch.path("out"));
    // Text is compared in full with the file written before; for a picture the eight bytes of the
    // PNG signature are enough.
    EXPECT_EQ(std::string(option) == "--text" ? out : out.substr(0, 8),
              std::string(option) == "--text" ? contentOf(scratch.path("b.txt")) : "\x89PNG\r\n\x1a\n");
  }
  // A pseudoterminal lets the run see a real terminal as its output wherever the tests run.
  // O_NOCTTY keeps it from becoming the controlling terminal of the tests.
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal) | unlockpt(terminal), 0);
  const int screen = open(ptsname(terminal), O_WRONLY | O_NOCTTY);
  const Outcome outcome = runWithStandardOutput(screen, {"--headless", "--keys=B", "--png", "-"});
  close(screen);
  close(terminal);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.err.find("redirect standard output"), std::string::npos) << outcome.err;
}

// pixels holds one colour index a byte and colourMap three bytes a colour. A picture that could
// not be opened keeps width 0, which the size checks notice.
struct Picture {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool indexed = false;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> colourMap;
};

Picture readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  // Must be asked before the next line, which replaces the file's own format with the one wanted
  // for reading.
  picture.indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0 && image.colormap_entries == 16;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  picture.width = image.width;
  picture.height = image.height;
  // Both sizes depend on the format set above, so the buffers can be sized only after it.
  picture.pixels.resize(PNG_IMAGE_SIZE(image));
  picture.colourMap.resize(PNG_IMAGE_COLORMAP_SIZE(image));
  png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, picture.colourMap.data());
  return picture;
}

// The pixels per metre of the PNG's pHYs chunk, read by libpng itself; 0 without one.
png_uint_32 pixelsPerMetre(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(reader);
  png_uint_32 across = 0;
  png_uint_32 down = 0;
  int unit = 0;
  // libpng reports an error by jumping back to this point with a value other than 0, which skips
  // the reading and goes on to the clean-up.
  if (setjmp(png_jmpbuf(reader)) == 0) {
    png_init_io(reader, file);
    png_read_info(reader, info);
    png_get_pHYs(reader, info, &across, &down, &unit);
  }
  png_destroy_read_struct(&reader, &info, nullptr);
  std::fclose(file);
  // The numbers count only if the unit is the metre and both directions agree; a bare ratio of the
  // sides gives 0.
  return unit == PNG_RESOLUTION_METER && across == down ? across : 0;
}

// Every scale prints 640 x 480 pixels as 81.28 x 60.96 cm: 20 dpi a scale step.
void expectPrintedSize(const std::string& path, int scale) {
  const png_uint_32 perMetre = pixelsPerMetre(path);
  // Stops here on 0, which the divisions below could not take.
  ASSERT_GT(perMetre, 0u) << path << " says nothing of its size on paper";
  // The file stores whole pixels per metre, hence the tolerance: 20 dpi is 787.4, and 640 / 787 =
  // 0.8132 differs from 0.8128 by 0.0004.
  EXPECT_NEAR(640.0 * scale / perMetre, 0.8128, 0.0005) << path;
  EXPECT_NEAR(480.0 * scale / perMetre, 0.6096, 0.0005) << path;
}

// Each pixel of the picture at scale 1 is an N x N block of the same colour index at scale N.
void expectScaledPixels(const Picture& small, const Picture& large, png_uint_32 scale, const std::string& name) {
  // The sizes must agree before the loop, which would otherwise read past the end of the smaller
  // picture.
  ASSERT_EQ(large.width, small.width * scale) << name;
  ASSERT_EQ(large.height, small.height * scale) << name;
  EXPECT_TRUE(small.indexed && large.indexed) << name;
  std::size_t differing = 0;
  for (png_uint_32 y = 0; y < large.height; ++y) {
    for (png_uint_32 x = 0; x < large.width; ++x) {
      // Whole-number division finds the block's source. At scale 3 and a small width of 640, the
      // large pixel x = 7, y = 4 belongs to x = 2, y = 1, index 1 * 640 + 2 = 642. Differences are
      // counted, so a wrong picture gives one message and not thousands.
      differing += large.pixels[y * large.width + x] != small.pixels[y / scale * small.width + x / scale];
    }
  }
  EXPECT_EQ(differing, 0u) << name;
}

// The same, with the same 16 colours.
void expectScaledPicture(const Picture& small, const Picture& large, png_uint_32 scale, const std::string& name) {
  expectScaledPixels(small, large, scale, name);
  EXPECT_EQ(large.colourMap, small.colourMap) << name;
}

TEST(HeadlessOutputs, ScaleWritesEachPixelAsABlockPrintsTheSameSizeAndLeavesTheTextAlone) {
  const Scratch scratch;
  // The run without --scale is the reference for the picture, the text and the frames.
  ASSERT_EQ(run({"--headless", "--keys=B3", "--png", scratch.path("1.png"), "--text", scratch.path("1.txt"), "--frames",
                 scratch.path("frames1")})
                .status,
            0);
  const Picture small = readPng(scratch.path("1.png"));
  ASSERT_EQ(small.width, 640u);
  expectPrintedSize(scratch.path("1.png"), 1);
  for (const int scale : {2, 3, 8}) {
    const std::string name = std::to_string(scale);
    ASSERT_EQ(run({"--headless", "--keys=B3", "--scale", name, "--png", scratch.path(name + ".png"), "--text",
                   scratch.path(name + ".txt"), "--frames", scratch.path("frames" + name)})
                  .status,
              0);
    expectScaledPicture(small, readPng(scratch.path(name + ".png")), static_cast<png_uint_32>(scale), name);
    expectPrintedSize(scratch.path(name + ".png"), scale);
    // Frame 1 is the title, so the scale is checked on the frames as well as on the final picture.
    const std::string title = "/" + *frameStem(1);
    expectScaledPicture(readPng(scratch.path("frames1" + title + ".png")),
                        readPng(scratch.path("frames" + name + title + ".png")), static_cast<png_uint_32>(scale),
                        "title frame at " + name);
    // Text has no pixels, so the scale must leave it the same to the byte.
    EXPECT_EQ(contentOf(scratch.path(name + ".txt")), contentOf(scratch.path("1.txt"))) << name;
    EXPECT_EQ(contentOf(scratch.path("frames" + name + title + ".txt")),
              contentOf(scratch.path("frames1" + title + ".txt")));
  }
}

// The title's credit line ends in the month and year of --date, the date the run is given.
TEST(HeadlessOutputs, TheTitleShowsTheMonthAndYearOfTheDateGiven) {
  const Scratch scratch;
  // The second date has a month below ten and another century: 1999-02-28 must give 02-99, with
  // its leading zero.
  for (const auto& [date, stamp] : {std::pair{"2023-11-05", "Kopie 11-23"}, std::pair{"1999-02-28", "Kopie 02-99"}}) {
    const std::string frames = scratch.path(std::string("frames-") + date);
    ASSERT_EQ(run({"--headless", "--keys=Q", "--date", date, "--frames", frames}).status, 0) << date;
    std::ifstream title(frames + "/" + *frameStem(1) + ".txt");
    std::string row;
    // Leaves the 22nd row of the title's text in row.
    for (int i = 0; i < 22; ++i) std::getline(title, row);
    EXPECT_TRUE(row.ends_with(stamp)) << date << ": " << row;
  }
}

// Each palette keeps every colour index and changes only the colour map, of the last frame and of
// every frame; --paper is --palette paper.
TEST(HeadlessOutputs, PalettesWriteTheSamePixelsInTheirColours) {
  const Scratch scratch;
  // The name serves for both the picture, with .png added, and the frames folder. The date is
  // fixed because the title shows it; two runs on either side of a month's end would otherwise
  // differ in their pixels.
  const auto runB5 = [&scratch](const std::string& name, std::vector<std::string> options) {
    options.insert(options.end(), {"--headless", "--keys=B5", "--date=2024-03-05", "--png", scratch.path(name + ".png"),
                                   "--frames", scratch.path(name)});
    return run(options).status;
  };
  ASSERT_EQ(runB5("plain", {}), 0);
  // Lays the 16 colours out as red, green, blue in turn, 48 bytes, which is the form readPng
  // gives.
  const auto colourMapOf = [](const std::array<Rgb, 16>& palette) {
    std::vector<std::uint8_t> colourMap;
    for (const Rgb colour : palette) colourMap.insert(colourMap.end(), {colour.r, colour.g, colour.b});
    return colourMap;
  };
  const struct {
    std::string name;
    std::string option;
    int scale;
    std::vector<std::uint8_t> colourMap;
  } looks[] = {
      {"paper1", "--paper", 1, colourMapOf(paperPalette())},
      {"paper3", "--palette=paper", 3, colourMapOf(paperPalette())},
      {"contrast2", "--palette=contrast", 2, colourMapOf(contrastPalette())},
  };
  // The expected colours come from the program's own palettes, so one is pinned by its numbers:
  // colour 0 on paper is white.
  ASSERT_EQ(std::vector<std::uint8_t>(looks[0].colourMap.begin(), looks[0].colourMap.begin() + 3),
            (std::vector<std::uint8_t>{255, 255, 255}));
  for (const auto& look : looks) {
    ASSERT_EQ(runB5(look.name, {look.option, "--scale=" + std::to_string(look.scale)}), 0) << look.name;
    // The last frame, the title and the first drawing.
    for (const std::string picture : {".png", "/000001.png", "/000003.png"}) {
      const Picture shown = readPng(scratch.path(look.name + picture));
      // The reference is at scale 1 in the usual colours. Indexes are compared here and colours on
      // the next line, so a palette that altered pixels is told apart from one with wrong colours.
      expectScaledPixels(readPng(scratch.path("plain" + picture)), shown, static_cast<png_uint_32>(look.scale),
                         look.name + picture);
      EXPECT_EQ(shown.colourMap, look.colourMap) << look.name + picture;
    }
  }
}

}  // namespace
