#pragma once
// The commands that keep the drawing, with the captions and shortcuts both programs show, in
// the order of their menu.
#include <array>
#include <span>

namespace document {

enum class Command { Undo, Redo, Open, Save, SaveAs, Copy, Paste };

// A letter key with Ctrl, and Shift or not.
struct Shortcut {
  char letter;  // 'A'..'Z'
  bool shift;
};

struct CommandEntry {
  Command command;
  const char* caption;  // UTF-8
  Shortcut shortcut;    // the one the menu shows
  bool separatorAfter;
};

inline constexpr std::array<CommandEntry, 7> kCommandMenu{{
    {Command::Undo, "Späť", {'Z', false}, false},
    {Command::Redo, "Znova", {'Y', false}, true},
    {Command::Open, "Otvoriť obrázok…", {'O', false}, false},
    {Command::Save, "Uložiť", {'S', false}, false},
    {Command::SaveAs, "Uložiť ako…", {'S', true}, true},
    {Command::Copy, "Kopírovať", {'C', false}, false},
    {Command::Paste, "Vložiť", {'V', false}, false},
}};

struct ShortcutBinding {
  Shortcut shortcut;
  Command command;
};

// Every shortcut, the menu's and the second one of redo.
inline constexpr std::array<ShortcutBinding, 8> kShortcuts{{
    {{'Z', false}, Command::Undo},
    {{'Y', false}, Command::Redo},
    {{'Z', true}, Command::Redo},
    {{'O', false}, Command::Open},
    {{'S', false}, Command::Save},
    {{'S', true}, Command::SaveAs},
    {{'C', false}, Command::Copy},
    {{'V', false}, Command::Paste},
}};

}  // namespace document
