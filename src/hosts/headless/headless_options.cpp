/*
 * Turns the command line of a headless run into a HeadlessOptions, or into a UsageError that holds
 * the message for the user. The parser splits each argument into a name and a value and looks the
 * name up in a table of setters; the setter checks the value, stores it and returns a message if
 * it is wrong. The first problem ends the parsing, so a caller gets either complete options or one
 * error.
 */
#include "hosts/headless/headless_options.h"

#include <charconv>
#include <functional>
#include <map>

const char* const headlessUsage =
    "usage: quolvane --headless [--keys SCRIPT | --keys-file FILE] [--png FILE] [--text FILE]\n"
    "                [--frames DIR] [--date YYYY-MM-DD] [--walk-limit N]\n"
    "\n"
    "Runs the program without a window: the key script is typed, pauses take no time, and the\n"
    "screen is written out when the run ends.\n"
    "  --keys SCRIPT      keys to type, UTF-8: each character one key; <Name> a named key\n"
    "                     (Enter Esc Tab Backspace Space Up Down Left Right Home End PgUp PgDn\n"
    "                     Ins Del F1..F12, <#XX> the scan code XX, <lt> <gt> <lb> <rb> for < > [ ]);\n"
    "                     [..] keys pressed together. Newlines and tabs are skipped.\n"
    "  --keys-file FILE   read the script from FILE\n"
    "  --png FILE         write the last frame as an indexed PNG\n"
    "  --text FILE        write the last frame's text as 30 UTF-8 lines\n"
    "  --frames DIR       write DIR/0001.png and DIR/0001.txt ... at every pause and key request\n"
    "  --date YYYY-MM-DD  the date the title shows (default: today)\n"
    "  --walk-limit N     end a drawing that polled the keyboard N times without a key (100000)\n"
    "\n"
    "The N key asks for m,n or for a triple a,b,c. For m,n, m is held within 2 to 100, an n above m\n"
    "becomes m-1, and n is rounded to the other parity than m (down by one for an odd m, up for an\n"
    "even m); then m must be whole and n at least 1, below m and without a common factor with m; the\n"
    "triple is m*m-n*n, 2*m*n, m*m+n*n. For a,b,c, three whole numbers of any size in digits alone,\n"
    "the legs in either order, with a*a+b*b = c*c and no common factor. Enter at the \"?\" that\n"
    "follows starts from the triple; Esc cancels the entry; an entry that breaks these rules is\n"
    "refused with a message and changes nothing.\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 bad usage or script,\n"
    "3 the walk limit ended the run before all keys were typed.\n";

namespace {

bool isDigits(const std::string& text, std::size_t from, std::size_t count) {
  // Text that is too short counts as not being digits, so callers need not check the length first.
  if (from + count > text.size()) return false;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// Only for ranges that isDigits has accepted: std::stoi throws on text that does not start with a
// number.
int numberAt(const std::string& text, std::size_t from, std::size_t count) {
  return std::stoi(text.substr(from, count));
}

// YYYY-MM-DD to the program's mm-dd-yyyy.
std::optional<std::string> parseDate(const std::string& text) {
  // The length is checked first, so the fixed positions 4 and 7 exist when they are read.
  if (text.size() != 10 || !isDigits(text, 0, 4) || text[4] != '-' || !isDigits(text, 5, 2) || text[7] != '-' ||
      !isDigits(text, 8, 2)) {
    return std::nullopt;
  }
  const int month = numberAt(text, 5, 2);
  const int day = numberAt(text, 8, 2);
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  // Reorders the text itself and so keeps leading zeros: "2026-03-09" becomes "03-09-2026".
  return text.substr(5, 2) + "-" + text.substr(8, 2) + "-" + text.substr(0, 4);
}

std::optional<double> parseWalkLimit(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "100x" is refused; a number too large for long long sets
  // the error, and "-5" parses but fails the lower bound.
  if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
  return static_cast<double>(value);
}

using ValueSetter = std::function<std::optional<std::string>(HeadlessOptions&, const std::string&)>;

// Stores a value that needs no check; the empty result tells the parser that there was no problem.
// A repeated option replaces the earlier value.
std::optional<std::string> store(std::optional<std::string>& field, const std::string& value) {
  field = value;
  return std::nullopt;
}

// Maps each option that takes a value to its setter. The map is built on the first call and kept,
// so the iterators that the parser compares from separate calls belong to the same map.
const std::map<std::string, ValueSetter>& valueOptions() {
  static const std::map<std::string, ValueSetter> options{
      {"--keys", [](HeadlessOptions& o, const std::string& v) { return store(o.keys, v); }},
      {"--keys-file", [](HeadlessOptions& o, const std::string& v) { return store(o.keysFile, v); }},
      {"--png", [](HeadlessOptions& o, const std::string& v) { return store(o.pngFile, v); }},
      {"--text", [](HeadlessOptions& o, const std::string& v) { return store(o.textFile, v); }},
      {"--frames", [](HeadlessOptions& o, const std::string& v) { return store(o.framesDirectory, v); }},
      {"--date",
       [](HeadlessOptions& o, const std::string& v) -> std::optional<std::string> {
         // A bad date leaves the field empty, but the message returned next makes the parser drop
         // the options altogether.
         o.date = parseDate(v);
         if (!o.date) return "--date takes a date as YYYY-MM-DD, not '" + v + "'";
         return std::nullopt;
       }},
      {"--walk-limit",
       [](HeadlessOptions& o, const std::string& v) -> std::optional<std::string> {
         const auto limit = parseWalkLimit(v);
         if (!limit) return "--walk-limit takes a whole number of at least 1, not '" + v + "'";
         o.walkLimit = *limit;
         return std::nullopt;
       }},
  };
  return options;
}

}  // namespace

std::variant<HeadlessOptions, UsageError> parseHeadlessOptions(const std::vector<std::string>& arguments) {
  HeadlessOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    // Splits at the first "=" only, so "--keys=a=b" gives the name "--keys" and the value "a=b".
    // An argument that does not start with "--" stays whole and is then reported as unknown.
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (name == "--headless" || name == "--help") {
      // Help is only noted here and parsing goes on, so a later mistake still gives a UsageError
      // instead of the options.
      options.help = options.help || name == "--help";
      if (value) return UsageError{name + " takes no value"};
      continue;
    }
    const auto option = valueOptions().find(name);
    if (option == valueOptions().end()) return UsageError{"unknown option '" + name + "'"};
    if (!value) {
      if (i + 1 == arguments.size()) return UsageError{name + " needs a value"};
      // Takes the next argument whatever it looks like, even one that starts with "--", and moves
      // i past it so that it is not read as an option.
      value = arguments[++i];
    }
    if (const auto problem = option->second(options, *value)) return UsageError{*problem};
  }
  // Checked after the loop, so the two are refused together in either order.
  if (options.keys && options.keysFile) return UsageError{"give either --keys or --keys-file, not both"};
  return options;
}
