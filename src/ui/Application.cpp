#include "ui/Application.h"

#include <cstdio>

#include "graphics/Color.h"
#include "ui/Exceptions.h"
#include "ui/Form.h"

namespace ui {

bool RequireDerivedFormResource = false;

namespace {
TApplication theApplication;

// On standard error without the C++ streams, whose set-up every start would pay for.
void PrintLine(const std::string& message) {
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
}
}  // namespace

TApplication* Application = &theApplication;

// The colour provider is a static of graphics made on first use; using it here makes it
// outlive the program's application object, whose destructor resets it.
TApplication::TApplication() : TComponent(nullptr) { graphics::SetSystemColorProvider({}); }

// The order matters: components go while the back end still exists, and the colour provider is
// reset before the back end is freed because its lambda holds a raw pointer to it.
TApplication::~TApplication() {
  FreeComponents();
  graphics::SetSystemColorProvider({});
  backend_.reset();
}

void TApplication::SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

void TApplication::Initialize() {
  if (!backend_) throw BackendError("no back end is installed");
  backend_->Initialize();
  Backend* backend = backend_.get();
  graphics::SetSystemColorProvider([backend](int index) { return backend->SystemColor(index); });
}

void TApplication::Run() {
  // A Terminate call made before the loop starts is honoured here, since terminated_ stays set.
  if (!mainForm_ || terminated_ || !backend_) return;
  try {
    backend_->Run(*mainForm_);
  } catch (...) {
    ReportFatal(std::current_exception());
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  if (backend_) backend_->Quit();
}

void TApplication::HandleException(std::exception_ptr error) {
  std::string message = ExceptionMessage(error);
  if (!backend_) {
    PrintLine(message);
    return;
  }
  if (!backend_->ShowException(ExceptionReport::GoOnOrEnd, message)) Terminate();
}

void TApplication::ReportFatal(std::exception_ptr error) {
  failed_ = true;
  std::string message = ExceptionMessage(error);
  if (backend_) {
    backend_->ShowException(ExceptionReport::Fatal, message);
  } else {
    PrintLine(message);
  }
  Terminate();
}

std::string TApplication::ExceptionMessage(std::exception_ptr error) {
  // Rethrowing is the way to get at the object behind an exception_ptr; types not derived from
  // std::exception get a fixed text.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown exception";
  }
}

void ReportHandlerException(std::exception_ptr error) { Application->HandleException(error); }

}  // namespace ui
