/*
 * Turns one line of text into a call on the rig or the store and a JSON answer. RunCommand looks
 * up the first word in a table of handlers that share one signature. A handler takes its further
 * words from Arguments, in order, and adds to the answer only if it has something to tell.
 * Whatever cannot be done is thrown as a Refusal, which RunCommand turns into an answer with "ok"
 * false. Words beyond those a handler asks for are ignored.
 */
#include "tools/drive/commands.h"

#include <map>
#include <sstream>

#include "platform/store/store.h"
#include "tests/support/rig.h"

namespace zephrane {
namespace {

using Answer = nlohmann::ordered_json;

// A command that cannot be carried out. The driver answers with the reason and reads on.
struct Refusal {
  std::string reason;
};

// The words of a command after the first.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words(line) {}

  template <class T>
  T Next(const char* what) {
    std::string word;
    words >> word;
    std::istringstream reader(word);
    T value{};
    // The word must be used up whole: as an int, "12" is taken, but "12x" and "1.5" are refused. A
    // missing word reads as empty and is refused too.
    if (!(reader >> value) || !reader.eof()) throw Refusal{std::string("expected ") + what};
    return value;
  }
  // Braces evaluate from left to right, so X is read before Y.
  Vec2 Point() { return {Next<float>("X"), Next<float>("Y")}; }
  std::string Rest() {
    std::string rest;
    // Skips just the one space after the last word; further spaces belong to the text.
    words.ignore();
    std::getline(words, rest);
    return rest;
  }

 private:
  std::istringstream words;
};

// Gives a reference into the table, so the table must outlive its use. The match is exact,
// capitals included.
template <class T>
const T& Named(const std::map<std::string, T>& table, const std::string& name, const char* kind) {
  const auto found = table.find(name);
  if (found == table.end()) throw Refusal{std::string("no such ") + kind + ": " + name};
  return found->second;
}

void Wait(Rig& rig, Arguments& arguments, Answer&) {
  const auto seconds = arguments.Next<float>("SECONDS");
  // The upper limit keeps a slip of the keyboard from running the game almost without end; 1e6
  // seconds are already 60 million frames.
  if (seconds < 0 || seconds > 1e6f) throw Refusal{"expected SECONDS"};
  rig.Wait(seconds);
}

void Tap(Rig& rig, Arguments& arguments, Answer&) {
  const auto name = arguments.Next<std::string>("NAME");
  if (!rig.TryTap(name)) throw Refusal{"no control \"" + name + "\" can be touched now"};
}

// One body for Down and Move, which take the same arguments.
template <void (Rig::*touch)(int, Vec2)>
void Touch(Rig& rig, Arguments& arguments, Answer&) {
  // Read in a statement of its own, so that the finger comes before the point.
  const int finger = arguments.Next<int>("ID");
  (rig.*touch)(finger, arguments.Point());
}

void Lift(Rig& rig, Arguments& arguments, Answer&) { rig.Up(arguments.Next<int>("ID")); }

void PressKey(Rig& rig, Arguments& arguments, Answer&) {
  static const std::map<std::string, Key> keys{{"back", Key::back}, {"space", Key::space}, {"D", Key::d},
                                               {"R", Key::r},       {"C", Key::c},         {"I", Key::i}};
  rig.PressKey(Named(keys, arguments.Next<std::string>("a key"), "key"));
}

void Focus(Rig& rig, Arguments& arguments, Answer&) { rig.SetFocus(arguments.Next<int>("0 or 1") != 0); }

void Get(Rig&, Arguments& arguments, Answer& answer) {
  const auto value = Store::Get(arguments.Next<std::string>("KEY"));
  // The store holds values of several types, and each becomes its own kind of JSON. A key that is
  // not there gives null.
  answer["value"] = value ? std::visit([](const auto& held) { return Answer(held); }, *value) : Answer();
}

void Set(Rig&, Arguments& arguments, Answer&) {
  const auto key = arguments.Next<std::string>("KEY");
  const auto type = arguments.Next<std::string>("int, float or string");
  if (type == "int") return Store::SetInt(key, arguments.Next<int>("an integer"));
  if (type == "float") return Store::SetFloat(key, arguments.Next<float>("a number"));
  // A string takes the rest of the line, so it may contain spaces or be empty.
  if (type == "string") return Store::SetString(key, arguments.Rest());
  throw Refusal{"expected int, float or string"};
}

void Shot(Rig& rig, Arguments& arguments, Answer&) {
  // The rest of the line, so that a path may contain spaces.
  const std::string file = arguments.Rest();
  if (!rig.Shot(file)) throw Refusal{"cannot write \"" + file + "\""};
}

// Merges the picture into the answer, beside "ok".
void Describe(Rig& rig, Arguments&, Answer& answer) { answer.update(Look(rig)); }

}  // namespace

Answer RunCommand(Rig& rig, const std::string& line) {
  using Command = void (*)(Rig&, Arguments&, Answer&);
  static const std::map<std::string, Command> commands{{"wait", Wait},
                                                       {"tap", Tap},
                                                       {"down", Touch<&Rig::Down>},
                                                       {"move", Touch<&Rig::Move>},
                                                       {"up", Lift},
                                                       {"key", PressKey},
                                                       {"focus", Focus},
                                                       {"get", Get},
                                                       {"set", Set},
                                                       {"shot", Shot},
                                                       {"look", Describe}};
  try {
    Arguments arguments(line);
    Answer answer{{"ok", true}};
    Named(commands, arguments.Next<std::string>("a command"), "command")(rig, arguments, answer);
    // Asked after the command, since the command itself may have ended the game.
    if (rig.HasQuit()) answer["quit"] = true;
    return answer;
  } catch (const Refusal& refusal) {
    // A fresh answer, so nothing that the handler had already filled in gets out with the refusal.
    return {{"ok", false}, {"error", refusal.reason}};
  }
}

}  // namespace zephrane
