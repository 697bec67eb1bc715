#include "ProgramArguments.h"

namespace kresbar {
namespace {

// The options Qt's application object reads from the command line (QGuiApplication's and
// QApplication's, the X11 ones included).
constexpr ToolkitOption kQtOptions[] = {
    {"-platform", true}, {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true}, {"-qwindowtitle", true}, {"-session", true},
    {"-display", true}, {"-geometry", true}, {"-name", true}, {"-title", true}, {"-visual", true},
    {"-style", true}, {"-stylesheet", true}, {"-reverse", false}, {"-widgetcount", false},
    {"-nograb", false}, {"-dograb", false}, {"-sync", false},
};

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

std::span<const ToolkitOption> ToolkitOptions() { return kQtOptions; }

}  // namespace kresbar
