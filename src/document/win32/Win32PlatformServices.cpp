#include "Win32PlatformServices.h"

#include <commdlg.h>

#include <cstring>
#include <exception>
#include <utility>
#include <vector>

#include "WicCodecs.h"
#include "WideText.h"
#include "document/BmpFormat.h"
#include "document/PictureCommands.h"
#include "document/PictureDecoding.h"

namespace document::win32 {
namespace {

// Filters as the dialogs take them: pairs of caption and pattern, each ending with a zero.
const wchar_t kOpenFilter[] = L"Obrázky (*.png; *.bmp; *.jpg; *.jpeg; *.gif)\0*.png;*.bmp;*.jpg;*.jpeg;*.gif\0"
                              L"Všetky súbory (*.*)\0*.*\0";
const wchar_t kSaveFilter[] = L"Obrázok PNG (*.png)\0*.png\0Obrázok BMP, 24 bitov (*.bmp)\0*.bmp\0";
// The dialog counts filter pairs from 1, so this must follow the order of pairs in kSaveFilter.
constexpr DWORD kBmpFilterIndex = 2;
constexpr std::size_t kFileHeaderSize = 14;

// Registering the same name again returns the same id, so repeated calls agree.
UINT PngClipboardFormat() { return RegisterClipboardFormatW(L"PNG"); }

// The handle stays the clipboard's property, so the bytes are copied out and it is never freed
// here. GlobalSize can exceed the size first asked for, so spare bytes may follow the data.
// Failure gives an empty vector.
std::vector<std::uint8_t> ClipboardBytes(UINT format) {
  std::vector<std::uint8_t> bytes;
  HANDLE data = GetClipboardData(format);
  if (!data) return bytes;
  if (const auto* from = static_cast<const std::uint8_t*>(GlobalLock(data))) {
    bytes.assign(from, from + GlobalSize(data));
    GlobalUnlock(data);
  }
  return bytes;
}

bool PutClipboardBytes(UINT format, const std::uint8_t* bytes, std::size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return false;
  std::memcpy(GlobalLock(memory), bytes, size);
  GlobalUnlock(memory);
  // On success the system owns the memory and it must not be freed; on failure it is still ours.
  if (SetClipboardData(format, memory)) return true;
  GlobalFree(memory);
  return false;
}

// A CF_DIB is a bitmap file without its 14-byte file header: put one in front.
std::vector<std::uint8_t> BitmapFileOfDib(const std::vector<std::uint8_t>& dib) {
  if (dib.size() < sizeof(BITMAPINFOHEADER)) return {};
  BITMAPINFOHEADER header;
  std::memcpy(&header, dib.data(), sizeof header);
  std::size_t colours = header.biClrUsed;
  // Zero colours used means a full palette at 8 bits or fewer: 8 bits give 256 entries, so the
  // pixels start at 14 + 40 + 256 * 4 = 1078.
  if (colours == 0 && header.biBitCount <= 8) colours = std::size_t{1} << header.biBitCount;
  // With the 40-byte header, three 4-byte colour masks follow it; larger headers hold the masks
  // within biSize.
  std::size_t masks = header.biSize == sizeof(BITMAPINFOHEADER) && header.biCompression == BI_BITFIELDS ? 12 : 0;
  const std::uint32_t offset = static_cast<std::uint32_t>(kFileHeaderSize + header.biSize + masks + colours * 4);
  const std::uint32_t size = static_cast<std::uint32_t>(kFileHeaderSize + dib.size());
  std::vector<std::uint8_t> file{'B', 'M'};
  // File size, reserved zero and pixel offset, low byte first: with the two letters, 14 bytes.
  for (std::uint32_t value : {size, 0u, offset})
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

}  // namespace

std::optional<std::string> Win32PlatformServices::ChooseFileToOpen() {
  wchar_t path[MAX_PATH * 4] = L"";
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  dialog.lpstrFilter = kOpenFilter;
  dialog.lpstrFile = path;
  dialog.nMaxFile = static_cast<DWORD>(std::size(path));
  dialog.lpstrTitle = L"Otvoriť obrázok";
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // Cancelling and a failed dialog both end here.
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return Utf8(path);
}

// A suggestion that ends in a separator is the folder to start in.
std::optional<SaveChoice> Win32PlatformServices::ChooseFileToSave(const std::string& suggested) {
  wchar_t path[MAX_PATH * 4] = L"";
  const std::wstring start = Wide(suggested);
  const bool folder = !start.empty() && (start.back() == L'\\' || start.back() == L'/');
  if (!folder && start.size() < std::size(path)) start.copy(path, start.size());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  if (folder) dialog.lpstrInitialDir = start.c_str();
  dialog.lpstrFilter = kSaveFilter;
  dialog.nFilterIndex = FormatOfName(suggested) == FileFormat::Bmp ? kBmpFilterIndex : 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = static_cast<DWORD>(std::size(path));
  dialog.lpstrTitle = L"Uložiť obrázok";
  dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  const std::string chosen = Utf8(path);
  return ChoiceOfName(chosen, dialog.nFilterIndex == kBmpFilterIndex ? FileFormat::Bmp : FileFormat::Png);
}

EncodeResult Win32PlatformServices::EncodePng(const graphics::TBitmap& picture) { return codecs_->EncodePng(picture); }

// Other programs take the DIB; those that keep colours exactly prefer the PNG.
void Win32PlatformServices::PutOnClipboard(const graphics::TBitmap& picture) {
  if (!OpenClipboard(window_)) return;
  // Also makes this window the clipboard owner, so it must come before the data is set.
  EmptyClipboard();
  const std::vector<std::uint8_t> bmp = EncodeBmp(picture);
  PutClipboardBytes(CF_DIB, bmp.data() + kFileHeaderSize, bmp.size() - kFileHeaderSize);
  const EncodeResult png = codecs_->EncodePng(picture);
  if (png.problem.empty()) PutClipboardBytes(PngClipboardFormat(), png.bytes.data(), png.bytes.size());
  CloseClipboard();
}

std::optional<RasterImage> Win32PlatformServices::ClipboardImage(std::int32_t maxWidth, std::int32_t maxHeight) {
  if (!OpenClipboard(window_)) return std::nullopt;
  std::optional<DecodeResult> decoded;
  if (IsClipboardFormatAvailable(PngClipboardFormat())) {
    decoded = DecodePicture(ClipboardBytes(PngClipboardFormat()), maxWidth, maxHeight);
  } else if (IsClipboardFormatAvailable(CF_DIB)) {
    decoded = DecodePicture(BitmapFileOfDib(ClipboardBytes(CF_DIB)), maxWidth, maxHeight);
  }
  CloseClipboard();
  if (!decoded || !decoded->problem.empty()) return std::nullopt;
  return std::move(decoded->image);
}

Win32PlatformServices::~Win32PlatformServices() {
  for (const auto& [timer, job] : jobs_) KillTimer(window_, timer);
  jobs_.clear();
}

bool Win32PlatformServices::ClipboardHasImage() {
  return IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(PngClipboardFormat());
}

void Win32PlatformServices::ShowError(const std::string& message) {
  MessageBoxW(window_, Wide(message).c_str(), L"kresbar", MB_OK | MB_ICONERROR);
}

namespace {

// The captions that the next message box of this thread gets on its buttons, by their ids.
std::vector<std::pair<int, std::wstring>> pendingCaptions;
HHOOK captionHook = nullptr;

LRESULT CALLBACK PutCaptions(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    for (const auto& [id, caption] : pendingCaptions) SetDlgItemTextW(box, id, caption.c_str());
    UnhookWindowsHookEx(captionHook);
    captionHook = nullptr;
    return 0;
  }
  return CallNextHookEx(captionHook, code, wParam, lParam);
}

// The system's message box with the program's own words on its buttons: it keeps the keys
// every Windows user knows (Enter the default, Escape and the close button IDCANCEL, Alt with
// the underlined letter).
int Ask(HWND owner, const std::string& question, UINT kind, std::vector<std::pair<int, std::wstring>> captions) {
  pendingCaptions = std::move(captions);
  captionHook = SetWindowsHookExW(WH_CBT, PutCaptions, nullptr, GetCurrentThreadId());
  const int chosen = MessageBoxW(owner, Wide(question).c_str(), L"kresbar", kind | MB_DEFBUTTON1);
  if (captionHook) UnhookWindowsHookEx(captionHook);
  captionHook = nullptr;
  return chosen;
}

}  // namespace

CloseAnswer Win32PlatformServices::AskToSaveChanges(const std::string& question) {
  switch (Ask(window_, question, MB_YESNOCANCEL | MB_ICONWARNING,
              {{IDYES, Wide(kSaveButton)}, {IDNO, Wide(kDiscardButton)}, {IDCANCEL, Wide(kCancelButton)}})) {
    case IDYES: return CloseAnswer::Save;
    case IDNO: return CloseAnswer::Discard;
    default: return CloseAnswer::Cancel;
  }
}

// OK and Cancel under other names: Escape answers "Nie", as it could not on Yes and No.
bool Win32PlatformServices::AskYesNo(const std::string& question) {
  return Ask(window_, question, MB_OKCANCEL | MB_ICONQUESTION, {{IDOK, Wide(kYesButton)}, {IDCANCEL, Wide(kNoButton)}}) ==
         IDOK;
}

namespace {

struct BusyWork {
  const std::function<void()>& work;
  std::exception_ptr failure;
};

DWORD WINAPI RunWork(void* parameter) {
  auto* busy = static_cast<BusyWork*>(parameter);
  try {
    busy->work();
  } catch (...) {
    busy->failure = std::current_exception();
  }
  return 0;
}

}  // namespace

// Only paint messages are handled while the work runs: the window repaints when uncovered,
// and the user's input stays in the queue until the work is done.
void Win32PlatformServices::RunWhileBusy(const std::function<void()>& work) {
  BusyWork busy{work, nullptr};
  HANDLE thread = CreateThread(nullptr, 0, RunWork, &busy, 0, nullptr);
  if (!thread) {
    work();
    return;
  }
  const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_PAINT) == WAIT_OBJECT_0 + 1) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&msg);
  }
  CloseHandle(thread);
  SetCursor(before);
  if (busy.failure) std::rethrow_exception(busy.failure);  // reported as any handler's exception is
}

// Each job has a timer of its own on the window, ended when it is due.
void Win32PlatformServices::CallLater(int milliseconds, std::function<void()> job) {
  const UINT_PTR timer = ++lastTimer_;
  if (!SetTimer(window_, timer, static_cast<UINT>(milliseconds), TimerDue)) return;
  jobs_[timer] = std::move(job);
}

void CALLBACK Win32PlatformServices::TimerDue(HWND window, UINT, UINT_PTR timer, DWORD) {
  KillTimer(window, timer);
  const auto found = jobs_.find(timer);
  if (found == jobs_.end()) return;
  const std::function<void()> job = std::move(found->second);
  jobs_.erase(found);
  job();
}

}  // namespace document::win32
