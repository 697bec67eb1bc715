// The description reader, on small descriptions of a small form: what it builds, and the
// errors that name the description, the line and the word.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "HeadlessWindow.h"
#include "ui/Controls.h"
#include "ui/DescriptionReader.h"
#include "ui/Exceptions.h"
#include "ui/FormLoading.h"
#include "ui/Forms.h"
#include "ui/Resources.h"

namespace platnotest {
namespace {

// A form with a few published fields and one handler, enough to try each kind of name a
// description can refer to. Its class name in capitals is the name its description is looked up
// by.
class TSmallForm : public ui::TForm {
 public:
  using TForm::TForm;
  std::string_view ClassName() const override { return "TSmallForm"; }

  // These stay null until a description with an object of the same name is loaded, so tests check
  // the pointer before using it.
  ui::TButton* Button1 = nullptr;
  ui::TTrackBar* Slider = nullptr;
  ui::TRadioButton* Radio = nullptr;
  ui::TLabel* Label1 = nullptr;
  std::vector<std::string> calls;

  // Ignores the sender and only notes the call, so a test can bind it to any notify event, such as
  // a slider's OnChange or a radio button's OnClick.
  void Button1Click(ui::TObject*) { calls.push_back("Button1Click"); }

 protected:
  // Ties the names in a description to members. The member's type counts as well: an object of
  // another class than its field is an error, and so is a handler whose parameters do not fit the
  // event. An object with no entry here is still created.
  void Publish(ui::Published& names) override {
    names.Field("Button1", Button1);
    names.Field("Slider", Slider);
    names.Field("Radio", Radio);
    names.Field("Label1", Label1);
    names.Method("Button1Click", this, &TSmallForm::Button1Click);
  }
};

class DescriptionReaderTest : public ::testing::Test {
 protected:
  // Set anew before each test because the flag is global and one test below leaves it false.
  void SetUp() override { ui::RequireDerivedFormResource = true; }
  // Removes the source that Load installed, so the next test starts without any description.
  void TearDown() override { ui::SetResourceSource({}); }

  // Loads text as the description of a new TSmallForm.
  std::unique_ptr<TSmallForm> Load(const std::string& text) {
    // The text is captured by copy because the source stays installed after Load returns. It
    // answers to the form's resource name alone and reports any other as absent.
    ui::SetResourceSource([text](std::string_view name) -> std::optional<std::string> {
      if (name == "TSMALLFORM") return text;
      return std::nullopt;
    });
    auto form = std::make_unique<TSmallForm>(nullptr);
    // If the description is faulty this throws, and the unique_ptr frees the partly built form on
    // the way out.
    ui::LoadForm(*form);
    return form;
  }
};

// One description covers the syntax: a doubled quote inside a string, character codes between
// quoted parts, strings joined with '+' across lines, sets, hexadecimal numbers, nested objects
// and keywords in capitals.
TEST_F(DescriptionReaderTest, BuildsControlsWithTheirSettingsAndBindings) {
  auto form = Load(R"(object Small: TSmallForm
  Caption = 'It''s ve'#318'kos'#357' and ve'#196#190'a'
  Font.Name = 'Pur' +
    'isa'
  Font.Height = -15
  Font.Style = [fsBold, fsItalic]
  Color = $00FCC2B1
  object Button1: TButton
    Left = 6
    Caption = ''
    OnClick = Button1Click
  end
  object Radio: TRadioButton
    object Label1: TLabel
      Caption = #77#269
    end
  end
  OBJECT Extra: TButton
  END
end
)");
  EXPECT_EQ(form->Name(), "Small");
  // Code #318 is the code point 0x13E, while #196#190 are the bytes 0xC4 0xBE, the UTF-8 form of
  // the same letter. Both spellings must give the same character.
  EXPECT_EQ(form->Caption(), "It's ve\u013ekos\u0165 and ve\u013ea");
  EXPECT_EQ(form->Font().Name, "Purisa");
  EXPECT_EQ(form->Font().Height, -15);
  EXPECT_EQ(form->Font().Style, ui::fsBold | ui::fsItalic);
  EXPECT_EQ(form->Color(), 0x00FCC2B1);
  ASSERT_NE(form->Button1, nullptr);
  EXPECT_EQ(form->Button1->Left(), 6);
  EXPECT_EQ(form->Button1->Parent(), form.get());
  ASSERT_NE(form->Label1, nullptr);
  EXPECT_EQ(form->Label1->Caption(), "M\u010d");
  // The parent follows the nesting in the description, so the label belongs to the radio button
  // and not to the form.
  EXPECT_EQ(form->Label1->Parent(), form->Radio);
  // The nested label counts too: Button1, Radio, Label1 and Extra are all components of the form,
  // in the order the description names them. The assertion stops the test before index 3 is read
  // from a shorter list.
  ASSERT_EQ(form->Components().size(), 4u);
  EXPECT_EQ(form->Components()[3]->Name(), "Extra");  // no field of its name: still the form's
  form->Button1->UserClick();
  EXPECT_EQ(form->calls, std::vector<std::string>{"Button1Click"});
}

// Each binding stands before the setting that would trigger it, OnChange before Position and
// OnClick before Checked, so silence cannot come from a handler that was not yet bound.
TEST_F(DescriptionReaderTest, SettingsAppliedWhileLoadingRaiseNoEvent) {
  auto form = Load(R"(object Small: TSmallForm
  object Slider: TTrackBar
    Max = 50
    Min = 1
    OnChange = Button1Click
    Position = 5
  end
  object Radio: TRadioButton
    OnClick = Button1Click
    Checked = True
  end
end
)");
  EXPECT_EQ(form->Slider->Position(), 5);
  EXPECT_TRUE(form->Radio->Checked());
  EXPECT_TRUE(form->calls.empty());
  // Moving from 5 to 6 as a user raises the event once, which proves that the binding was there
  // while loading kept quiet.
  form->Slider->UserSetPosition(6);
  EXPECT_EQ(form->calls, std::vector<std::string>{"Button1Click"});
}

// A faulty description and the exact message expected for it: the resource name, the line counted
// from 1, then the reason with the offending word.
struct ErrorCase {
  const char* name;
  const char* text;
  const char* message;
};

TEST_F(DescriptionReaderTest, ErrorsNameTheDescriptionTheLineAndTheWord) {
  // Two number cases differ by size: $10000000000000000 is 2^64 and fails as a number, while
  // 4294967296 is 2^32, which reads well but does not fit the property. The blank line before the
  // unknown colour checks that empty lines are counted. The long class name is cut after 40
  // characters and marked with dots, and the byte #27 is shown as \x1B instead of being printed
  // raw.
  const ErrorCase cases[] = {
      {"unknown class", "object Small: TSmallForm\n  object Button1: TFancyButton\n  end\nend\n",
       "TSMALLFORM:2: unknown class 'TFancyButton'"},
      {"unknown property", "object Small: TSmallForm\n  object Button1: TButton\n    Colour = 5\n  end\nend\n",
       "TSMALLFORM:3: unknown property of TButton 'Colour'"},
      {"unknown property of the form", "object Small: TSmallForm\n  Position = 5\nend\n",
       "TSMALLFORM:2: unknown property of TSmallForm 'Position'"},
      {"string for an integer", "object Small: TSmallForm\n  Left = 'ten'\nend\n",
       "TSMALLFORM:2: Left = 'ten': an integer expected"},
      {"unknown colour", "object Small: TSmallForm\n\n  Color = clPink\nend\n",
       "TSMALLFORM:3: Color = clPink: a colour expected"},
      {"unknown switch value", "object Small: TSmallForm\n  Visible = Yes\nend\n",
       "TSMALLFORM:2: Visible = Yes: True or False expected"},
      {"unknown handler", "object Small: TSmallForm\n  object Button1: TButton\n    OnClick = Button2Click\n  end\nend\n",
       "TSMALLFORM:3: OnClick = Button2Click: no such handler in TSmallForm"},
      {"handler of another shape", "object Small: TSmallForm\n  OnMouseDown = Button1Click\nend\n",
       "TSMALLFORM:2: OnMouseDown = Button1Click: the handler does not fit the event"},
      {"field of another class", "object Small: TSmallForm\n  object Button1: TLabel\n  end\nend\n",
       "TSMALLFORM:2: field of another class for 'Button1'"},
      {"description of another form", "object Small: TBigForm\nend\n",
       "TSMALLFORM:1: description of another class 'TBigForm'"},
      {"control inside a label",
       "object Small: TSmallForm\n  object Label1: TLabel\n    object Button1: TButton\n    end\n  end\nend\n",
       "TSMALLFORM:3: control cannot hold controls 'Label1'"},
      {"missing =", "object Small: TSmallForm\n  Left 10\nend\n", "TSMALLFORM:2: expected '=' before '10'"},
      {"missing colon", "object Small TSmallForm\nend\n", "TSMALLFORM:1: expected ':' before 'TSmallForm'"},
      {"unterminated string", "object Small: TSmallForm\n  Caption = 'abc\nend\n",
       "TSMALLFORM:2: unterminated string ''abc'"},
      {"bad number", "object Small: TSmallForm\n  Left = 12x\nend\n", "TSMALLFORM:2: bad number '12x'"},
      {"number beyond 64 bits", "object Small: TSmallForm\n  Left = $10000000000000000\nend\n",
       "TSMALLFORM:2: bad number '$10000000000000000'"},
      {"integer out of range", "object Small: TSmallForm\n  Left = 4294967296\nend\n",
       "TSMALLFORM:2: Left = 4294967296: an integer expected"},
      {"bad character code", "object Small: TSmallForm\n  Caption = 'a'#\nend\n",
       "TSMALLFORM:2: bad character code '#'"},
      {"unexpected character", "object Small: TSmallForm\n  Left = @10\nend\n",
       "TSMALLFORM:2: unexpected character '@'"},
      {"unclosed set", "object Small: TSmallForm\n  Font.Style = [fsBold fsItalic]\nend\n",
       "TSMALLFORM:2: expected ',' before 'fsItalic'"},
      {"missing end", "object Small: TSmallForm\n  object Button1: TButton\n  end\n",
       "TSMALLFORM:4: missing 'end' of object Small at 'end of text'"},
      {"text after the last end", "object Small: TSmallForm\nend\nend\n",
       "TSMALLFORM:3: text after the last end 'end'"},
      {"no object", "Left = 5\n", "TSMALLFORM:1: expected 'object' before 'Left'"},
      {"long class name cut short",
       "object Small: TSmallForm\n  object Button1: TButton_ThisNameGoesOnLongAfterAnyoneReadsIt\n  end\nend\n",
       "TSMALLFORM:2: unknown class 'TButton_ThisNameGoesOnLongAfterAnyoneRea'..."},
      {"control byte in a string", "object Small: TSmallForm\n  Left = 'a'#27'[2J'\nend\n",
       "TSMALLFORM:2: Left = 'a\\x1B[2J': an integer expected"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Load(c.text);
      // Reached only when Load did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "no error";
    } catch (const ui::EDescriptionError& error) {
      // Compares the text of the two C strings, so any change in wording, line number or quoting
      // fails the case.
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// The message for such an error quotes the whole setting, "OnClick = Missing", while Word() must
// give the value alone.
TEST_F(DescriptionReaderTest, ErrorKeepsTheLineAndTheWordApart) {
  try {
    Load("object Small: TSmallForm\n  object Button1: TButton\n    OnClick = Missing\n  end\nend\n");
    ADD_FAILURE() << "no error";
  } catch (const ui::EDescriptionError& error) {
    EXPECT_EQ(error.Source(), "TSMALLFORM");
    EXPECT_EQ(error.Line(), 3);
    EXPECT_EQ(error.Word(), "Missing");
  }
}

// The same lack of a description is tried under both values of the flag: first it must throw, then
// loading must succeed and leave the form empty.
TEST_F(DescriptionReaderTest, FormWithoutADescriptionFailsWhileOneIsRequired) {
  ui::SetResourceSource({});
  TSmallForm form(nullptr);
  try {
    ui::LoadForm(form);
    ADD_FAILURE() << "no error";
  } catch (const ui::EResNotFound& error) {
    // The message gives the class name as ClassName() spells it, not the capitals used for the
    // lookup.
    EXPECT_STREQ(error.what(),
                 "Form resource TSmallForm not found. For resourceless forms CreateNew constructor must be used. "
                 "See the global variable RequireDerivedFormResource.");
  }

  // Changes a global for the rest of this test; SetUp puts it back to true before the next one.
  ui::RequireDerivedFormResource = false;
  TSmallForm plain(nullptr);
  EXPECT_NO_THROW(ui::LoadForm(plain));
  EXPECT_TRUE(plain.Components().empty());
}

// The program's start-up: a window class whose description the program does not carry is
// reported, with the class's name, and the program ends.
TEST_F(DescriptionReaderTest, ApplicationReportsAWindowWithoutItsDescription) {
  formreplay::HeadlessSession session;
  // No source is installed and SetUp requires a description, so creating the window fails. The
  // session must turn that into a null result and a report, not let the exception reach the test.
  EXPECT_EQ(session.NewWindow<TSmallForm>(), nullptr);
  // Fatal on purpose, because the next check reads the first report.
  ASSERT_EQ(session.Backend().fatalReports.size(), 1u);
  EXPECT_EQ(session.Backend().fatalReports[0],
            "Form resource TSmallForm not found. For resourceless forms CreateNew constructor must be used. "
            "See the global variable RequireDerivedFormResource.");
  // The failure must also end the program, with exit code 1 to tell it from a normal close.
  EXPECT_TRUE(session.Application().Terminated());
  EXPECT_EQ(session.Application().ExitCode(), 1);
}

}  // namespace
}  // namespace platnotest
