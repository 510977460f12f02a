#include "hosts/headless/headless_session.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>

#include "drawings/program_state.h"
#include "frame/program.h"
#include "hosts/common/date_text.h"
#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"
#include "hosts/headless/frame_text.h"
#include "hosts/headless/headless_host.h"
#include "hosts/native/frame_png.h"
#include "screen/screen.h"

namespace {

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return content.str();
}

void reportUnwritable(std::ostream& err, const std::string& path) {
  report(err, "cannot write " + path + "; check that its folder exists and is writable");
}

// The host that types the script, or the line that says what is wrong with the script.
std::variant<HeadlessHost, std::string> hostFor(std::string_view script, const HeadlessOptions& options) {
  auto groups = parseKeyScript(script);
  if (const auto* error = std::get_if<ScriptError>(&groups)) return "bad key script: " + error->message;
  return HeadlessHost(std::get<std::vector<KeyGroup>>(std::move(groups)), options.date.value_or(todaysDateText()),
                      options.walkLimit, options.framesDirectory);
}

// Runs the program until Q, the end of the script, or the walk limit; returns the exit status.
int play(HeadlessHost& host, std::ostream& err) {
  resetProgramState();
  attachHost(host);
  try {
    runProgram();
  } catch (const HeadlessStop& stop) {
    if (stop.reason == HeadlessStop::Reason::outputFailed) {
      reportUnwritable(err, stop.detail);
      return exitFileFailed;
    }
    if (stop.reason == HeadlessStop::Reason::walkLimit) {
      report(err, "a drawing polled the keyboard --walk-limit times without a key; the run ends there");
      return host.scriptKeysUnread() ? exitWalkLimit : exitDone;
    }
  }
  return exitDone;
}

int writeOutputs(const HeadlessOptions& options, std::ostream& err) {
  if (options.pngFile && !writeFramePng(screenFrame(), *options.pngFile)) {
    reportUnwritable(err, *options.pngFile);
    return exitFileFailed;
  }
  if (options.textFile && !writeFrameText(screenText(), *options.textFile)) {
    reportUnwritable(err, *options.textFile);
    return exitFileFailed;
  }
  return exitDone;
}

std::optional<std::string> scriptText(const HeadlessOptions& options, std::ostream& err) {
  if (!options.keysFile) return options.keys.value_or("");
  auto script = readFile(*options.keysFile);
  if (!script) report(err, "cannot read the keys file " + *options.keysFile);
  return script;
}

bool prepareFramesDirectory(const HeadlessOptions& options, std::ostream& err) {
  if (!options.framesDirectory) return true;
  std::error_code error;
  std::filesystem::create_directories(*options.framesDirectory, error);
  if (!error) return true;
  report(err, "cannot create the frames folder " + *options.framesDirectory + ": " + error.message());
  return false;
}

}  // namespace

int runHeadless(const HeadlessOptions& options, std::ostream& err) {
  const auto script = scriptText(options, err);
  if (!script) return exitFileFailed;
  auto host = hostFor(*script, options);
  if (const auto* problem = std::get_if<std::string>(&host)) {
    report(err, *problem);
    return exitUsage;
  }
  if (!prepareFramesDirectory(options, err)) return exitFileFailed;
  const int status = play(std::get<HeadlessHost>(host), err);
  const int outputStatus = writeOutputs(options, err);
  return status != exitDone ? status : outputStatus;
}

HeadlessResult runKeyScript(std::string_view script, std::string_view date, double walkLimit) {
  HeadlessOptions options;
  options.date = dateTextOf(date);
  options.walkLimit = walkLimit;
  HeadlessResult result;
  auto host = hostFor(script, options);
  if (const auto* problem = std::get_if<std::string>(&host)) {
    result.exitStatus = exitUsage;
    result.errors = *problem;
    return result;
  }
  std::ostringstream err;
  result.exitStatus = play(std::get<HeadlessHost>(host), err);
  result.frame = screenFrame();
  result.textLines = frameTextLines(screenText());
  result.errors = err.str();
  return result;
}
