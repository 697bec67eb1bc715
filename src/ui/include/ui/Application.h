#pragma once
// The application object: brings up the back end, creates the forms, runs the message loop,
// reports exceptions that escape handlers, and frees the forms it owns when it is destroyed
// (the last created first), before it lets the back end go.
//
// Start-up of a program:
//   ui::RequireDerivedFormResource = true;
//   ui::Application->SetBackend(std::make_unique<ui::qt::QtBackend>());
//   ui::Application->Initialize();
//   ui::Application->CreateForm(MyForm);   // MyForm: a TMyForm* variable
//   ui::Application->Run();
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "ui/Backend.h"
#include "ui/Component.h"

namespace ui {

class TForm;

// When set, a form class created by CreateForm must have a stored description.
extern bool RequireDerivedFormResource;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  std::string_view ClassName() const override { return "TApplication"; }

  // Installs the back end to use, before Initialize().
  void SetBackend(std::unique_ptr<Backend> backend);
  Backend* GetBackend() const { return backend_.get(); }

  // Brings up the back end and makes it the source of system colours.
  // Throws BackendError when none is installed or the toolkit cannot start.
  void Initialize();

  // Creates a form of class F owned by the application and stores it in var before its
  // description is read; then reads the description (LoadForm), raises OnCreate, makes the
  // first form the main form and has the back end create its native window, hidden.
  // An exception while constructing, reading or making the native window is reported as
  // fatal and ends the program with a non-zero ExitCode(); one escaping OnCreate is
  // reported as from any handler.
  template <class F>
  void CreateForm(F*& var) {
    static_assert(std::is_base_of_v<TForm, F>, "CreateForm takes a form class");
    F* form = nullptr;
    try {
      form = new F(this);
    } catch (...) {
      ReportFatal(std::current_exception());
      return;
    }
    var = form;
    FinishCreating(*form);
  }

  // Shows the main form and runs the message loop until the main form is closed or
  // Terminate() is called. Returns at once when there is no main form or after Terminate().
  // An exception escaping the back end's loop (not a handler's) is reported and ends it.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // The program's exit code: 0, or 1 once a fatal exception has been reported.
  int ExitCode() const { return failed_ ? 1 : 0; }

  // Reports an exception that escaped a handler; the user goes on or ends the program.
  void HandleException(std::exception_ptr error);

  TForm* MainForm() const { return mainForm_; }

  // The text of the report for an exception.
  static std::string ExceptionMessage(std::exception_ptr error);

 private:
  void FinishCreating(TForm& form);
  void ReportFatal(std::exception_ptr error);

  std::unique_ptr<Backend> backend_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool failed_ = false;
};

// The program's application object. Tests may point it at an instance of their own.
extern TApplication* Application;

}  // namespace ui
