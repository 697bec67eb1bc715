#include "WicCodecs.h"

#include <windows.h>
#include <wincodec.h>

#include <string>

#include "document/PictureFiles.h"

namespace document::win32 {
namespace {

// Holds one COM interface and releases it.
template <class I>
class Com {
 public:
  Com() = default;
  // A copy would hold the same pointer without a reference of its own and release it a second
  // time.
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (p_) p_->Release();
  }
  I* operator->() const { return p_; }
  I* get() const { return p_; }
  // For calls that store a new interface here. The holder must still be empty, because a pointer
  // overwritten this way is never released.
  I** out() { return &p_; }

 private:
  I* p_ = nullptr;
};

std::string Reason(const char* step, HRESULT hr) {
  // The text takes 11 characters with its terminator: "0x", eight digits and the zero.
  char code[16];
  wsprintfA(code, "0x%08lX", static_cast<unsigned long>(hr));
  return std::string(step) + " (" + code + ")";
}

bool Factory(Com<IWICImagingFactory>& factory) {
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                    reinterpret_cast<void**>(factory.out())));
}

}  // namespace

EncodeResult WicImageCodecs::EncodePng(const graphics::TBitmap& picture) {
  Com<IWICImagingFactory> factory;
  if (!Factory(factory)) return {{}, "WIC nie je k dispozícii"};
  Com<IStream> stream;
  // TRUE makes the stream free its memory block on release, so the bytes must be copied out before
  // this function returns.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out()))) return {{}, "málo pamäte"};
  Com<IWICBitmapEncoder> encoder;
  HRESULT hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out());
  if (FAILED(hr)) return {{}, Reason("PNG encoder", hr)};
  Com<IWICBitmapFrameEncode> frame;
  Com<IPropertyBag2> options;
  const UINT width = static_cast<UINT>(picture.Width()), height = static_cast<UINT>(picture.Height());
  if (FAILED(hr = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
      FAILED(hr = encoder->CreateNewFrame(frame.out(), options.out())) || FAILED(hr = frame->Initialize(options.get())) ||
      FAILED(hr = frame->SetSize(width, height)))
    return {{}, Reason("PNG", hr)};
  // Rows of blue, green, red bytes, as the encoder takes them.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  // The encoder may replace the requested format with one it prefers. The rows below are laid out
  // only for this one, so a substitute is refused.
  if (FAILED(hr = frame->SetPixelFormat(&format)) || format != GUID_WICPixelFormat24bppBGR)
    return {{}, Reason("PNG pixel format", hr)};
  // Rounds each row up to a multiple of four bytes: 5 pixels need 15 and get 16, 4 pixels need 12
  // and stay at 12.
  const UINT stride = (width * 3 + 3) / 4 * 4;
  std::vector<BYTE> rows(static_cast<std::size_t>(stride) * height);
  for (UINT y = 0; y < height; ++y) {
    const graphics::Pixel* line = picture.ScanLine(static_cast<std::int32_t>(y));
    BYTE* out = rows.data() + static_cast<std::size_t>(y) * stride;
    for (UINT x = 0; x < width; ++x, out += 3) {
      // The lowest byte of a pixel is blue: 0x00112233 is written as 33, 22, 11.
      out[0] = static_cast<BYTE>(line[x]);
      out[1] = static_cast<BYTE>(line[x] >> 8);
      out[2] = static_cast<BYTE>(line[x] >> 16);
    }
  }
  // The order matters: pixels first, then the frame's commit, then the encoder's, which completes
  // the file in the stream.
  if (FAILED(hr = frame->WritePixels(height, stride, static_cast<UINT>(rows.size()), rows.data())) ||
      FAILED(hr = frame->Commit()) || FAILED(hr = encoder->Commit()))
    return {{}, Reason("PNG", hr)};

  HGLOBAL memory = nullptr;
  STATSTG info{};
  // The memory block can be larger than what was written, so the length comes from the stream.
  if (FAILED(GetHGlobalFromStream(stream.get(), &memory)) || FAILED(stream->Stat(&info, STATFLAG_NONAME)))
    return {{}, "málo pamäte"};
  const auto* data = static_cast<const std::uint8_t*>(GlobalLock(memory));
  EncodeResult result{std::vector<std::uint8_t>(data, data + info.cbSize.QuadPart), {}};
  GlobalUnlock(memory);
  return result;
}

}  // namespace document::win32

namespace document {

std::unique_ptr<ImageCodecs> CreatePlatformCodecs() {
  // Creating the WIC factory needs COM initialised on the calling thread, so this precedes any use
  // of the codecs.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  return std::make_unique<win32::WicImageCodecs>();
}

}  // namespace document
