// Ownership, parents and the loading state.
#include <gtest/gtest.h>

#include "ui/Control.h"
#include "ui/Form.h"

namespace {

// Records its destruction and its Loaded() call, with whether it was still loading then.
class Probe : public ui::TControl {
 public:
  Probe(ui::TComponent* owner, std::string name, std::vector<std::string>& journal)
      : TControl(owner), journal_(journal) {
    SetName(std::move(name));
  }
  // Name() still works here, because the base class part is destroyed only after this body.
  ~Probe() override { journal_.push_back("free " + Name()); }

 protected:
  void Loaded() override { journal_.push_back("loaded " + Name() + (IsLoading() ? " (loading)" : "")); }

 private:
  // The test's journal must outlive the form, since probes write to it while the form is being
  // destroyed.
  std::vector<std::string>& journal_;
};

// Logs only Loaded(), so its place among the probes' entries shows when the form finished.
class ProbeForm : public ui::TForm {
 public:
  ProbeForm(std::vector<std::string>& journal) : TForm(nullptr), journal_(journal) {}

 protected:
  void Loaded() override { journal_.push_back("loaded form"); }

 private:
  std::vector<std::string>& journal_;
};

TEST(Ownership, OwnerFreesItsComponentsLastCreatedFirst) {
  std::vector<std::string> journal;
  {
    ui::TForm form(nullptr);
    // Nothing here deletes the probes; the form does so when the block closes, before the journal
    // is compared.
    for (const char* name : {"a", "b", "c"}) new Probe(&form, name, journal);
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"free c", "free b", "free a"}));
}

TEST(Ownership, ComponentFreedEarlyLeavesItsOwnerAndParent) {
  std::vector<std::string> journal;
  ui::TForm form(nullptr);
  auto* a = new Probe(&form, "a", journal);
  auto* b = new Probe(&form, "b", journal);
  a->SetParent(&form);
  b->SetParent(&form);
  // Must take the pointer out of both lists, the owner's and the parent's; one left behind would
  // dangle when the form is destroyed.
  delete a;
  EXPECT_EQ(form.Components(), std::vector<ui::TComponent*>{b});
  EXPECT_EQ(form.Controls(), std::vector<ui::TControl*>{b});
}

TEST(Ownership, ReparentingMovesTheControlToTheEndOfTheNewParent) {
  ui::TForm first(nullptr), second(nullptr);
  // A null owner keeps these stack objects from being deleted by a form. Declared after the forms,
  // they are also destroyed before them.
  ui::TControl a(nullptr), b(nullptr);
  a.SetParent(&first);
  b.SetParent(&second);
  // Here b is already in second, so a lands behind it.
  a.SetParent(&second);
  EXPECT_TRUE(first.Controls().empty());
  EXPECT_EQ(second.Controls(), (std::vector<ui::TControl*>{&b, &a}));
}

TEST(Loading, ComponentsMadeWhileTheOwnerLoadsFinishInOrderAfterTheOwner) {
  std::vector<std::string> journal;
  {
    ProbeForm form(journal);
    form.BeginLoading();
    auto* a = new Probe(&form, "a", journal);
    new Probe(&form, "b", journal);
    EXPECT_TRUE(a->IsLoading());
    form.EndLoading();
    EXPECT_FALSE(a->IsLoading());
    EXPECT_FALSE(form.IsLoading());
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"loaded form", "loaded a (loading)", "loaded b (loading)", "free b",
                                               "free a"}));
}

TEST(Loading, NoEventIsRaisedWhileLoading) {
  ui::TForm form(nullptr);
  int created = 0;
  form.OnCreate = [&](ui::TObject*) { ++created; };
  form.BeginLoading();
  // Falls within loading and must not count; the same call after EndLoading does, which makes 1.
  form.DoCreate();
  form.EndLoading();
  form.DoCreate();
  EXPECT_EQ(created, 1);
}

}  // namespace
