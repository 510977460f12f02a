#include "hosts/headless/headless_session.h"

#include <fstream>
#include <filesystem>
#include <sstream>

#include "drawings/draw_triple.h"
#include "frame/program.h"
#include "drawings/program_state.h"
#include "hosts/local_time.h"
#include "hosts/headless/frame_png.h"
#include "hosts/headless/frame_text.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_options.h"
#include "screen/screen.h"

namespace {

constexpr int exitFileError = 1;
constexpr int exitUsage = 2;
constexpr int exitWalkLimit = 3;

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return content.str();
}

// Runs the program until Q, the end of the script, or the walk limit; returns the exit status.
int play(HeadlessHost& host, std::ostream& err) {
  resetProgramState();
  attachHost(host);
  try {
    runProgram();
  } catch (const HeadlessStop& stop) {
    if (stop.reason == HeadlessStop::Reason::outputFailed) {
      err << "quolvane: cannot write " << stop.detail << "; check that its folder exists and is writable\n";
      return exitFileError;
    }
    if (stop.reason == HeadlessStop::Reason::walkLimit) {
      err << "quolvane: a drawing polled the keyboard --walk-limit times without a key; the run ends there\n";
      return host.scriptKeysUnread() ? exitWalkLimit : 0;
    }
  }
  return 0;
}

int writeOutputs(const HeadlessOptions& options, std::ostream& err) {
  if (options.pngFile && !writeFramePng(screenFrame(), *options.pngFile)) {
    err << "quolvane: cannot write " << *options.pngFile << "; check that its folder exists and is writable\n";
    return exitFileError;
  }
  if (options.textFile && !writeFrameText(screenText(), *options.textFile)) {
    err << "quolvane: cannot write " << *options.textFile << "; check that its folder exists and is writable\n";
    return exitFileError;
  }
  return 0;
}

std::optional<std::string> scriptText(const HeadlessOptions& options, std::ostream& err) {
  if (!options.keysFile) return options.keys.value_or("");
  auto script = readFile(*options.keysFile);
  if (!script) err << "quolvane: cannot read the keys file " << *options.keysFile << "\n";
  return script;
}

bool prepareFramesDirectory(const HeadlessOptions& options, std::ostream& err) {
  if (!options.framesDirectory) return true;
  std::error_code error;
  std::filesystem::create_directories(*options.framesDirectory, error);
  if (!error) return true;
  err << "quolvane: cannot create the frames folder " << *options.framesDirectory << ": " << error.message() << "\n";
  return false;
}

int runWithOptions(const HeadlessOptions& options, std::ostream& err) {
  const auto script = scriptText(options, err);
  if (!script) return exitFileError;
  auto groups = parseKeyScript(*script);
  if (const auto* error = std::get_if<ScriptError>(&groups)) {
    err << "quolvane: bad key script: " << error->message << "\n";
    return exitUsage;
  }
  if (!prepareFramesDirectory(options, err)) return exitFileError;
  HeadlessHost host(std::get<std::vector<KeyGroup>>(std::move(groups)), options.date.value_or(localTimeText("%m-%d-%Y")),
                    options.walkLimit, options.framesDirectory);
  const int status = play(host, err);
  const int outputStatus = writeOutputs(options, err);
  return status != 0 ? status : outputStatus;
}

}  // namespace

int runHeadless(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const auto parsed = parseHeadlessOptions(arguments);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << "quolvane: " << usage->message << "; see quolvane --headless --help\n";
    return exitUsage;
  }
  const auto& options = std::get<HeadlessOptions>(parsed);
  if (options.help) {
    out << headlessUsage;
    return 0;
  }
  return runWithOptions(options, err);
}

HeadlessResult runKeyScript(std::string_view script, std::string_view date, double walkLimit) {
  std::ostringstream err;
  HeadlessResult result;
  auto groups = parseKeyScript(script);
  if (const auto* error = std::get_if<ScriptError>(&groups)) {
    result.exitStatus = exitUsage;
    result.errors = error->message;
    return result;
  }
  const std::string isoDate(date);
  HeadlessHost host(std::get<std::vector<KeyGroup>>(std::move(groups)),
                    isoDate.substr(5, 2) + "-" + isoDate.substr(8, 2) + "-" + isoDate.substr(0, 4), walkLimit,
                    std::nullopt);
  result.exitStatus = play(host, err);
  result.frame = screenFrame();
  result.textLines = frameTextLines(screenText());
  result.errors = err.str();
  return result;
}
