// Creating a form from its description through the application object: the variable is set
// before reading, loading raises nothing, FormCreate runs once, and failures are reported.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/Controls.h"
#include "ui/Exceptions.h"
#include "ui/Form.h"
#include "ui/Resources.h"

namespace {

// Creates forms through TApplication::CreateForm and checks what is left afterwards: the form
// variable, the handlers called, the main form, the reports and the exit code. TToolForm publishes
// its fields and handlers by name, which lets the text in kDescription refer to them, and it logs
// each handler in calls. The CreateForm fixture serves that text through a resource source, with
// static flags to withhold it or to make FormCreate throw. BrokenDisplay fails at the native
// window instead.
class TToolForm;
TToolForm* ToolForm = nullptr;

class TToolForm : public ui::TForm {
 public:
  explicit TToolForm(ui::TComponent* owner) : TForm(owner) {}
  std::string_view ClassName() const override { return "TToolForm"; }

  ui::TSpeedButton* pero = nullptr;
  ui::TSpeedButton* Ciara = nullptr;
  ui::TTrackBar* TrackBar1 = nullptr;
  ui::TColorListBox* ColorListBox2 = nullptr;
  ui::TRadioButton* solid = nullptr;
  std::vector<std::string> calls;
  bool variableSetBeforeReading = false;

  void peroClick(ui::TObject*) { calls.push_back("peroClick"); }
  void TrackBar1Change(ui::TObject*) { calls.push_back("TrackBar1Change"); }
  void solidClick(ui::TObject*) { calls.push_back("solidClick"); }
  void ColorListBox2Click(ui::TObject*) { calls.push_back("ColorListBox2Click"); }
  void FormCreate(ui::TObject*) {
    calls.push_back("FormCreate");
    if (failInCreate) throw std::runtime_error("create failed");
  }
  // Static because CreateForm builds the form itself, so a test has no object to set this on
  // before FormCreate runs.
  static inline bool failInCreate = false;

 protected:
  void Publish(ui::Published& p) override {
    // Sampled while the names are being published: it is true only if CreateForm had stored the
    // pointer by then.
    variableSetBeforeReading = ToolForm == this;
    // The strings are the link to the description: object pero fills this field, and OnClick =
    // peroClick finds the method of that name.
    p.Field("pero", pero);
    p.Field("Ciara", Ciara);
    p.Field("TrackBar1", TrackBar1);
    p.Field("ColorListBox2", ColorListBox2);
    p.Field("solid", solid);
    p.Method("peroClick", this, &TToolForm::peroClick);
    p.Method("TrackBar1Change", this, &TToolForm::TrackBar1Change);
    p.Method("solidClick", this, &TToolForm::solidClick);
    p.Method("ColorListBox2Click", this, &TToolForm::ColorListBox2Click);
    p.Method("FormCreate", this, &TToolForm::FormCreate);
  }
};

// Down, Position and Checked are set on controls that also name a handler, so an event let through
// during loading would appear in calls. For TrackBar1 the handler even comes before Position.
constexpr const char* kDescription = R"(object ToolForm: TToolForm
  ClientWidth = 400
  ClientHeight = 300
  OnCreate = FormCreate
  object pero: TSpeedButton
    GroupIndex = 1
    OnClick = peroClick
  end
  object Ciara: TSpeedButton
    Down = True
    GroupIndex = 1
    OnClick = peroClick
  end
  object TrackBar1: TTrackBar
    OnChange = TrackBar1Change
    Max = 50
    Min = 1
    Position = 5
  end
  object ColorListBox2: TColorListBox
    OnClick = ColorListBox2Click
  end
  object solid: TRadioButton
    Checked = True
    OnClick = solidClick
  end
end
)";

class CreateForm : public testing::Test {
 protected:
  CreateForm() {
    ui::RequireDerivedFormResource = true;
    // The name arrives in upper case, TTOOLFORM for the class TToolForm, and nullopt says there is
    // no such resource.
    ui::SetResourceSource([](std::string_view name) -> std::optional<std::string> {
      if (name == "TTOOLFORM" && withDescription) return std::string(kDescription);
      return std::nullopt;
    });
  }
  // All of this is global state that would carry over into later tests. The BrokenDisplay test,
  // for one, needs RequireDerivedFormResource to be false.
  ~CreateForm() override {
    ui::SetResourceSource({});
    ui::RequireDerivedFormResource = false;
    TToolForm::failInCreate = false;
    ToolForm = nullptr;
  }

  // Not reset by the destructor, so each test of the fixture sets it before calling CreateForm.
  static inline bool withDescription = true;
  uitest::ScopedApplication scoped;
};

TEST_F(CreateForm, OnlyFormCreateRunsAndTheControlsShowTheirStartStates) {
  withDescription = true;
  scoped.app.CreateForm(ToolForm);
  ASSERT_NE(ToolForm, nullptr);
  EXPECT_TRUE(ToolForm->variableSetBeforeReading);
  EXPECT_EQ(ToolForm->calls, std::vector<std::string>{"FormCreate"});
  EXPECT_EQ(scoped.app.MainForm(), ToolForm);
  EXPECT_TRUE(ToolForm->Ciara->Down());
  EXPECT_FALSE(ToolForm->pero->Down());
  EXPECT_EQ(ToolForm->TrackBar1->Position(), 5);
  EXPECT_TRUE(ToolForm->solid->Checked());
  EXPECT_EQ(ToolForm->ColorListBox2->ItemIndex(), 0);  // the native window selected clBlack
  EXPECT_EQ(ToolForm->ClientRect(), (ui::TRect{0, 0, 400, 300}));

  // A press and a release over the button, now that loading is done, must reach the handler that
  // stayed silent before.
  ToolForm->pero->UserMouseDown(ui::mbLeft);
  ToolForm->pero->UserMouseUp(ui::mbLeft, true);
  EXPECT_EQ(ToolForm->calls, (std::vector<std::string>{"FormCreate", "peroClick"}));
}

TEST_F(CreateForm, ExceptionInFormCreateIsReportedAndTheProgramGoesOn) {
  withDescription = true;
  TToolForm::failInCreate = true;
  scoped.app.CreateForm(ToolForm);
  EXPECT_EQ(scoped.headless->exceptionReports, std::vector<std::string>{"create failed"});
  EXPECT_TRUE(scoped.headless->fatalReports.empty());
  EXPECT_FALSE(scoped.app.Terminated());
  EXPECT_EQ(scoped.app.ExitCode(), 0);
  // The form is kept as the main form although its FormCreate failed.
  EXPECT_EQ(scoped.app.MainForm(), ToolForm);
}

TEST_F(CreateForm, MissingDescriptionIsReportedAndEndsTheProgram) {
  withDescription = false;
  scoped.app.CreateForm(ToolForm);
  // The variable is set before the lookup fails, so a non-null pointer does not mean a usable
  // form; the main form stays null.
  EXPECT_NE(ToolForm, nullptr);
  // This failure goes to fatalReports and gives exit code 1, unlike a throwing FormCreate, which
  // goes to exceptionReports and leaves the code at 0.
  EXPECT_EQ(scoped.headless->fatalReports, std::vector<std::string>{ui::EResNotFound::FormatMessage("TToolForm")});
  EXPECT_TRUE(scoped.headless->exceptionReports.empty());
  EXPECT_TRUE(scoped.app.Terminated());
  EXPECT_EQ(scoped.app.ExitCode(), 1);
  EXPECT_EQ(scoped.app.MainForm(), nullptr);
}

}  // namespace

namespace {

class BrokenDisplay : public ui::headless::HeadlessBackend {
 public:
  void CreateNativeWindow(ui::TForm&) override { throw ui::BackendError("cannot create the window"); }
};

TEST(CreateFormFailure, NativeWindowFailureIsReportedAndEndsTheProgram) {
  ui::TApplication app;
  auto backend = std::make_unique<BrokenDisplay>();
  // Taken before std::move gives the back end away, since its fatalReports are read at the end.
  BrokenDisplay* display = backend.get();
  app.SetBackend(std::move(backend));
  ui::TForm* form = nullptr;
  app.CreateForm(form);  // no description and none required: an empty form
  EXPECT_EQ(display->fatalReports, std::vector<std::string>{"cannot create the window"});
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(app.ExitCode(), 1);
}

}  // namespace
