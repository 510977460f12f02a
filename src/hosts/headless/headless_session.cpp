// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/headless/headless_session.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>

#include "hosts/common/date_text.h"
#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"
#include "hosts/common/text_lines.h"
#include "hosts/headless/frame_files.h"
#include "hosts/headless/frames_folder.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/output_file.h"
#include "hosts/headless/worksheet_file.h"
#include "program/program.h"
#include "screen/screen.h"

namespace {

// How a run ended: its exit status, and whether its last frame is the one the script asked for.
struct RunEnd {
  int status;
  // False only for a bad or unreadable script; runScript then returns without writing the final
  // outputs.
  bool outputsWanted;
};

std::string unreadableLine(const std::string& path, const std::string& reason) {
  if (path == standardStreamPath) return "cannot read the keys from standard input: " + reason;
  return "cannot read the keys file " + path + ": " + reason;
}

// Turns the host's reason into an exit status and, except at a plain end of the script, a line on
// `err`. A failed frame still leaves the final outputs wanted, because the script itself was
// sound.
RunEnd stopped(const HeadlessStop& stop, const HeadlessHost& host, const std::string& scriptName, std::ostream& err) {
  switch (stop.reason) {
    case HeadlessStop::Reason::scriptEnded: return {exitDone, true};
    case HeadlessStop::Reason::walkLimit:
      report(err,
             "a drawing polled the keyboard --walk-limit times without a key, so the run ends there; "
             "a key in a group with the step, as in [SX], stops a drawing, or raise --walk-limit");
      // Reaching the limit is an error only while the script still has keys or a fault to show; a
      // drawing that merely runs on after the last key ends the run normally.
      return {host.scriptKeysUnread() ? exitWalkLimit : exitDone, true};
    case HeadlessStop::Reason::outputFailed: report(err, stop.detail); return {exitFileFailed, true};
    case HeadlessStop::Reason::tooManyFrames:
      report(err, "the run stops before frame " + std::to_string(mostFrames + 1) +
                      ", since frame names have six digits; split the script into shorter runs");
      return {exitFileFailed, true};
    case HeadlessStop::Reason::badScript: report(err, "bad key script: " + stop.detail); return {exitUsage, false};
    case HeadlessStop::Reason::unreadableScript:
      report(err, unreadableLine(scriptName, stop.detail));
      return {exitFileFailed, false};
  }
  return {exitDone, true};
}

// Runs the program until Q, the end of the script, the walk limit or a failure.
RunEnd play(Program& program, HeadlessHost& host, const std::string& scriptName, std::ostream& err) {
  // The host keeps a pointer to this record, so it has to be set before the run for a stop to copy
  // the page along with the picture.
  host.follow(program.shown);
  program.run();
  // No stop recorded means that the program ended by itself, which counts as success.
  if (const auto& stop = host.stop()) return stopped(*stop, host, scriptName, err);
  return {exitDone, true};
}

// What the run leaves: the picture of the wait where the host stopped it, or the screen after Q.
ShownPicture lastPicture(const Program& program, const HeadlessHost& host) {
  // The host's copy comes first, since the program may have painted over its own screen after the
  // stop. A stop before anything was presented leaves no copy, and the program's screen serves
  // instead.
  if (const auto& picture = host.stoppedPicture()) return *picture;
  return {program.screen.frame, program.screen.text, program.shown};
}

// Shared by the single picture and the frames folder, so both come out in the same scale and
// palette.
PictureStyle pictureStyle(const HeadlessOptions& options) { return {options.scale, options.palette}; }

// Every output is tried, so one that fails doesn't cost the other.
int writeOutputs(const HeadlessOptions& options, const ShownPicture& picture, std::ostream& err) {
  // The initializers run from first to last and all finish before the loop reports anything; an
  // output not asked for yields no failure.
  const std::optional<std::string> failures[] = {
      options.pngFile ? writePngFile(*options.pngFile, picture.frame, pictureStyle(options)) : std::nullopt,
      options.textFile ? writeTextFile(*options.textFile, picture.text) : std::nullopt,
      options.describeFile ? writeDescriptionFile(*options.describeFile, picture.shown) : std::nullopt,
      options.worksheetFile ? writeWorksheetFile(*options.worksheetFile, options.setNumber, options.link.value_or(""))
                            : std::nullopt,
  };
  int status = exitDone;
  for (const auto& failure : failures) {
    if (!failure) continue;
    report(err, *failure);
    // One failure is enough to fail the run, and a later success doesn't reset the status.
    status = exitFileFailed;
  }
  return status;
}

// The keys file, open for reading.
std::optional<int> openedKeysFile(const std::string& path, std::ostream& err) {
  // A copy of standard input, which the script's end closes.
  const int descriptor =
      path == standardStreamPath ? fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0) : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // Zero is a valid descriptor, so only negative values count as failure.
  if (descriptor >= 0) return descriptor;
  report(err, unreadableLine(path, std::strerror(errno)));
  return std::nullopt;
}

std::optional<FrameFolder> frameFolder(const HeadlessOptions& options) {
  if (!options.framesDirectory) return std::nullopt;
  return FrameFolder{*options.framesDirectory, pictureStyle(options)};
}

int runScript(ScriptBytes& bytes, const HeadlessOptions& options, std::ostream& err) {
  // Declared first and so destroyed last: the folder stays locked until the run is over and the
  // final outputs are written. It stays empty when no frames are asked for.
  std::optional<FramesFolderClaim> claim;
  if (options.framesDirectory) claim.emplace(*options.framesDirectory);
  // A refused folder ends the run before the program starts, so no frame is written into it.
  if (claim && claim->refusal()) {
    report(err, claim->refusal()->line);
    return claim->refusal()->status;
  }
  KeyScriptReader reader(bytes);
  // The host refers to the reader rather than owning it, so the reader must be declared before it
  // and outlive it.
  HeadlessHost host(reader, options.date.value_or(todaysDateText()), options.walkLimit, frameFolder(options));
  Program program{host};
  const RunEnd end = play(program, host, options.keysFile.value_or(""), err);
  if (!end.outputsWanted) return end.status;
  const int outputStatus = writeOutputs(options, lastPicture(program, host), err);
  // The run's own failure outranks that of an output: a run cut off at the walk limit with keys
  // unread returns exitWalkLimit even if the PNG could not be written, and that failure is still
  // reported.
  return end.status != exitDone ? end.status : outputStatus;
}

}  // namespace

int runHeadless(const HeadlessOptions& options, std::ostream& err) {
  // Checked before any key is read or folder claimed, so a refusal leaves nothing behind.
  if (options.pngFile == standardStreamPath && isatty(STDOUT_FILENO)) {
    report(err, "a PNG is no text for the terminal; redirect standard output, as in --png - > picture.png");
    return exitUsage;
  }
  if (!options.keysFile) {
    // Without keys the script is empty, and the program runs until its first wait for a key, the
    // walk limit or its own end. The view points into `options`, which outlives the run.
    ScriptBytes bytes(options.keys ? std::string_view(*options.keys) : std::string_view());
    return runScript(bytes, options, err);
  }
  const auto descriptor = openedKeysFile(*options.keysFile, err);
  if (!descriptor) return exitFileFailed;
  ScriptBytes bytes(*descriptor);
  // The first read shows at once a folder, or a file the OS cannot read.
  bytes.ahead(1);
  // Caught here, an unreadable file is reported before runScript creates or locks a frames folder.
  if (!bytes.failure().empty()) {
    report(err, unreadableLine(*options.keysFile, bytes.failure()));
    return exitFileFailed;
  }
  return runScript(bytes, options, err);
}

// Takes the same path through play and lastPicture as a command-line run, but writes no files:
// messages are collected in a string, and the frames folder is left out.
HeadlessResult runKeyScript(std::string_view script, std::string_view date, double walkLimit) {
  ScriptBytes bytes(script);
  KeyScriptReader reader(bytes);
  // A date that dateTextOf cannot convert becomes an empty text rather than an error.
  HeadlessHost host(reader, dateTextOf(date).value_or(""), walkLimit, std::nullopt);
  Program program{host};
  std::ostringstream err;
  HeadlessResult result;
  // Only the status is used, so the picture is returned even after a bad script.
  result.exitStatus = play(program, host, "", err).status;
  ShownPicture picture = lastPicture(program, host);
  result.frame = picture.frame;
  result.text = picture.text;
  result.textLines = frameTextLines(picture.text);
  // Read after the program has returned, so it can be later than the picture, which dates from the
  // stop.
  result.state = program.state;
  result.shown = picture.shown;
  result.errors = err.str();
  return result;
}
