#include "DescriptionParser.h"

#include "DescriptionLexer.h"
#include "text/AsciiCase.h"
#include "ui/DescriptionReader.h"

namespace ui::description {
namespace {

class Parser {
 public:
  Parser(std::string_view text, std::string_view sourceName) : lexer_(text, sourceName), source_(sourceName) {
    Advance();
  }

  Object ParseDocument() {
    Object root = ParseObject();
    if (token_.kind != Token::Kind::End) Fail("text after the last end");
    return root;
  }

 private:
  void Advance() { token_ = lexer_.Next(); }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw EDescriptionError(source_, token_.line, problem, token_.word);
  }

  bool AtKeyword(std::string_view keyword) const {
    return token_.kind == Token::Kind::Name && text::EqualIgnoringAsciiCase(token_.text, keyword);
  }
  bool AtMark(char mark) const { return token_.kind == Token::Kind::Mark && token_.text[0] == mark; }

  void ExpectMark(char mark) {
    if (!AtMark(mark)) Fail(std::string("expected '") + mark + "' before");
    Advance();
  }

  std::string ExpectName(std::string_view what) {
    if (token_.kind != Token::Kind::Name) Fail(std::string("expected ") + std::string(what) + " before");
    // Copied out before Advance replaces token_.
    std::string name = token_.text;
    Advance();
    return name;
  }

  // object Name: TClass  { Property = value | object ... }  end
  Object ParseObject() {
    if (!AtKeyword("object")) Fail("expected 'object' before");
    Object object;
    object.line = token_.line;
    Advance();
    object.name = ExpectName("a component name");
    ExpectMark(':');
    object.className = ExpectName("a class name");
    while (!AtKeyword("end")) {
      // Checked in each round so that a cut-off text names the object left open. The innermost
      // open object is the one reported.
      if (token_.kind == Token::Kind::End) Fail("missing 'end' of object " + object.name + " at");
      if (AtKeyword("object")) {
        // Properties and children go to separate lists, so their order relative to each other is
        // lost; the order within each list is kept.
        object.children.push_back(ParseObject());
      } else {
        object.properties.push_back(ParseProperty());
      }
    }
    Advance();
    return object;
  }

  Property ParseProperty() {
    Property property;
    property.line = token_.line;
    property.name = ExpectName("a property name");
    ExpectMark('=');
    ParseValue(property);
    return property;
  }

  // The value after '=', with the words it was written in.
  void ParseValue(Property& property) {
    property.word = token_.word;
    switch (token_.kind) {
      case Token::Kind::Integer:
        property.value = token_.integer;
        Advance();
        return;
      case Token::Kind::Name:
        property.value = Identifier{token_.text};
        Advance();
        return;
      case Token::Kind::String:
        property.value = ParseString();
        return;
      default:
        if (!AtMark('[')) Fail("expected a value before");
        IdentifierSet set = ParseSet();
        property.word = "[";
        for (std::size_t i = 0; i < set.names.size(); ++i) property.word += (i ? ", " : "") + set.names[i];
        property.word += "]";
        property.value = std::move(set);
    }
  }

  // 'first part' + 'second part': long strings may run over several lines.
  std::string ParseString() {
    std::string text = token_.text;
    Advance();
    while (AtMark('+')) {
      Advance();
      if (token_.kind != Token::Kind::String) Fail("expected a string after '+' before");
      text += token_.text;
      Advance();
    }
    return text;
  }

  // [fsBold, fsItalic]
  IdentifierSet ParseSet() {
    IdentifierSet set;
    Advance();
    while (!AtMark(']')) {
      if (!set.names.empty()) ExpectMark(',');
      set.names.push_back(ExpectName("a set element"));
    }
    Advance();
    return set;
  }

  Lexer lexer_;
  std::string source_;
  Token token_;
};

}  // namespace

Object Parse(std::string_view text, std::string_view sourceName) { return Parser(text, sourceName).ParseDocument(); }

}  // namespace ui::description
