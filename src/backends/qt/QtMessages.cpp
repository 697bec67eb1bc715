#include "QtMessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace ui::qt {
namespace {

bool starting = false;
std::vector<std::string> held;

// Qt's message on one line: line breaks and other control characters become spaces, runs of
// spaces one; a long message (the list of plugins) is cut.
std::string OneLine(const QString& message) {
  std::string line;
  for (const char c : message.simplified().toStdString()) line += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  constexpr std::size_t kLongest = 200;
  if (line.size() > kLongest) line = line.substr(0, kLongest) + "...";
  return line;
}

void Print(const std::string& line) { std::fprintf(stderr, "kresbar: %s\n", line.c_str()); }

// A fatal message ends the process here, before Qt aborts it. At start-up the first message
// held back names the cause ("Could not find the Qt platform plugin ..."); Qt's own fatal
// text only says that start-up failed.
[[noreturn]] void EndWith(const std::string& fatal) {
  Print(starting ? "cannot start the display platform: " + (held.empty() ? fatal : held.front()) : fatal);
  std::fflush(stdout);
  std::_Exit(1);
}

void Handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const std::string line = OneLine(message);
  if (type == QtFatalMsg) EndWith(line);
  if (starting) {
    held.push_back(line);
  } else {
    Print(line);
  }
}

}  // namespace

void BeginStartMessages() {
  starting = true;
  qInstallMessageHandler(Handle);
}

void EndStartMessages() {
  starting = false;
  for (const std::string& line : held) Print(line);
  held.clear();
}

}  // namespace ui::qt
