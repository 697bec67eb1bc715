#pragma once
// Building a form from its stored description.
namespace ui {

class TForm;

// Reads the description of the form's class into the form: looks up the resource named
// after form.ClassName() in capitals, sets the form's own properties, creates each control
// (ClassRegistry.h) owned by the form and with its enclosing object as parent, stores it in
// the form's field (form.PublishedNames()), sets its properties (PropertyTable.h) and binds its
// events by handler name. No resource: throws EResNotFound(form.ClassName()) while
// RequireDerivedFormResource is set, else leaves the form as it is. Runs inside the loading
// state that LoadForm opens; raises no event and calls no Loaded().
// Defined by the description reader (DescriptionReader.cpp).
void ReadFormDescription(TForm& form);

// Opens the loading state, reads the description, then lets the form and each control
// finish loading (TComponent::EndLoading). TApplication::CreateForm calls this.
void LoadForm(TForm& form);

}  // namespace ui
