// The application object: exception reports, system colours from the back end, the forms
// it owns.
#include <gtest/gtest.h>

#include "Recording.h"
#include "graphics/Color.h"
#include "ui/Button.h"
#include "ui/Exceptions.h"
#include "ui/Form.h"

namespace {

// Runs ui::TApplication on headless back ends and reads the outcome from their records and from
// the application's own state. An exception leaving an OnClick handler ends up in
// exceptionReports, and goOnAfterException then decides whether the program is terminated. The
// colour and start-up tests build the application by hand, because the back end has to be set
// before Initialize. Several checks come after the application's block has closed, since they
// concern what its destruction undoes or frees.
TEST(ExceptionReport, HandlerExceptionIsReportedAndTheProgramGoesOn) {
  uitest::ScopedApplication scoped;
  ui::TButton button(nullptr);
  int after = 0;
  button.OnClick = [&](ui::TObject*) {
    // Counted before the throw, so 2 shows that the second click still reached the handler.
    ++after;
    throw std::logic_error("handler failed");
  };
  button.UserClick();
  button.UserClick();
  EXPECT_EQ(after, 2);
  EXPECT_EQ(scoped.headless->exceptionReports, (std::vector<std::string>{"handler failed", "handler failed"}));
  EXPECT_FALSE(scoped.app.Terminated());
}

TEST(ExceptionReport, UserChoosingToEndTerminatesTheApplication) {
  uitest::ScopedApplication scoped;
  scoped.headless->goOnAfterException = false;
  ui::TButton button(nullptr);
  // An int carries no what() text, so the report falls back to a fixed wording.
  button.OnClick = [](ui::TObject*) { throw 42; };
  button.UserClick();
  EXPECT_EQ(scoped.headless->exceptionReports, std::vector<std::string>{"Unknown exception"});
  EXPECT_TRUE(scoped.app.Terminated());
  EXPECT_EQ(scoped.app.ExitCode(), 0);  // the user ended it: not a failure
}

class ColourScheme : public ui::headless::HeadlessBackend {
 public:
  // Only index 15 gets a colour of its own; the others keep the classic one.
  ui::TColor SystemColor(int index) override { return index == 15 ? 0x123456 : graphics::ClassicSystemColor(index); }
};

TEST(SystemColours, InitializeTakesThemFromTheBackEndUntilTheApplicationEnds) {
  {
    ui::TApplication app;
    app.SetBackend(std::make_unique<ColourScheme>());
    app.Initialize();
    EXPECT_EQ(graphics::ColorToRGB(graphics::clBtnFace), 0x123456);
    EXPECT_EQ(graphics::ColorToRGB(graphics::clForm), 0x123456);
  }
  // Past the block the application is gone, and its colours must not carry over into other tests.
  EXPECT_EQ(graphics::ColorToRGB(graphics::clBtnFace), graphics::ClassicSystemColor(15));
}

// The program's start-up installs its back end; nothing stands in for a missing one.
TEST(StartUp, InitializeWithoutABackEndIsAnError) {
  ui::TApplication app;
  EXPECT_THROW(app.Initialize(), ui::BackendError);
  EXPECT_EQ(app.GetBackend(), nullptr);
}

class CountedForm : public ui::TForm {
 public:
  CountedForm(ui::TComponent* owner, int& alive) : TForm(owner), alive_(alive) { ++alive_; }
  ~CountedForm() override { --alive_; }

 private:
  // The counter must be declared outside the application's block, because the destructor still
  // writes to it.
  int& alive_;
};

TEST(Forms, TheApplicationFreesItsFormsAndTheirControls) {
  int alive = 0;
  {
    ui::TApplication app;
    auto* form = new CountedForm(&app, alive);
    // Owned by the first form and not by the application, so the count returns to 0 only if
    // freeing passes down the chain of owners.
    new CountedForm(form, alive);
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);
}

TEST(Forms, MissingDescriptionMessageNamesTheClass) {
  EXPECT_STREQ(ui::EResNotFound("TPelunkaKresli").what(),
               "Form resource TPelunkaKresli not found. For resourceless forms CreateNew constructor must be used. "
               "See the global variable RequireDerivedFormResource.");
}

}  // namespace
